/*
 * Wires the item uses outside the casket and the releases tied to four locks.
 */
#include "engine/effects.h"
#include "levels/level9/level9.h"

namespace parlow {

using namespace effects;

void level9::addUses() {
  uses({
      {.item = 4, .target = 1, .effects = {toFrame("panel3.obj3", 2), useUp(), interstitial()}},
      {.item = 6, .target = 2, .effects = {toFrame("deddy", 2), hideTarget(), useUp(), interstitial()}},
      {.item = 8, .target = 3, .effects = {toFrame("loc", 2), hideTarget(), useUp()}},
      {.item = 14, .target = 4, .effects = {toFrame("door", 2), hideTarget(), useUp(), interstitial()}},
  });

  // Each lock names the item whose clue dropped its chain: lock 2 has the binoculars, item 1.
  releases({
      {2, when(open[2]), {1}},
      {3, when(open[3]), {2}},
      {4, when(open[4]), {5}},
      {5, when(open[5]), {10}},
  });
}

}  // namespace parlow
