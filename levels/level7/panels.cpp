/*
 * Describes the item panels; the egg, purse and casket are spent once the thing inside, th[8],
 * th[14] or th[16], is taken.
 */
#include "levels/level7/level7.h"

namespace parlow {

void level7::addPanels() {
  panels({
      {.item = 2},
      {.item = 6, .in = Point{520.75, 321.65}},
      {.item = 7, .in = Point{498.5, 328.85}, .spentWhen = when(th[8])},
      {.item = 13, .spentWhen = when(th[14])},
      {.item = 15,
       .in = Point{523.2, 316.5},
       .closing = iconAndContentShow(15, {{gap[19], 3}, {gap[22], 4}}),
       .spentWhen = when(th[16])},
  });
}

}  // namespace parlow
