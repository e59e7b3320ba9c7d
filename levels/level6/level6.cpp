/*
 * Names the two batteries with their flags, then registers pages, panels, uses and props.
 */
#include "levels/level6/level6.h"

namespace parlow {

level6::level6() : RoomEngine(6, Variant::late, 13, {523.75, 321.75}) {
  pieces(batteries, {{"battery10", &k[10]}, {"battery11", &k[11]}});
  addPages();
  addPanels();
  addUses();
  addProps();
}

}  // namespace parlow
