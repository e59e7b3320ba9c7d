#pragma once

#include <string>

#include "platform/desktop/raster_cache.h"

namespace parlow {

// Keeps an image of the stage up to date with Cairo. It needs no window.
class Painter {
 public:
  Painter(const Package& package, ScreenSize size);

  // Redraws what has changed, and answers with those pixels.
  Box paint(const Stage& stage);
  // Has the frames that the player may see next drawn in the background.
  void drawAhead(const Stage& stage);

  ScreenSize size() const { return size_; }
  cairo_surface_t* image() const { return image_.get(); }
  bool writePng(const std::string& path) const;

 private:
  void draw(cairo_t* canvas, const Raster& raster, double alpha);
  void draw(cairo_t* canvas, const Halo& halo, double alpha);
  static void draw(cairo_t* canvas, const Lettering& lettering, double alpha);
  static void draw(cairo_t* canvas, const Polyline& line, double alpha);

  ScreenSize size_;
  Surface image_;
  RasterCache cache_;
  Scene scene_;
};

}  // namespace parlow
