/*
 * Builds the room by running its six registration steps on construction.
 */
#include "levels/level8/level8.h"

namespace parlow {

level8::level8() : RoomEngine(8, Variant::late, 15, {507.6, 319.35}) {
  addPages();
  addPanels();
  addUses();
  addProps();
  addTeddy();
  addTugboat();
}

}  // namespace parlow
