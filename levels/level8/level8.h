#pragma once

#include "engine/room_engine.h"

namespace parlow {

// The beach hut. docs/rooms/level8.md tells its story.
//
// Items    1 poster         2 clam           3 pearl          4 casket         5 bubble mix
//          6 octopus case   7 net            8 loose tile     9 tugboat        10 cog
//          11 funnel        12 lifebuoy      13 anchor        14 wind-up key   15 ship's wheel
// Targets  1 casket         2 fish tank      3 tile picture   4 bubble whale   5 robot
//          6-8 tugboat      9 camper         10 winch
// open     1 sea chest      2 cupboard       3 octopus case   5 tile picture   6 locker
// gap      0 poster fallen           1 helicopter landed       2 poster read
//          3 pearl set               4 second penguin out      5 first penguin out
//          6 clam open               7 case untied             8 third penguin out
//          9 last penguin opened     10 whale filled           11 whale cranked
//          13 door open              14 flags hoisted          15 whale cranked again
//          16 tugboat complete       17 robot awake            18 robot open
class level8 : public RoomEngine {
 public:
  level8();

 private:
  void addPages();
  void addPanels();
  void addUses();
  void addProps();
  void addTeddy();
  void addTugboat();

  void restoreRoom();
  // Shows the parts that were fitted, on the tugboat in the panel or on its icon.
  void showParts(const Clip& tugboat) const;
  void closeTugboat();
};

}  // namespace parlow
