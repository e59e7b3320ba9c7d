#include "levels/level6/level6.h"

namespace parlow {

void level6::addProps() {
  const auto unblock = [this](Prop&) { block(false); };

  // In the room.
  prop("booth").offers(3, {"thing3"});
  prop("magicChest").offers(2, {"thing4"});
  // The bag is a hotspot of the room view, and those wear no magnifying glass.
  prop("curtain").on(2, [this](Prop& curtain) { armCloseUp(curtain.child("bag"), "zoom9"); });
  prop("clownBag").target(1, "hitstobj1").offers(3, {"thing5"});
  prop("lamp").steps(3, 4).on(4, unblock).sets(4, gap[15]).leadsTo(4, "ppv", "zoom25");
  prop("bigWheel").offers(2, {"thing6"});
  prop("platform").jumps(2, "zoom14");
  prop("railway")
      .blocks(3, 49)
      .on(49, [](Prop& railway) { railway.stop(); })
      .sets(49, gap[1])
      .offers(49, {"thing7"});
  prop("mazeBoard").target(1, "hitstobj8");
  prop("wagon").offers(2, {"thing9"});
  prop("monkey")
      .opener(1, "re", 2)
      .target(2, "hitstobj4")
      .sets(2, gap[12])
      .target(3, "hitstobj4")
      .sets(3, gap[11])
      .blocks(4, 15)
      .steps(4, 6)
      .steps(6, 15, 100)
      .sets(15, gap[8])
      .offers(15, {"thing12"});
  prop("bigDrum").blocks(3, 5).steps(3, 5).sets(5, gap[9]).offers(5, {"thing13"});
  prop("door")
      .steps(3, 5)
      .on(5, unblock)
      .jumps(5, "zoom22")
      .on(6, [this](Prop&) { show("panel_stop_mc"); })
      .finale(6, 100);

  // In the panels.
  prop("popcorn").offers(1, {"thing2"});
  prop("programme").opener(1, "rrp", 2).turnsIcon(2, 2).sets(2, gap[13]);
  prop("poster").opener(1, "rrpo", 2).turnsIcon(2, 8).sets(2, gap[21]);
  prop("tin").opener(1, "pom", 2).sets(2, gap[7]).offers(2, {"battery10", "battery11"});

  // The hat is empty on frame 1, and then goes round its four animals.
  PropKind& hat = prop("hatTrick").opener(1, "cer", 2).sets(1, gap[2]);
  for (int frame = 2; frame <= 5; ++frame) {
    hat.opener(frame, numbered("rrp", frame - 1), frame < 5 ? frame + 1 : 2).sets(frame, gap[frame + 1]);
  }
}

}  // namespace parlow
