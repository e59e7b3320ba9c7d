/*
 * Wires each item to the target it works on and the effects that follow, and ties the poster and
 * the tugboat to the locks of sea chest and locker. The three tugboat parts share one effect.
 */
#include "engine/effects.h"
#include "levels/level8/level8.h"

namespace parlow {

using namespace effects;

void level8::addUses() {
  const Effect fitPart = [this](Room&) {
    show("panel9.obj9", 4);
    showParts(child("panel9.obj9"));
    delay(300, [this] {
      // Parts can be fitted in any order, as each one checks all three targets. With 6 and 8 used
      // but not 7, the boat stays on frame 4.
      if (!use.all(6, 8)) return;
      show("panel9.obj9", 5);
      shell().interAdFun();
    });
  };

  uses({
      {.item = 3, .target = 1, .effects = {toFrame("panel4.obj4", 2), useUp()}},
      {.item = 7, .target = 2, .effects = {toFrame("fish", 3), hideTarget(), interstitial(), useUp()}},
      {.item = 8, .target = 3, .effects = {toFrame("zz", 2), hideTarget(), useUp()}},
      {.item = 5, .target = 4, .effects = {toFrame("bub", 3), hideTarget(), useUp(), interstitial()}},
      {.item = 10, .target = 5, .effects = {toFrame("robo.robo1", 2), hideTarget(), useUp()}},
      {.item = 11, .target = 6, .effects = {hideTarget(), fitPart, useUp()}},
      {.item = 12, .target = 7, .effects = {hideTarget(), fitPart, useUp()}},
      {.item = 13, .target = 8, .effects = {hideTarget(), fitPart, useUp()}},
      {.item = 14, .target = 9, .effects = {toFrame("car", 2), hideTarget(), useUp()}},
      {.item = 15, .target = 10, .effects = {toFrame("roll", 3), interstitial(), useUp()}},
  });

  releases({
      {1, when(open[1]), {1}},
      {6, when(open[6]), {9}},
  });
}

}  // namespace parlow
