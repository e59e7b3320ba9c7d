/*
 * Lists which item works on which target in this room, with the effects run in order for each. An
 * item with one purpose is used up at once, while the ink and the suns serve several targets and
 * go only with the last. Conditions are built here but read when a use happens.
 */
#include "engine/effects.h"
#include "levels/level2/level2.h"

namespace parlow {

using namespace effects;

void level2::addUses() {
  // The pen that is filled last gives the flower. That is settled at the use, so leaving cannot lose it.
  const auto fillPen = [this](int pen) -> Effect {
    return [this, pen](Room&) {
      // Only the call that raises sp1 to 3 stores true. It is stored before frame 2 shows, whose
      // script reads it to choose the pen's last frame.
      fl[pen] = ++sp1 == 3;
      child("pen", pen).gotoAndStop(2);
    };
  };
  const Effect useUpWithLastPen = onlyIf(when(use[1], use[2], use[3]), {useUp()});
  const auto sunFits = [this](int hole) -> Condition {
    // The hole's own flag keeps the second sun out of a hole that is already filled.
    return [this, hole] { return suns.gvarr && !use[hole]; };
  };
  // The suns may go in in either order, so both rows test for the pair, and the one that completes
  // it returns to zoom19.
  const Condition bothSuns = when(use[6], use[7]);
  const Effect openMaze = toFrame("panel1_mc.box.sq", 2);

  uses({
      {.item = 8, .target = 1, .effects = {fillPen(1), useUpWithLastPen}},
      {.item = 8, .target = 2, .effects = {fillPen(2), useUpWithLastPen}},
      {.item = 8, .target = 3, .effects = {fillPen(3), interstitial(), useUpWithLastPen}},
      {.item = 9, .target = 4, .effects = {useUp(), toFrame("drack", 2)}},
      {.item = 7, .target = 5, .effects = {useUp(), toFrame("place", 2)}},
      {.item = 22,
       .target = 6,
       .needs = sunFits(6),
       .effects = {toFrame("fdoor.m1", 2), useOnePiece(suns),
                   onlyIf(bothSuns, {jumpAfter(300, "zoom19"), interstitial()})}},
      {.item = 22,
       .target = 7,
       .needs = sunFits(7),
       .effects = {toFrame("fdoor.m2", 2), useOnePiece(suns), onlyIf(bothSuns, {jumpAfter(300, "zoom19")})}},
      {.item = 10, .target = 9, .effects = {hideTarget(), useUp(), toFrame("panel6_mc.ball", 2)}},
      {.item = 16, .target = 11, .effects = {hideTarget(), useUp(), openMaze}},
      {.item = 15, .target = 12, .effects = {hideTarget(), useUp(), openMaze}},
      {.item = 17, .target = 13, .effects = {hideTarget(), useUp(), openMaze}},
      {.item = 18, .target = 14, .effects = {hideTarget(), useUp(), openMaze, interstitial()}},
  });

  releases({
      {1, when(open[2]), {11, 12, 13, 14}},
      {2, when(open[1]), {3}},
      {3, when(open[22]), {2}},
  });
}

}  // namespace parlow
