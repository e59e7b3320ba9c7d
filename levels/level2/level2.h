#pragma once

#include "engine/room_engine.h"

namespace parlow {

// The sunny study. docs/rooms/level2.md tells its story.
//
// Items   1 maze box       2 picture card   3 sketchbook    4 gift box     5 pencil case   6 ball of yarn
//         7 paintbrush     8 ink            9 clover key    10 scissors    11-14 duck, frog, ladybird, snail
//         15 heart         16 star          17 moon         18 flower      19-21 fish, rocket, plane
//         22 suns, in two pieces
// Targets 1-3 pens         4 drawer lock    5 easel         6, 7 door      9 yarn          11-14 maze box
// open    1 pattern board  2 animal lock    4 sketchbook    5, 6 gift box  7 pencil case   8 toy's hatch
//         10 satchel       11 waste bin     13 maze box     17-20 mazes    22 slide puzzle
class level2 : public RoomEngine {
 public:
  level2();

 private:
  void addPages();
  void addPanels();
  void addUses();
  void addProps();

  void restoreRoom();
  void recordOrder(int item);
  void showOrderClue(const Clip& cupboard) const;
  bool toyTaken() const { return th[19] || th[20] || th[21]; }
  void restoreToys();
  void click_fun(Clip& toy);

  CountedItem suns{.item = 22, .pieces = 2, .field = "txt2"};
  Flags g;      // piece of item 22 taken
  Flags fl;     // this pen gave the flower
  int sp1 = 0;  // pens filled
};

}  // namespace parlow
