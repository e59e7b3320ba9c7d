/*
 * Paints the stage into an image in memory, redrawing only what changed. paint composes a new
 * scene, compares it with the last one and draws the items that touch the damaged box, each
 * through the draw overload for its content. Rasters come from a cache that drawAhead can fill
 * beforehand.
 */
#include "platform/desktop/painter.h"

#include "platform/desktop/type.h"

namespace parlow {
namespace {

// Room for a room view and many of the close-ups around it: 49 MiB at 1280 x 720.
constexpr size_t kScreensCached = 14;
// Caps the cache on large screens: 3840 x 2160 would otherwise ask for 443 MiB.
constexpr size_t kMostBytesCached = size_t{256} << 20;

void setColor(cairo_t* canvas, int color, double alpha) {
  // The color is packed as 0xRRGGBB: 0xFF8000 gives 1, 0.502 and 0.
  cairo_set_source_rgba(canvas, (color >> 16 & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0,
                        (color & 0xFF) / 255.0, alpha);
}

void clipTo(cairo_t* canvas, const Box& box) {
  cairo_rectangle(canvas, box.x, box.y, box.width, box.height);
  cairo_clip(canvas);
}

}  // namespace

Painter::Painter(const Package& package, ScreenSize size)
    : size_(size),
      image_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height)),
      cache_(package, std::min(kScreensCached * 4 * size.width * size.height, kMostBytesCached)) {}

Box Painter::paint(const Stage& stage) {
  Scene scene = compose(stage, size_);
  const Box changed = damage(scene_, scene);
  if (changed.empty()) return {};
  scene_ = std::move(scene);
  cache_.require(scene_);

  const Canvas owned(cairo_create(image_.get()));
  cairo_t* canvas = owned.get();
  clipTo(canvas, changed);
  // A new cairo context has opaque black as its source, so this blackens the damaged box before
  // the items go on top.
  cairo_paint(canvas);
  cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(canvas, CAIRO_LINE_CAP_ROUND);
  for (const SceneItem& item : scene_) {
    if (!item.area.overlaps(changed)) continue;
    const cairo_matrix_t matrix{item.matrix.a, item.matrix.b, item.matrix.c,
                                item.matrix.d, item.matrix.e, item.matrix.f};
    cairo_save(canvas);
    // The area is in pixels of the image, so it must be clipped before the item's matrix applies.
    // Clips intersect, which keeps the item inside the damaged box as well; the restore lifts this
    // one again.
    clipTo(canvas, item.area);
    cairo_transform(canvas, &matrix);
    std::visit([&](const auto& content) { draw(canvas, content, item.alpha); }, item.content);
    cairo_restore(canvas);
  }
  // Cairo may hold back drawing, so it is flushed before the pixels are read directly.
  cairo_surface_flush(image_.get());
  return changed;
}

void Painter::drawAhead(const Stage& stage) { cache_.drawAhead(rastersAhead(stage, size_)); }

bool Painter::writePng(const std::string& path) const {
  return cairo_surface_write_to_png(image_.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void Painter::draw(cairo_t* canvas, const Raster& raster, double alpha) {
  cairo_set_source_surface(canvas, cache_.surface(raster), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(canvas, alpha);
}

// The silhouette, stamped around a circle.
void Painter::draw(cairo_t* canvas, const Halo& halo, double alpha) {
  constexpr int kStamps = 12;
  setColor(canvas, halo.color, alpha * 0.6);
  for (int stamp = 0; stamp < kStamps; ++stamp) {
    const Point offset = Matrix::rotation(360.0 * stamp / kStamps).map(Point{halo.radius, 0});
    // The stamps stand 30 degrees apart, at offsets rounded to whole units: with radius 4, the
    // second lies 3.46 across and is drawn at 3.
    cairo_mask_surface(canvas, cache_.surface(halo.raster), std::round(offset.x), std::round(offset.y));
  }
}

void Painter::draw(cairo_t* canvas, const Lettering& lettering, double alpha) {
  Type::addPath(canvas, lettering.text, lettering.format);
  if (lettering.format.outlineWidth > 0) {
    setColor(canvas, lettering.format.outlineColor, alpha);
    cairo_set_line_width(canvas, lettering.format.outlineWidth);
    // The path is kept for the fill, which then covers the inner half of the outline: of a width
    // of 6, 3 stay outside the letters.
    cairo_stroke_preserve(canvas);
  }
  setColor(canvas, lettering.format.color, alpha);
  cairo_fill(canvas);
}

void Painter::draw(cairo_t* canvas, const Polyline& line, double alpha) {
  // With no current point, the first cairo_line_to acts as a move, so the line needs no separate
  // start.
  for (const Point point : line.points) cairo_line_to(canvas, point.x, point.y);
  setColor(canvas, line.color, alpha);
  cairo_set_line_width(canvas, line.width);
  cairo_stroke(canvas);
}

}  // namespace parlow
