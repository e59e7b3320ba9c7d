#pragma once

#include <string>

#include "platform/desktop/owned.h"
#include "platform/stage/package.h"

namespace parlow {

// Text in bold Andika, with Noto for the scripts that it lacks, shaped by Pango.
class Type {
 public:
  static bool installed();

  // Adds the glyphs to the canvas's path, with the anchor at the origin. Answers the width of the text.
  static double addPath(cairo_t* canvas, const std::string& text, const TextFormat& format);

  // How many characters of the text no installed font can show.
  static int missingGlyphs(const std::string& text);
};

}  // namespace parlow
