/*
 * Builds the room on construction, registering the casket's props and uses last.
 */
#include "levels/level9/level9.h"

namespace parlow {

level9::level9() : RoomEngine(9, Variant::last, 14, {494.65, 307.15}) {
  addPages();
  addPanels();
  addUses();
  addProps();
  addCasketProps();
  addCasketUses();
}

}  // namespace parlow
