#pragma once

#include "platform/stage/event.h"

namespace parlow {

// A shake is one jolt beyond +0.5 g and one beyond -0.5 g, on any axes and in either order, with no exact
// zero read in between. Gravity usually supplies one of the two.
class ShakeDetector {
 public:
  // Whether this sample completes a shake.
  bool feed(Acceleration sample) {
    if (sample.x == 0 || sample.y == 0 || sample.z == 0) shake1 = shake2 = false;
    shake1 = shake1 || std::max({sample.x, sample.y, sample.z}) > kThreshold;
    shake2 = shake2 || std::min({sample.x, sample.y, sample.z}) < -kThreshold;
    if (!shake1 || !shake2) return false;
    shake1 = shake2 = false;
    return true;
  }

 private:
  static constexpr double kThreshold = 0.5;

  bool shake1 = false;  // a jolt up was seen
  bool shake2 = false;  // a jolt down was seen
};

}  // namespace parlow
