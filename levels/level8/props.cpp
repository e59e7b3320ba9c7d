#include "levels/level8/level8.h"

namespace parlow {

void level8::addProps() {
  // In the room.
  prop("seaChest").offers(2, {"thing2"});
  prop("cupboard").offers(2, {"thing6"});
  prop("locker").offers(2, {"thing14"});
  prop("fishTank").offers(3, {"thing8", "thing10"});
  prop("tilePicture").shuffles(2, 16).offers(3, {"thing9"});
  prop("bubbleWhale").sets(3, gap[10]).opener(3, "wood", 4, &gap[11]).opener(4, "wood1", 5, &gap[15]);
  prop("robot").sets(2, gap[17]).opener(2, "ttt", 3, &gap[18]).offers(3, {"thing11", "thing12", "thing13"});
  prop("car").jumps(2, "bg1");
  // The winch is in plain sight beside the door, so it works on that page as in the room view.
  prop("winch")
      .target(2, "hitstobj10")
      .opener(3, "ee", 4)
      .blocks(4, 6)
      .steps(4, 6, 600)
      .sets(6, gap[13])
      .on(6, [this](Prop& winch) { winch.step(600, [this] { reveal("zoom23"); }); });
  prop("doorway").finale(2, 100);

  // In the panels.
  prop("poster").opener(1, "fib", 2, &gap[2]).turnsIcon(2, 1).on(2, [this](Prop&) { hide("numpuz.flaps"); });
  prop("clam").opener(1, "lol", 2).blocks(2, 5).steps(2, 5).sets(5, gap[6]).offers(5, {"thing3"});
  prop("casket")
      .target(1, "hitstobj1")
      .sets(2, gap[3])
      .opener(2, "pp", 4, &gap[5])
      .opener(4, "cbb1", 3, &gap[4])
      .opener(3, "cbb", 5, &gap[8])
      .opener(5, "nn", 6, &gap[9])
      .offers(6, {"thing5"});
  prop("octopusCase").opener(1, "box", 3, &gap[7]).opener(3, "box1", 4).offers(2, {"thing7"}).turnsIcon(2, 6);
}

}  // namespace parlow
