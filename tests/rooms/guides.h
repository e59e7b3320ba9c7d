#pragma once

#include "tests/support/player.h"

namespace parlow {

// What the tests and tools know of one room.
struct RoomGuide {
  int level;
  // From the room view to the way out, with every answer spelled as its clue shows it.
  void (*walkthrough)(Player&);
  // Enters the answer of a puzzle in reach that enterAnswer() does not know. Whether there was one.
  bool (*answer)(Player&) = nullptr;
  // Controls that would end the play, which the restless player leaves alone.
  std::vector<std::string> avoids;
};

const std::vector<RoomGuide>& roomGuides();

}  // namespace parlow
