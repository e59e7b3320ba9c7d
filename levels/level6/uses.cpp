/*
 * Ties the room's items to numbered targets and to the effects that follow. Most are used up at
 * once, but the elephant is only lent to the maze, and the batteries go one at a time.
 */
#include "engine/effects.h"
#include "levels/level6/level6.h"

namespace parlow {

using namespace effects;

void level6::addUses() {
  // Each battery moves the monkey one frame: the first from 2 to 3, the second from 3 to 4, where
  // its prop plays on by itself.
  uses({
      {.item = 4, .target = 1, .effects = {toFrame("box", 3), useUp(), interstitial()}},
      {.item = 5, .target = 2, .effects = {toFrame("bulb", 3), blockInput(), useUp(), interstitial()}},
      {.item = 6, .target = 3, .effects = {toFrame("track.trn", 2), blockInput(), useUp(), interstitial()}},
      {.item = 10,
       .target = 4,
       .needs = when(batteries.gvarr),
       .effects = {stepOn("monk"), useOnePiece(batteries)}},
      {.item = 12, .target = 6, .effects = {toFrame("drum", 3), hideTarget(), useUp(), interstitial()}},
      {.item = 13,
       .target = 7,
       .effects = {toFrame("door", 3), hideTarget(), blockInput(), useUp(), interstitial()}},
      {.item = 7, .target = 8, .effects = {toFrame("puzz", 2), lendItem(), interstitial()}},
  });

  releases({
      {1, when(open[1]), {2}},
      {2, when(open[2]), {3}},
      {4, when(open[4]), {7, 8}},
  });
}

}  // namespace parlow
