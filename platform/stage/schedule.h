#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/stage/clip.h"

namespace parlow {

// The clock, and the delays, timers and tweens that wait on it. Times are in milliseconds.
class Schedule {
 public:
  enum class Lasts { withOwner, withScope };

  double now() const { return now_; }

  // `period` is 0 for a delay.
  TimerId add(Clip& owner, Lasts lasts, double ms, double period, Action action);
  void cancel(TimerId id);
  void add(Clip& owner, Tween tween);

  // When the next delay expires or tween ends.
  std::optional<double> nextDue() const;
  bool tweening() const { return !tweens_.empty(); }
  bool tweensScale(const Clip& clip) const;

  // Moves the clock, and with it the tweens. It must not pass nextDue().
  void moveTo(double time);
  // Runs the first of what is due: in order of expiry, then of creation.
  void runNext();
  // Forgets what belongs to dropped clips.
  void prune();

 private:
  struct Timer {
    TimerId id;
    double due;
    double period;
    std::shared_ptr<Clip> owner;
    std::weak_ptr<Clip> keeper;  // the timer ends when this clip leaves the stage
    Action action;
  };

  struct Motion {
    std::shared_ptr<Clip> owner;
    Tween to;
    double start;
    Point fromPosition;
    double fromScale;
    double fromAlpha;
    TimerId completion;
  };

  double progress(const Motion& motion) const;
  void apply(const Motion& motion) const;

  double now_ = 0;
  TimerId lastId_ = 0;
  std::vector<Timer> timers_;  // in order of creation
  std::vector<Motion> tweens_;
};

}  // namespace parlow
