#include "tests/rooms/guides.h"

#include "tests/rooms/level2_guide.h"
#include "tests/rooms/level9_guide.h"

namespace parlow {

const std::vector<RoomGuide>& roomGuides() {
  static const std::vector<RoomGuide> guides = {
      study::guide(),
      bedroom::guide(),
  };
  return guides;
}

}  // namespace parlow
