#pragma once

#include "engine/room_engine.h"

namespace parlow {

// The circus playroom. docs/rooms/level6.md tells its story.
//
// Items    1 popcorn           2 programme         3 top hat           4 heart key
//          5 light bulb        6 locomotive        7 elephant          8 poster
//          9 battery tin      10 two batteries    12 drumsticks       13 star key
// Targets  1 clown's bag       2 lamp              3 track             4 monkey
//          6 drum              7 door              8 maze
// open     1 ticket booth      2 magic chest       3 big wheel         4 elephant's wagon
// gap      0 curtain drawn     1 train has run   2-6 hat's tricks seen
//          7 tin opened        8 monkey played     9 drum rolled      11 first battery in
//         12 hatch opened     13 programme read   15 lamp lit         21 poster unrolled
class level6 : public RoomEngine {
 public:
  level6();

 private:
  void addPages();
  void addPanels();
  void addUses();
  void addProps();

  void restoreRoom();
  void drawCurtain();

  CountedItem batteries{.item = 10, .pieces = 2, .field = "battery_txt"};
  Flags k;  // piece of item 10 taken
};

}  // namespace parlow
