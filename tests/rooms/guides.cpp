#include "tests/rooms/guides.h"

#include "tests/rooms/level1_guide.h"
#include "tests/rooms/level2_guide.h"

namespace parlow {

const std::vector<RoomGuide>& roomGuides() {
  static const std::vector<RoomGuide> guides = {
      toyroom::guide(),
      study::guide(),
  };
  return guides;
}

}  // namespace parlow
