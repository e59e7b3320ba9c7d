#pragma once

// The small languages inside SVG attributes. Each parser answers nothing for a malformed text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stage/package.h"

namespace parlow::pack {

std::optional<std::vector<double>> parseNumbers(std::string_view text);
std::optional<Box> parseBox(std::string_view text);
std::optional<Matrix> parseTransform(std::string_view text);
// "#rgb" or "#rrggbb".
std::optional<int> parseColor(std::string_view text);
// "2-4 7".
std::optional<std::vector<FrameRange>> parseFrames(std::string_view text);
// "1: 0 0; 20: x y rotation scale alpha", the last three optional, the frames rising.
std::optional<std::vector<MotionKey>> parseMotion(std::string_view text);
// Points along the path, close enough together to give its bounds.
std::optional<std::vector<Point>> tracePath(std::string_view data);
// The path through the matrix, with its first point absolute and the rest relative, so that copies moved
// elsewhere may follow each other in one path. An arc needs a matrix that keeps circles circles.
std::optional<std::string> mapPath(std::string_view data, const Matrix& matrix);
// Short, to a thousandth.
std::string formatNumber(double value);

}  // namespace parlow::pack
