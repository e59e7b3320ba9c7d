#pragma once

// The stage flattened into what a host draws, in the pixels of its screen. Deciding how large each picture
// is rasterised, and what must be redrawn, is done here once for all hosts.

#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "platform/stage/stage.h"

namespace parlow {

struct ScreenSize {
  int width = 0;
  int height = 0;

  Box box() const { return {0, 0, static_cast<double>(width), static_cast<double>(height)}; }
  bool operator==(const ScreenSize&) const = default;
};

// A picture at one size: the arguments of Package::svg, and the key of a host's cache.
struct Raster {
  int picture = 0;
  Box view;
  int width = 0;
  int height = 0;

  size_t bytes() const { return size_t{4} * width * height; }
  auto key() const { return std::tie(picture, width, height, view.x, view.y, view.width, view.height); }
  bool operator==(const Raster&) const = default;
  bool operator<(const Raster& other) const { return key() < other.key(); }
};

// The outline of a raster in one colour, spread by `radius` pixels. It is drawn under the raster itself.
struct Halo {
  Raster raster;
  int color = 0;
  double radius = 0;

  bool operator==(const Halo&) const = default;
};

struct Lettering {
  std::string text;
  TextFormat format;

  bool operator==(const Lettering&) const = default;
};

struct SceneItem {
  std::variant<Raster, Halo, Lettering, Polyline> content;
  Matrix matrix;  // from the raster's pixels, or the text's or line's coordinates, to the screen
  double alpha = 1;
  Box area;  // whole pixels; nothing outside may be drawn

  bool operator==(const SceneItem&) const = default;
  // The raster it needs, if any.
  const Raster* raster() const;
};

// From the bottom up.
using Scene = std::vector<SceneItem>;

Scene compose(const Stage& stage, ScreenSize screen);

// The rasters that one more tap may need, the likeliest first.
std::vector<Raster> rastersAhead(const Stage& stage, ScreenSize screen);

// The pixels in which two scenes may differ.
Box damage(const Scene& before, const Scene& after);

}  // namespace parlow
