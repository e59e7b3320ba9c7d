/*
 * Registers the items that open as panels and resets book, flower and casket on closing.
 */
#include "levels/level9/level9.h"

namespace parlow {

void level9::addPanels() {
  const auto turnBookBack = [this] {
    // Undoes the turn to frame 3, but leaves an unopened book alone.
    if (gap[2]) show("panel2.obj2", 2);
  };
  const auto closeBlossom = [this] {
    // gap[3] is set on frame 9, when growth is complete.
    if (!gap[3]) return;
    show("panel3.obj3", 9);
    strip.icon(3).gotoAndStop(6);
  };

  std::vector<Panel> table = {
      {.item = 1},
      {.item = 2, .closing = turnBookBack},
      {.item = 3, .closing = closeBlossom, .spentWhen = when(th[5])},
      {.item = 5},
      {.item = 9, .closing = [this] { closeCasket(); }, .spentWhen = when(th[14])},
      {.item = 10},
  };
  for (Panel& panel : table) panel.out = Point{-1045.2, 280.5};
  panels(std::move(table));
}

}  // namespace parlow
