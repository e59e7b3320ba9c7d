#pragma once

#include "engine/room_engine.h"

namespace parlow {

// The garden nursery. docs/rooms/level7.md tells its story.
//
// Items   2 garden map      3 leaf tile       5 tulip key       6 counting book   7 prize egg
//         9 winding key     12 baby bottle    13 purse          14 ladybird       15 casket
//         16 butterfly      11, 10, 8, 4 jigsaw pieces, in the order of their targets; there is no item 1
// Targets 1 tile board      2 playhouse       3 bee             4-7 jigsaw        8 doll
//         9 casket          10 garden door
// open    1 flower lock     2 vegetable lock  3 tile board      4 tree lock       5 caterpillar lock
//         21-24 fruit caught
// gap     1 pillow lifted   2 egg opened      3 purse taken     5, 7 flowers seen 6 map unfolded
//         8 book opened     15 fruit game on  19 casket undone  21 dragon beaten  22 casket opened
//         23 purse opened   30 tree picture seen
class level7 : public RoomEngine {
 public:
  level7();

 private:
  void addPages();
  void addPanels();
  void addUses();
  void addProps();

  void restoreRoom();
  void showJigsawPieces(Clip& jigsaw);
  void followDragonGame(Prop& machine);
  // Out of every lane that is about to burn, and not hit.
  static bool beeIsClear(const Clip& game);
  // Shows each fruit that the basket missed bumping onto the ground.
  static void followFruitGame(Clip& game);
  bool jigsawWhole() const { return use.all(4, 7); }
  bool fruitCaught() const { return open.all(21, 24) && gap[15]; }
};

}  // namespace parlow
