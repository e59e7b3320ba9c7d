#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/stage/clip.h"

namespace parlow {

// A numbered family of progress flags, all false at first: th[3] is "item 3 is taken".
class Flags {
 public:
  bool& operator[](int number) { return flags_.at(number); }
  const bool& operator[](int number) const { return flags_.at(number); }

  // Whether all of first to last are set.
  bool all(int first, int last) const { return first > last || ((*this)[first] && all(first + 1, last)); }

 private:
  std::array<bool, 64> flags_{};
};

// Read afresh each time it is asked. An empty one, where a table leaves it out, does not apply.
using Condition = std::function<bool()>;

// All of these flags, which must outlive the condition.
template <class... Bool>
Condition when(Bool&... flags) {
  return [&flags...] { return (flags && ...); };
}

// The frame that shows a flag's step as done.
struct FlagFrame {
  const bool& flag;
  int frame;
};

// Sends the clip straight to the frame of the last flag that is set, if any is.
inline void showLatest(Clip& clip, const std::vector<FlagFrame>& states) {
  const auto latest =
      std::find_if(states.rbegin(), states.rend(), [](const FlagFrame& state) { return state.flag; });
  if (latest != states.rend()) clip.gotoAndStop(latest->frame);
}

}  // namespace parlow
