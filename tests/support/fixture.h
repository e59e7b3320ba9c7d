#pragma once

#include "tools/pack/timelines.h"

namespace parlow {

// The package of one SVG file, "test/fixture.svg", whose first line is the <svg> tag. Its picture set holds
// only "noto:ball".
inline Package packFixture(const std::string& body) {
  pack::Sources sources([](const std::string&, double size) { return pack::Outline{"M0 0h10v-10z", size}; });
  sources.add("test/fixture.svg", "<svg>" + body + "</svg>");
  return pack::compile(sources, {{"noto:ball", {R"(<circle cx="64" cy="64" r="64" fill="#f00"/>)", 128}}});
}

}  // namespace parlow
