/*
 * Lays out a text with cairo on a throwaway one-pixel surface and returns its outline as SVG path
 * data, with its advance.
 */
#include "tools/pack/typesetter.h"

#include <sstream>

#include "platform/desktop/type.h"

namespace parlow::pack {

Outline setInAndika(const std::string& text, double size) {
  static const bool installed = Type::installed();
  if (!installed) throw Refusal("the font Andika is not installed");

  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
  const Canvas canvas(cairo_create(surface.get()));
  const double advance = Type::addPath(canvas.get(), text, {.size = size, .align = TextFormat::start});
  const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(canvas.get()));

  std::ostringstream data;
  // Below size 40, 12.346 becomes 12.35, and from there on 12.3.
  const double precision = size < 40 ? 100 : 10;
  // The length counts the header too, so points start at index 1.
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    const cairo_path_data_t* step = &path->data[i];
    // The letters follow the order of cairo's path types: move, line, curve, close.
    data << "MLCZ"[step->header.type];
    for (int p = 1; p < step->header.length; ++p) {
      data << (p > 1 ? " " : "") << std::round(step[p].point.x * precision) / precision << ' '
           << std::round(step[p].point.y * precision) / precision;
    }
  }
  return {data.str(), advance};
}

}  // namespace parlow::pack
