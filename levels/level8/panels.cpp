/*
 * Registers the room's panel items: closing one brings its picture and icon in line with the
 * flags, and three are spent once the thing inside has been taken.
 */
#include "levels/level8/level8.h"

namespace parlow {

void level8::addPanels() {
  panels({
      {.item = 1},
      {.item = 2, .closing = iconAndContentShow(2, {{gap[6], 5}}), .spentWhen = when(th[3])},
      {.item = 4,
       .closing = iconAndContentShow(4, {{gap[3], 2}, {gap[4], 3}, {gap[5], 4}, {gap[8], 5}, {gap[9], 6}}),
       .spentWhen = when(th[5])},
      {.item = 6,
       .in = Point{525.7, 353.2},
       .closing = iconAndContentShow(6, {{gap[7], 1}, {open[3], 2}}),
       .spentWhen = when(th[7])},
      {.item = 9, .closing = [this] { closeTugboat(); }},
  });
}

}  // namespace parlow
