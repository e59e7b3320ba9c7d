#include "platform/desktop/type.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>

#include "platform/stage/text.h"

namespace parlow {
namespace {

// Every text is shaped at this size and scaled, so that it is laid out alike on every screen.
constexpr double kShapingSize = 100;

using Layout = Owned<PangoLayout, g_object_unref>;

Layout layOut(const std::string& text) {
  const Owned<PangoContext, g_object_unref> context(
      pango_font_map_create_context(pango_cairo_font_map_get_default()));
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context.get(), options.get());

  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_from_string(
      "Andika, Noto Sans, Noto Sans Arabic, Noto Sans Hebrew, Noto Sans Devanagari, Noto Sans Thai, "
      "Noto Sans CJK SC, Bold"));
  pango_font_description_set_absolute_size(font.get(), kShapingSize * PANGO_SCALE);

  Layout layout(pango_layout_new(context.get()));
  const Owned<gchar, g_free> valid(g_utf8_make_valid(text.c_str(), -1));
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_single_paragraph_mode(layout.get(), TRUE);
  pango_layout_set_text(layout.get(), g_strchomp(valid.get()),
                        -1);  // a blank at the end would upset centring
  return layout;
}

// The width of a line at the format's size.
double widthOf(const Layout& layout, const TextFormat& format) {
  int units = 0;
  pango_layout_get_size(layout.get(), &units, nullptr);
  return pango_units_to_double(units) * format.size / kShapingSize;
}

// One line at `share` of the format's size, its middle `down` below where a line of full size has it.
void addLine(cairo_t* canvas, const Layout& layout, const TextFormat& format, double share, double down) {
  const double scale = share * format.size / kShapingSize;
  cairo_save(canvas);
  // A shrunk text keeps the height of its middle, not its baseline.
  cairo_translate(canvas, format.left(widthOf(layout, format) * share),
                  (share - 1) * format.size * 0.3 + down);
  cairo_scale(canvas, scale, scale);
  cairo_move_to(canvas, 0, 0);
  pango_cairo_layout_line_path(canvas, pango_layout_get_line_readonly(layout.get(), 0));
  cairo_restore(canvas);
}

}  // namespace

bool Type::installed() {
  return pango_font_map_get_family(pango_cairo_font_map_get_default(), "Andika") != nullptr;
}

double Type::addPath(cairo_t* canvas, const std::string& text, const TextFormat& format) {
  const Layout layout = layOut(text);
  const double natural = widthOf(layout, format);
  const double fit = format.maxWidth > 0 && natural > format.maxWidth ? format.maxWidth / natural : 1;
  // Broken as the layout sees it, without the blanks at its end, as the browser breaks it too.
  const std::string shown = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
  const std::optional<size_t> at = fit < kLeastShare ? lineBreak(shown) : std::nullopt;
  if (!at) {
    addLine(canvas, layout, format, fit, 0);
    return natural * fit;
  }
  const std::array lines = {layOut(shown.substr(0, *at)), layOut(shown.substr(*at + 1))};
  const double widest = std::max(widthOf(lines[0], format), widthOf(lines[1], format));
  const double share = std::min(kTwoLineShare, format.maxWidth / widest);
  const double gap = kTwoLineGap * share * format.size;
  addLine(canvas, lines[0], format, share, -gap);
  addLine(canvas, lines[1], format, share, gap);
  return widest * share;
}

int Type::missingGlyphs(const std::string& text) {
  return pango_layout_get_unknown_glyphs_count(layOut(text).get());
}

}  // namespace parlow
