/*
 * Registers the room's pages, panels, uses, props and piano once, at construction.
 */
#include "levels/level3/level3.h"

namespace parlow {

level3::level3() : SecondRoomEngine(3, 23, {559.85, 325.65}, 21) {
  addPages();
  addPanels();
  addUses();
  addProps();
  addPiano();
}

}  // namespace parlow
