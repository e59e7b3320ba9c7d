#include "levels/level3/level3.h"

namespace parlow {
namespace {

constexpr int kSack = 3;           // the sack's item number
constexpr int kSackEmptied = 6;    // the frame that offers the truck
constexpr int kRockerFrames = 14;  // the last, where the rocker rests upright

}  // namespace

void level3::addProps() {
  constexpr int kNext = PropKind::kNext;
  // A hit area that stays: each press shows the next frame.
  const auto stepsOnPress = [](const char* area) {
    return [area](Prop& content) { content.child(area).onPress([&content] { content.nextFrame(); }); };
  };

  // In the room.
  prop("blockChest")
      .dress(1,
             [](Prop& chest) {
               int place = 0;
               for (const int block : {1, 2, 3, 4, 5, 6, 7, 9, 10, 8}) {
                 chest.child("rg", ++place).gotoAndStop(block);
               }
             })
      .blocks(4, 5)
      .steps(4, 5)
      .sets(5, a[29])
      .offers(5, {"stobj5", "stobj6"});
  prop("drawer").hitArea(2, "mg_hit", 3).sets(3, a[30]).offers(3, {"stobj18", "stobj17"});
  prop("train").offers(2, {"stobj19"});
  prop("dollsHouse").offers(2, {"stobj4"});
  prop("cupboard").offers(2, {"stobj14", "stobj13"});
  prop("windowLock").jumps(2, "z19", 400);
  prop("window").hitArea(2, "door_hit1", 3).sets(3, a[28]).hitArea(3, "door_hit2", 4).finale(4, 200);

  // In the panels.
  prop("doll").hitArea(1, "doll_hit", 2).sets(2, a[5]).hitArea(2, "doll_hit1", 3);
  prop("egg").hitArea(1, "box_hit", 2).sets(2, a[11]).offers(2, {"stobj11"});
  prop("sack")
      .on(1, stepsOnPress("bag_hit"))
      .sets(2, a[7])
      .on(2,
          [this](Prop& sack) {
            shakefun(sack, kSackEmptied);
            rockWhenStirred(sack);
          })
      .sets(kSackEmptied, a[8])
      .offers(kSackEmptied, {"stobj9"});
  prop("rocker").on(kRockerFrames, [](Prop& rocker) { rocker.stop(); });
  prop("potPanel").offers(1, {"stobj2"});
  prop("letter").hitArea(1, "paper_hit", kNext).sets(2, a[10]);
  prop("caterpillarPanel").target(1, "fix_hit");
  prop("caterpillar").sets(7, a[20]).on(7, [this](Prop&) { restorePiano(); });
  prop("scroll").hitArea(1, "paper1_hit", kNext).sets(2, a[22]);
  prop("tin").hitArea(1, "tr_hit", kNext).sets(2, a[13]).offers(2, {"stobj23"});
  prop("henPanel").target(1, "bag1_hit");
  prop("hen").steps(2, 6, 200).sets(6, a[25]).offers(6, {"stobj1"});
  prop("mat").hitArea(1, "mat_hit", kNext).sets(2, a[23]).on(2, stepsOnPress("mat_hit1"));
  prop("truck").hitArea(1, "tr1_hit", kNext).sets(2, a[9]).offers(2, {"stobj7"});
}

// Each sample is compared with the one before: a device that moves, however gently, rocks the sack for as
// long as it can still be shaken open. Only the shake detector decides what counts as a shake.
void level3::rockWhenStirred(Prop& sack) {
  sack.listen(Signal::acceleration, "stir", [this, &sack](const Event& event) {
    const bool stirred = stir_.feed(event.acceleration);
    if (sack.frame() >= kSackEmptied) return sack.unlisten(Signal::acceleration, "stir");
    Clip& rocker = *sack.parent();  // the unnamed clip that holds the sack in its panel
    if (stirred && examined() == kSack && !rocker.playing()) rocker.gotoAndPlay(1);
  });
}

}  // namespace parlow
