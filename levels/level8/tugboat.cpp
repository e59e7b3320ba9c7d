// The tugboat takes three parts, and then hoists the flags that are the locker's clue.
// Its frames: 1 bare, 4 with some parts, 5 complete, 6 tooting.

#include "levels/level8/level8.h"

namespace parlow {
namespace {

// The frames between which the flags rise and the steam puffs.
constexpr int kFlourishStart = 10;
constexpr int kFlourishEnd = 24;

}  // namespace

void level8::addTugboat() {
  const auto bare = [this](Prop& boat) { showParts(boat); };

  PropKind& tugboat = prop("tugboat").on(1, bare).sets(5, gap[16]).opener(5, "st", 6);
  for (int target = 6; target <= 8; ++target) {
    for (const int frame : {1, 4}) tugboat.target(frame, numbered("hitstobj", target));
  }
  tugboat.on(5, [this](Prop& boat) {
    boat.step(PropKind::kStepMs, [this, &boat] {
      gap[14] = true;
      boat.child("rr.tt").gotoAndPlay(kFlourishStart);
    });
  });
  tugboat.on(6, [](Prop& boat) { boat.child("aa.tt").gotoAndPlay(kFlourishStart); });

  prop("tugboatIcon").on(1, bare).on(5, [](Prop& icon) { icon.child("rr.tt").gotoAndPlay(kFlourishStart); });
  prop("flourish").on(kFlourishEnd, [](Prop& flourish) { flourish.stop(); });
}

void level8::showParts(const Clip& tugboat) const {
  for (int target = 6; target <= 8; ++target) tugboat.child("s", target - 4).setAlpha(use[target] ? 1 : 0);
}

// A complete boat hoists its flags anew. It never stays on frame 4, not even when it is closed in the
// moment before they first rise.
void level8::closeTugboat() {
  if (!use[6] && !use[7] && !use[8]) return;
  show("panel9.obj9", 4);
  if (gap[16]) show("panel9.obj9", 5);

  Clip& icon = strip.icon(9);
  icon.gotoAndStop(4);
  showParts(icon);
  if (gap[16]) icon.gotoAndStop(5);
}

}  // namespace parlow
