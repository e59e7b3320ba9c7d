/*
 * Describes the item panels; the battery tin is spent only when k[10] and k[11] show both
 * batteries taken, and the hat's icon follows the last trick seen.
 */
#include "levels/level6/level6.h"

namespace parlow {

void level6::addPanels() {
  panels({
      {.item = 1, .spentWhen = when(th[2])},
      {.item = 2, .in = Point{504.75, 322.1}},
      {.item = 3,
       .in = Point{520.75, 321.65},
       .closing = iconAndContentShow(3, {{gap[2], 1}, {gap[3], 2}, {gap[4], 3}, {gap[5], 4}, {gap[6], 5}})},
      {.item = 8, .in = Point{523.2, 316.5}},
      {.item = 9,
       .in = Point{528.25, 312.45},
       .closing = [this] { strip.icon(9).gotoAndStop(2); },
       .spentWhen = when(k[10], k[11])},
  });
}

}  // namespace parlow
