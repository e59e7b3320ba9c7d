/*
 * Gathers one RoomGuide from each room's guide() into a single list, so a caller can run the same
 * steps over the rooms without naming them.
 */
#include "tests/rooms/guides.h"

#include "tests/rooms/level1_guide.h"
#include "tests/rooms/level2_guide.h"
#include "tests/rooms/level3_guide.h"
#include "tests/rooms/level4_guide.h"
#include "tests/rooms/level5_guide.h"
#include "tests/rooms/level6_guide.h"
#include "tests/rooms/level7_guide.h"
#include "tests/rooms/level8_guide.h"
#include "tests/rooms/level9_guide.h"

namespace parlow {

const std::vector<RoomGuide>& roomGuides() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<RoomGuide> guides = {
      toyroom::guide(), study::guide(),   attic::guide(),     farmhouse::guide(), sweetShop::guide(),
      circus::guide(),  nursery::guide(), beach_hut::guide(), bedroom::guide(),
  };
  return guides;
}

}  // namespace parlow
