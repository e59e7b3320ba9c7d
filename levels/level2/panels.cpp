/*
 * Describes the panel of each item that can be looked at closely: the icon frame that matches its
 * state on closing, and when the item is spent.
 */
#include "levels/level2/level2.h"

namespace parlow {

void level2::addPanels() {
  // The pairs follow the order in which states are reached. The three toys can share open[8] and
  // th[16] because only one of them is ever won.
  panels({
      {.item = 1,
       .closing =
           iconShows(1, "obj1", {{open[13], 2}, {open[17], 3}, {open[18], 4}, {open[19], 5}, {open[20], 6}}),
       .spentWhen = when(g[23])},
      {.item = 2},
      {.item = 3, .closing = iconShows(3, "obj3", {{open[4], 2}})},
      {.item = 4, .closing = iconShows(4, "obj4", {{open[5], 2}, {open[6], 5}}), .spentWhen = when(th[3])},
      {.item = 5, .closing = iconShows(5, "obj5", {{open[7], 2}}), .spentWhen = when(th[8])},
      {.item = 6, .closing = iconShows(6, "obj6", {{use[9], 3}}), .spentWhen = when(th[4])},
      {.item = 19,
       .number = 7,
       .out = Point{524.1, 1500},
       .closing = iconShows(19, "", {{open[8], 2}}),
       .spentWhen = when(th[16])},
      {.item = 20, .number = 8, .closing = iconShows(20, "", {{open[8], 2}}), .spentWhen = when(th[16])},
      {.item = 21, .number = 9, .closing = iconShows(21, "", {{open[8], 2}}), .spentWhen = when(th[16])},
  });
}

}  // namespace parlow
