/*
 * Finds the clip under a point and turns the raw input of one pointer into signals for that clip
 * and its ancestors. A press claims the pointer in `holder_`, and other ids are ignored until its
 * release or cancel. Targets are kept as chains of weak links, because the handlers that dispatch
 * runs may drop clips before the next signal reaches them.
 */
#include "platform/stage/pointer.h"

#include "platform/stage/stage.h"

namespace parlow {

// Tries the layers from the top down, carrying the point into each clip's own coordinates.
// `takesInput` says whether something further up already makes the art here count.
Clip* Pointer::search(Clip& clip, Point inParent, bool takesInput) {
  const Placement* placement = clip.placement();
  if (!clip.visible() || (placement != nullptr && placement->far)) return nullptr;
  const Point at = clip.toParent().inverse().map(inParent);
  if (placement != nullptr && placement->mask && !placement->mask->contains(at)) return nullptr;
  takesInput = takesInput || !clip.handlers_.empty() || (placement != nullptr && placement->blocks);

  // A hit box of the assets stands in for all the art inside it, but not for children with handlers.
  const bool boxed = placement != nullptr && placement->hit;
  const bool inBox = boxed ? placement->hit->contains(at) : clip.ownShape().contains(at);
  // Outside its hit box a clip no longer covers the art within, so the children are searched as if
  // nothing above them took input.
  const bool artCounts = takesInput && (!boxed || inBox);
  for (auto layer = clip.layers_.rbegin(); layer != clip.layers_.rend(); ++layer) {
    if (layer->clip) {
      if (Clip* inner = search(*layer->clip, at, artCounts)) return inner;
    } else if (artCounts && clip.pictureBounds(*layer->placement).contains(at)) {
      return &clip;
    }
  }
  return takesInput && inBox ? &clip : nullptr;
}

Clip* Pointer::targetAt(Point at) const { return search(stage_.root(), at, false); }

Pointer::Chain Pointer::chainAt(Point at) const {
  Chain chain;
  for (Clip* clip = targetAt(at); clip != nullptr; clip = clip->parent())
    chain.push_back(clip->weak_from_this());
  return chain;
}

bool Pointer::showsHand() const {
  for (const Clip* clip = targetAt(position_); clip != nullptr; clip = clip->parent()) {
    if (clip->handCursor()) return true;
  }
  return false;
}

void Pointer::dispatch(Signal signal, const Chain& chain) {
  // The lock keeps the target alive until the stage's listeners have had the event too, even if a
  // handler drops it.
  const std::shared_ptr<Clip> target = chain.empty() ? nullptr : chain.front().lock();
  const Event event{.target = target.get(), .at = position_};
  for (const auto& link : chain) {
    if (const auto clip = link.lock(); clip && clip->onStage()) clip->fire(signal, event);
  }
  stage_.notify(signal, event);
}

void Pointer::hover(const Chain& chain, bool evenIfUnchanged) {
  const auto targetOf = [](const Chain& of) { return of.empty() ? nullptr : of.front().lock(); };
  // Only the innermost clips are compared, so a finger that lands twice on one clip needs
  // `evenIfUnchanged` to get `over` again.
  const bool changed = targetOf(chain) != targetOf(hovered_);
  const Chain left = std::exchange(hovered_, chain);
  if (changed && !left.empty()) dispatch(Signal::out, left);
  if ((changed || evenIfUnchanged) && !chain.empty()) dispatch(Signal::over, chain);
}

void Pointer::moveTo(Point at) {
  position_ = at;
  if (const auto clip = dragged_.lock(); clip && clip->onStage()) clip->moveTo(clip->parent()->fromStage(at));
}

void Pointer::down(Id id, Point at) {
  if (holder_) return;
  const Stage::Turn turn(stage_);
  holder_ = id;
  moveTo(at);
  pressed_ = chainAt(at);
  hover(pressed_, id != kMouse);
  dispatch(Signal::press, pressed_);
}

void Pointer::move(Id id, Point at) {
  // With nobody down only the mouse gets through: finger 7 is compared with -1 and turned away.
  if (holder_.value_or(kMouse) != id) return;
  const Stage::Turn turn(stage_);
  moveTo(at);
  if (id == kMouse) hover(chainAt(at), false);
  dispatch(Signal::move, {});
}

void Pointer::up(Id id, Point at) {
  if (holder_ != id) return;
  // Drag and hover catch up first, while `holder_` is still set, since move would otherwise turn a
  // finger away.
  if (at != position_) move(id, at);
  const Stage::Turn turn(stage_);
  holder_.reset();
  Chain chain = chainAt(at);
  dispatch(Signal::release, chain);
  // Leaves the clips that were under both press and release. Pressed on A in panel P and released
  // on B in P, the chain [B, P] shrinks to [P], and P becomes the target of the click.
  std::erase_if(chain, [&](const auto& released) {
    return std::none_of(pressed_.begin(), pressed_.end(),
                        [&](const auto& pressed) { return pressed.lock() == released.lock(); });
  });
  if (!chain.empty()) dispatch(Signal::click, chain);
}

void Pointer::cancel(Id id) {
  if (holder_ != id) return;
  const Stage::Turn turn(stage_);
  holder_.reset();
  dragged_.reset();
  dispatch(Signal::cancel, {});
}

// The clip jumps to the pointer's last position at once. A release does not end the drag.
void Pointer::startDrag(Clip& clip) {
  dragged_ = clip.weak_from_this();
  moveTo(position_);
}

void Pointer::stopDrag(const Clip& clip) {
  if (dragged_.lock().get() == &clip) dragged_.reset();
}

}  // namespace parlow
