#pragma once

#include "engine2/second_room_engine.h"

namespace parlow {

// The sweet shop. docs/rooms/level5.md tells its story.
//
// Items  1 gumball machine   2 shovel            3 bowl              4 paper bag         5 teacup
//        6-8 tins            9 bucket            10 hammer           11 cupcake          12 parcel
//        13 scissors         14-16 candies       17 three hands      18 till             19 lunch box
//        20 gramophone       22 strawberry       23 heart key        24 recipe book      25 coin
//        26 paper            27 record           28 doughnut         29 pillow           30 lollipop key
//        31 chocolate egg    32 crank
// a      1 bucket dug up                    2 parcel open                      3-5 candy with the strawberry
//        6-8 tin with the key               9, 10 heart drawer unlocked, open  11 book open
//        12 paper dispensed                 13 paper read                      14, 15 till open, solved
//        16 tune played                     17 music box open                  18-23 nested boxes open
//        24 lunch box open                  25 moon drawer open                26 shutter up
//        27 door unlocked                   28 pillow open                     29-31 tin shaken
//        32-34 its lid is off               43 egg cracked                     44 egg unwrapped
// b      1 shovel used                      2 parcel cut                       3 heart key used
//        4 coin put in                      5 record put on                    7-9 hand placed
//        10 all three are                   11 crank fitted                    13 lollipop key used
//        14 pillow cut                      15 hammer used
class level5 : public SecondRoomEngine {
 public:
  level5();

 private:
  void addPages();
  void addPanels();
  void addUses();
  void addConsumes();
  void addRoomProps();
  void addPanelProps();
  void addCandy(int candy);
  void addTin(int tin, const std::string& hitArea);
  Clip& tinContent(int tin) const;
  void showShelves();
  void feelMovement(int tin);
  void stopFeeling(int tin);

  void backfun() override;
  void takeCandy(int candy);
  void recordOrder(int item);
  void restoreRoom();
  void restoreHandCover();
  void rewindCandies();
  void showCandiesOnIcon();
  void frfun();
  void freefun();

  CountedItem candies{.item = 14, .pieces = 3, .field = "stxt1"};
  CountedItem hands{.item = 17, .pieces = 3, .field = "txt"};
  Flags bt;                  // hand taken
  int counta = 0;            // candies unwrapped
  int kk1 = 0;               // tins emptied
  StirDetector stir_{0.15};  // g between two samples; felt while a tin's panel is open
};

}  // namespace parlow
