#pragma once

#include "engine/room_engine.h"

namespace parlow {

// The pony lover's farmhouse. docs/rooms/level4.md tells its story.
//
// Items   1 lunch tin      2 letter         3 sack           4 music box      5 basket         6 map
//         7 show card      8 mitten         9 egg            10 boot          11 diary         12 ball run
//         13 tall glass    14 pond box      15 water         16 ball          17 seeds         18 heart key
//         19 winder        20 horseshoe     21 duck          22 frog          23 turtle        26 hat
//         24 fizzy balls, in three pieces   25 carrots, in four pieces
// Targets 1 padlock        2 planter        3-6 ponies       7 door           8 music box      9-12 glass
//         13-17 lanes of the ball run
// open    1 lunch tin      2 letter         3 sack           4 map            5 show card      9 trophy
//         6-8 this tilt toy gave the card   10-13 fruit lifted                14-16 rosette locks
//         17 pond box      22 diary         18-21 books shelved               23 trunk
//         26-30 this lane gave the winder
class level4 : public RoomEngine {
 public:
  level4();

 private:
  // The third fizzy ball's clip is called thing26, like the hat's, so it is taken under this name.
  static constexpr const char* kThirdBall = "piece26";

  void addPages();
  void addPanels();
  void addUses();
  void addProps();
  void addTiltToys();
  void addBallRun();

  void restoreRoom();
  void showProgress();
  bool rosettesSolved() const { return open.all(14, 16); }
  bool poniesFed() const { return use.all(3, 6); }

  void armTable();
  void armBookshelf();
  void restoreBookshelf();
  Panel tiltPanel(int item);
  void updateHandler(const Acceleration& sample);
  void mirrorBallRun();

  CountedItem fizzyBalls{.item = 24, .pieces = 3, .field = "txt2"};
  CountedItem carrots{.item = 25, .pieces = 4, .field = "txt2"};
  Flags g;       // piece of item 24 taken
  Flags gg;      // piece of item 25 taken
  int kk1 = 0;   // tilt toys emptied
  int kk3 = 0;   // balls rolled
  int str1 = 0;  // the book that was tapped last
};

}  // namespace parlow
