#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/stage/clip.h"

namespace parlow {

// The one pointer: the mouse, or the first finger on the glass. Points are the stage's.
class Pointer {
 public:
  // Tells the fingers apart; any number that the system gives.
  using Id = long long;
  static constexpr Id kMouse = -1;

  explicit Pointer(Stage& stage) : stage_(stage) {}

  // For the host.
  void down(Id id, Point at);
  void move(Id id, Point at);
  void up(Id id, Point at);
  void cancel(Id id);
  bool showsHand() const;

  Point position() const { return position_; }

  // The topmost shown child at the point that has a handler, lies inside one that has, or blocks.
  Clip* targetAt(Point at) const;

  void startDrag(Clip& clip);
  void stopDrag(const Clip& clip);

 private:
  // A target and its ancestors, innermost first, as they stood when the target was found.
  using Chain = std::vector<std::weak_ptr<Clip>>;

  static Clip* search(Clip& clip, Point inParent, bool takesInput);
  Chain chainAt(Point at) const;
  void hover(const Chain& chain, bool evenIfUnchanged);
  void moveTo(Point at);
  void dispatch(Signal signal, const Chain& chain);

  Stage& stage_;
  Point position_;
  std::optional<Id> holder_;  // who is down
  Chain pressed_;
  Chain hovered_;
  std::weak_ptr<Clip> dragged_;
};

}  // namespace parlow
