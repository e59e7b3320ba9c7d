#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace parlow::pack {

struct SetPicture {
  std::string body;  // SVG elements, without an <svg> around them
  double size = 0;   // they fill a square of this side
};

// The pictures of the npm packages, by names such as "noto:rocket" and "circle-flags:fr".
using PictureSets = std::map<std::string, SetPicture, std::less<>>;

PictureSets loadPictureSets(const std::filesystem::path& nodeModules);

}  // namespace parlow::pack
