/*
 * Keeps the clock, runs delayed actions and moves clips along their tweens. A tween that ends does
 * so through an ordinary timer: `completion` ties the two together, and runNext removes the tween
 * before it calls the action. Timers and tweens hold their owners by shared pointer, so a dropped
 * clip can live on until prune() lets it go.
 */
#include "platform/stage/schedule.h"

namespace parlow {
namespace {

// Strictly less, so that min_element picks the earliest created of the timers that are due
// together.
constexpr auto kByExpiry = [](const auto& a, const auto& b) { return a.due < b.due; };

bool shareAProperty(const Tween& a, const Tween& b) {
  return (a.x && b.x) || (a.y && b.y) || (a.scale && b.scale) || (a.alpha && b.alpha);
}

}  // namespace

TimerId Schedule::add(Clip& owner, Lasts lasts, double ms, double period, Action action) {
  const std::shared_ptr<Clip> keeper =
      lasts == Lasts::withScope ? owner.innerScope() : owner.shared_from_this();
  timers_.push_back({++lastId_, now_ + ms, period, owner.shared_from_this(), keeper, std::move(action)});
  return lastId_;
}

void Schedule::cancel(TimerId id) {
  std::erase_if(timers_, [id](const Timer& timer) { return timer.id == id; });
}

void Schedule::add(Clip& owner, Tween tween) {
  // The older tween goes as a whole: if it changed x and alpha and the new one changes x, alpha
  // stays where it is and the old `done` never runs.
  std::erase_if(tweens_, [&](const Motion& running) {
    const bool replaced = running.owner.get() == &owner && shareAProperty(running.to, tween);
    if (replaced) cancel(running.completion);
    return replaced;
  });
  // Ids start at 1, so 0 can mark a yoyo, which has no end and never calls `done`.
  TimerId completion = 0;
  if (!tween.yoyoPause) {
    completion = add(owner, Lasts::withOwner, tween.seconds * 1000, 0, [done = std::move(tween.done)] {
      if (done) done();
    });
  }
  tweens_.push_back({owner.shared_from_this(), std::move(tween), now_, owner.position(), owner.scale(),
                     owner.alpha(), completion});
  apply(tweens_.back());
  if (tweens_.back().to.seconds == 0) tweens_.pop_back();  // it has arrived, and must not hold the clip there
}

std::optional<double> Schedule::nextDue() const {
  if (timers_.empty()) return std::nullopt;
  return std::min_element(timers_.begin(), timers_.end(), kByExpiry)->due;
}

bool Schedule::tweensScale(const Clip& clip) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Motion& motion) { return motion.owner.get() == &clip && motion.to.scale; });
}

// From 0 at the start to 1 at the target, before easing.
double Schedule::progress(const Motion& motion) const {
  const double length = motion.to.seconds * 1000;
  if (!motion.to.yoyoPause) return now_ >= motion.start + length ? 1 : (now_ - motion.start) / length;
  const double leg = length + *motion.to.yoyoPause * 1000;
  // A cycle is there, pause, back, pause. With 1 second and a pause of 0.5, a leg is 1500 ms, and
  // at 2000 ms the way back is half done: 1 - 500 / 1000.
  const double phase = std::fmod(now_ - motion.start, 2 * leg);
  return phase < leg ? std::min(phase / length, 1.0) : 1 - std::min((phase - leg) / length, 1.0);
}

void Schedule::apply(const Motion& motion) const {
  // Eases out: at half the time, 1 - 0.5 * 0.5 puts the clip at 0.75 of the way.
  const double left = 1 - progress(motion);
  const auto value = [eased = 1 - left * left](std::optional<double> to, double from, double present) {
    return to ? std::lerp(from, *to, eased) : present;
  };
  Clip& clip = *motion.owner;
  clip.moveTo({value(motion.to.x, motion.fromPosition.x, clip.position().x),
               value(motion.to.y, motion.fromPosition.y, clip.position().y)});
  clip.setScale(value(motion.to.scale, motion.fromScale, clip.scale()));
  clip.setAlpha(value(motion.to.alpha, motion.fromAlpha, clip.alpha()));
}

void Schedule::moveTo(double time) {
  now_ = time;
  for (const Motion& motion : tweens_) apply(motion);
}

// There must be a timer. Both lists are brought up to date before the action runs, as it may add
// or cancel timers or start the clip's next tween.
void Schedule::runNext() {
  const auto next = std::min_element(timers_.begin(), timers_.end(), kByExpiry);
  const Timer timer = *next;  // its action may cancel it
  if (timer.period > 0) {
    next->due += timer.period;
  } else {
    timers_.erase(next);
    std::erase_if(tweens_, [&](const Motion& motion) { return motion.completion == timer.id; });
  }
  timer.action();
}

void Schedule::prune() {
  std::erase_if(timers_, [](const Timer& timer) {
    const auto keeper = timer.keeper.lock();
    return !keeper || !keeper->onStage();
  });
  std::erase_if(tweens_, [](const Motion& motion) { return !motion.owner->onStage(); });
}

}  // namespace parlow
