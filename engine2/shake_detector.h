#pragma once

#include <algorithm>
#include <cmath>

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

// Movement of any strength, for a toy that shows it is felt before it is shaken hard enough: a change of more
// than `threshold` g on some axis from one sample to the next. A hand holding still stays well below 0.15 g.
class StirDetector {
 public:
  explicit StirDetector(double threshold) : threshold_(threshold) {}

  // Whether the device moved since the sample before; never for the first.
  bool feed(Acceleration sample) {
    const bool stirred = known_ && std::max({std::abs(sample.x - last_.x), std::abs(sample.y - last_.y),
                                             std::abs(sample.z - last_.z)}) > threshold_;
    last_ = sample;
    known_ = true;
    return stirred;
  }
  // The next sample is the first again.
  void reset() { known_ = false; }

 private:
  double threshold_;
  Acceleration last_{};
  bool known_ = false;  // whether last_ holds a sample
};

}  // namespace parlow
