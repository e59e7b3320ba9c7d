#pragma once

#include "engine/room_engine.h"

namespace parlow {

// The bedroom under the stars, the last room. docs/rooms/level9.md tells its story.
//
// Items   1 binoculars      2 story book      3 moonflower      4 watering can    5 scroll
//         6 nightcap        7, 11-13 stars    8 heart key       9 star casket     10 letter       14 moon
// Targets 1 moonflower      2 teddy           3 castle gate     4 door            5-8 the casket's lamps
// open    1 picture board   2 digit lock      3 letter lock     4 sky cabinet     5 moon lock
// gap     0 binoculars used 1 scroll unrolled 2 book opened     3 flower grown    4 doll opened
//         5 pillow lifted   6 letter opened   7 casket shut     8 casket opened   9 its dome lifted
class level9 : public RoomEngine {
 public:
  level9();

 private:
  void addPages();
  void addPanels();
  void addUses();
  void addProps();

  void restoreRoom();
  // A lock is chained for as long as it waits for its clue to be seen.
  void dropChains();

  // The star casket, in casket.cpp.
  void addCasketProps();
  void addCasketUses();
  void closeCasket();
  void lightLamps(const Clip& casket) const;
  bool allLampsLit() const;
};

}  // namespace parlow
