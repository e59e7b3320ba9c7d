#include "widgets/widget.h"

#include "shell/mainclass.h"

namespace parlow {

Clip& Widget::level() const { return Mainclass::of(*this).bgClip(); }

WidgetHost& Widget::host() const { return dynamic_cast<WidgetHost&>(level()); }

bool Widget::preconditionsMet() const {
  const auto isSet = [this](Flag flag) { return host().flag(flag); };
  const std::vector<Flag>& needs = contract_.needs;
  return contract_.anyWillDo ? std::any_of(needs.begin(), needs.end(), isSet)
                             : std::all_of(needs.begin(), needs.end(), isSet);
}

void Widget::armAfter(double ms, const Action& arm) {
  delayOnStage(ms, [this, arm] {
    if (mayArm()) arm();
  });
}

std::vector<Clip*> Widget::clipsOf(const Parts& parts) const {
  std::vector<Clip*> clips;
  clips.reserve(parts.count);
  for (int i = 0; i < parts.count; ++i) clips.push_back(&child(parts.prefix, parts.first + i));
  return clips;
}

void Widget::arm(const Parts& parts, const std::function<void(Clip&)>& pressed) const {
  for (Clip* part : clipsOf(parts)) part->onPress([part, pressed] { pressed(*part); });
}

void Widget::disarm(const Parts& parts) const {
  for (Clip* part : clipsOf(parts)) part->off(Signal::press);
}

void Widget::setFrames(const Parts& parts, std::span<const int> frames) const {
  for (int i = 0; i < parts.count; ++i) child(parts.prefix, parts.first + i).gotoAndStop(frames[i]);
}

bool Widget::showFrames(const Parts& parts, std::span<const int> targets) const {
  const std::vector<Clip*> clips = clipsOf(parts);
  return std::equal(clips.begin(), clips.end(), targets.begin(), targets.end(),
                    [](const Clip* part, int target) { return target == kAny || part->frame() == target; });
}

void Widget::markPicked(const Clip& part, bool picked) {
  if (Clip* mark = part.find("picked")) mark->setVisible(picked);
}

void Widget::succeed(bool withAd) {
  // A delay of the level's scope, which the widget's own leaving does not end.
  if (contract_.delay > 0) delay(contract_.delay, [this] { report(); });
  if (withAd) Mainclass::of(*this).interAdFun();
  if (contract_.delay == 0) report();
}

void Widget::report() {
  if (contract_.done) host().flag(*contract_.done) = true;
  if (contract_.release != 0) host().runRelease(contract_.release);
  const Return& to = contract_.to;
  if (to.whose == Return::widget && !onStage()) return;  // made anew, it shows its solved frame by the flag
  Clip& owner = to.whose == Return::level ? level() : *this;
  if (to.clip.empty() && !onStage()) return host().revealPage(to.frame);  // the player may be there already
  if (to.clip.empty()) return owner.gotoAndStop(to.frame);
  // A clip of a page that the player has left is made anew from the flags when the page shows again.
  Clip* clip = onStage() ? &owner.child(to.clip) : owner.find(to.clip);
  if (clip != nullptr) clip->gotoAndStop(to.frame);
}

}  // namespace parlow
