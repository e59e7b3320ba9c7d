/*
 * Lists the item panels with what happens at their closing and the flag that ends the item's use.
 * Closing brings the icon, and for puzzles and clues also the room's lamps and gable, up to date
 * with flags set meanwhile.
 */
#include "levels/level4/level4.h"

namespace parlow {

void level4::addPanels() {
  // An unsolved puzzle is shut away, and starts afresh at the next opening.
  const auto shutPuzzle = [this](int item, const std::string& holder, const bool& solved) -> Action {
    // The mirror is built once, here, and run at each closing. The flag is held by reference, so
    // it must outlive the panel.
    return [this, holder, &solved, mirror = iconShows(item, numbered("obj", item), {{solved, 2}})] {
      // A diary left unsolved at frame 2 goes back to 1; a solved one goes to 3, where its carrot
      // is offered.
      show(holder, solved ? 3 : 1);
      mirror();
      showProgress();
    };
  };
  // A clue that was read shows in its icon, and lights its lock's lamp.
  const auto shutClue = [this](int item, const bool& read) -> Action {
    return [this, mirror = iconShows(item, numbered("obj", item), {{read, 2}})] {
      mirror();
      showProgress();
    };
  };

  // Items 6 and 7 have no spentWhen, as the releases in addUses() let them go.
  panels({
      {.item = 1, .closing = iconShows(1, "obj1", {{open[1], 2}}), .spentWhen = when(th[15])},
      {.item = 2, .closing = iconShows(2, "obj2", {{open[2], 2}}), .spentWhen = when(th[6])},
      {.item = 3, .closing = iconShows(3, "obj3", {{open[3], 2}}), .spentWhen = when(th[16])},
      {.item = 4, .closing = iconShows(4, "obj4", {{use[8], 5}}), .spentWhen = when(th[20])},
      {.item = 5, .spentWhen = when(th[1])},
      {.item = 6, .closing = shutClue(6, open[4])},
      {.item = 7, .closing = shutClue(7, open[5])},
      tiltPanel(8),
      tiltPanel(9),
      tiltPanel(10),
      {.item = 11, .closing = shutPuzzle(11, "panel11_mc.book", open[22]), .spentWhen = when(gg[28])},
      {.item = 12, .closing = [this] { mirrorBallRun(); }, .spentWhen = when(th[19])},
      {.item = 13,
       .closing =
           iconShows(13, "obj13",
                     {{use[9], 4}, {use[10], 11}, {th[21], 12}, {use[11], 18}, {th[22], 19}, {use[12], 25}}),
       .spentWhen = when(th[23])},
      {.item = 14, .closing = shutPuzzle(14, "panel14_mc.box", open[17]), .spentWhen = when(th[2])},
      {.item = 26, .number = 15, .spentWhen = when(th[18])},
  });
}

}  // namespace parlow
