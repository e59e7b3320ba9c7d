/*
 * Registers the room's item panels, tying an item's close-up to the flags its icon mirrors and,
 * for three of them, to an action at opening.
 */
#include "levels/level3/level3.h"

namespace parlow {

void level3::addPanels() {
  // At the close the icon mirrors what was left in the panel, and an emptied container is used up.
  const auto panel = [this](int number, int item, std::vector<FlagFrame> icon, Action opening = {}) -> Panel {
    return {.item = item,
            .number = number,
            .opening = std::move(opening),
            .closing = [this, mirror = iconShows(item, "", std::move(icon))] {
              mirror();
              moveinventory();
            }};
  };
  // The flag is held by reference, so it is read at the opening, not when the table is built. Once
  // a[5] is set, panel 1 reopens at frame 2, even if its content was left at a later frame.
  const auto backToClue = [this](const char* content, const bool& seen) -> Action {
    return [this, content, &seen] {
      if (seen) show(content, 2);
    };
  };

  panels({
      panel(1, 21, {{a[5], 2}}, backToClue("panel1.obj21", a[5])),
      panel(2, 1, {{a[11], 6}}),
      panel(3, 3, {{a[7], 2}, {a[8], 6}}),
      panel(4, 4, {}),
      panel(5, 7, {{a[10], 2}}),
      panel(6, 8, {{b[3], 2}, {b[4], 3}, {b[5], 4}, {b[6], 5}, {b[7], 6}, {b[8], 7}}),
      panel(7, 10, {{a[22], 2}}),
      panel(8, 12, {{a[21], 7}}, [this] { resetBall(); }),
      panel(9, 19, {{a[13], 2}}),
      panel(10, 20, {{b[1], 6}}),
      panel(11, 22, {{a[23], 2}}, backToClue("panel11.obj22", a[23])),
      panel(12, 9, {{a[9], 2}}),
  });
}

}  // namespace parlow
