// The ball run. The ball rolls down each of five lanes and comes back to the strip, until the lane that
// takes it last keeps it and gives the winder.

#include "levels/level4/level4.h"

namespace parlow {
namespace {

constexpr int kLanes = 5;
constexpr int kBall = 16;

// A lane's frames. From `fork` it goes on to one of two endings, each two frames long.
struct Lane {
  int fork;
  int rewarded = fork + 2;
  int returned = fork + 4;
};

// The first lane is one step longer than the others.
constexpr Lane laneOf(int number) { return {number == 1 ? 3 : 2}; }

}  // namespace

void level4::addBallRun() {
  PropKind& panel = prop("ballRunPanel");
  for (int n = 1; n <= kLanes; ++n) {
    const Lane lane = laneOf(n);
    panel.target(1, numbered("hitstobj", 12 + n));
    prop(numbered("lane", n))
        .steps(2, lane.fork)
        .on(lane.fork,
            [this, lane](Prop& clip) {
              clip.step(PropKind::kStepMs, [this, lane, &clip] {
                clip.gotoAndStop((kk3 == kLanes ? lane.rewarded : lane.returned) - 1);
              });
            })
        .steps(lane.rewarded - 1, lane.rewarded)
        .offers(lane.rewarded, {"thing19"})
        .sets(lane.rewarded, open[25 + n])
        .steps(lane.returned - 1, lane.returned)
        .on(lane.returned, [this](Prop&) { showIcon(kBall); });
  }
}

void level4::mirrorBallRun() {
  for (int n = 1; n <= kLanes; ++n) {
    const Lane lane = laneOf(n);
    showLatest(strip.icon(12).child("obj12.b", n),
               {{use[12 + n], lane.returned}, {open[25 + n], lane.rewarded}});
  }
}

}  // namespace parlow
