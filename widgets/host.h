#pragma once

#include <span>

#include "platform/stage/clip.h"

namespace parlow {

// Names one progress flag of the host level: {Flag::open, 4} is its open[4].
struct Flag {
  enum Family { th, open, gap, a, temp };

  Family family;
  int number;
};

// All that a puzzle may ask of its level, apart from jumping it or one of its clips to a frame.
class WidgetHost {
 public:
  enum Counter { countv, cnt1 };

  virtual bool& flag(Flag which) = 0;
  virtual int& counter(Counter which) = 0;
  // The answer of a dial that follows the order in which things were picked up.
  virtual std::span<const int> orderClue() const = 0;
  // Uses up the items that a solved puzzle has spent: freefun<number>, or the consume table.
  virtual void runRelease(int number) = 0;
  virtual void armPickUp(Clip& pickUp) = 0;
  virtual void showIcon(int item) = 0;
  virtual void clearGlows() = 0;
  // Shows the page with what has changed on it, also if it is showing already.
  virtual void revealPage(const std::string& label) = 0;

 protected:
  ~WidgetHost() = default;
};

}  // namespace parlow
