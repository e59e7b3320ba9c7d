/*
 * Holds the table of which item works on which target, and applies it. An armed target calls
 * objhitfuns, which runs the effect of the first row that matches the selected item, the target's
 * name and the row's condition. Effects change the picture at once and leave the reveal of another
 * page, or the flag of a finished set, to a short delay.
 */
#include "levels/level1/level1.h"

namespace parlow {

using namespace toyroom;

void level1::addUses() {
  const auto ringOn = [this](Item ring, int frame) {
    // The frame fixes the order of the rings: the large one fits on frame 1 and shows 2, the
    // middle one on 2 shows 3, the small one on 3 shows 4. Out of turn, no row matches.
    return Use{"p10hit", ring, [this, frame] { return child("p10_mc").frame() == frame; },
               [this, ring, frame](Clip&) {
                 release(ring);
                 show("p10_mc", frame + 1);
                 if (ring != kSmallRing) return;
                 later(400, [this] {
                   cdoor.unlocked = true;
                   reveal("page9");
                   shell().interAdFun();
                 });
                 shell().interAdFun();
               }};
  };
  const auto numberIn = [this](const char* name, Item number) {
    return Use{name, number, {}, [this, number](Clip& socket) {
                 socket.setAlpha(1);
                 release(number);
                 // Tested after release, so that the number just placed counts too.
                 if (!rpos[kNumberOne] || !rpos[kNumberTwo] || !rpos[kNumberThree]) return;
                 later(200, [this] {
                   numsetvar = true;
                   reveal("page12");
                   shell().interAdFun();
                 });
               }};
  };
  const auto ballOnTrunk = [this](Clip&) {
    show("p8_mc", 2);
    release(kBall);
    edoor.unlocked = true;
    later(400, [this] { reveal("page9"); });
  };
  const auto keyInBox = [this](Clip& box) {
    // The box is its own target, so its press must go once the key is in.
    box.off(Signal::press);
    box.gotoAndStop(2);
    release(kHeartKey);
  };
  const auto keyInDoor = [this](Clip&) {
    show("p18_mc", 2);
    release(kMoonKey);
    keysetvar = true;
    later(300, [this] { reveal("mpage2"); });
  };

  // This assignment replaces the whole table, so the addSlots calls, which append to it, have to
  // follow.
  uses_ = {
      {"p8hit", kBall, {}, ballOnTrunk},
      {"pobj2", kHeartKey, {}, keyInBox},
      {"keyhit", kMoonKey, {}, keyInDoor},
      ringOn(kLargeRing, 1),
      ringOn(kMiddleRing, 2),
      ringOn(kSmallRing, 3),
      numberIn("one_mc", kNumberOne),
      numberIn("two_mc", kNumberTwo),
      numberIn("three_mc", kNumberThree),
  };

  addSlots(coins, "chit", [this](Clip& slot) {
    // Slots 1, 2 and 3 show frames 2, 4 and 6, from which the machine steps on by itself.
    show("color_mc", 2 * slot.number());
    if (coins.allPlaced()) release(kCoins);
  });
  // The results are flags, so they are reached whichever page shows by then.
  const auto poweredBy = [this](Pieces& pieces, bool& result) {
    return [this, &pieces, &result](Clip& slot) {
      slot.setAlpha(1);
      if (!pieces.allPlaced()) return;
      // The references outlast the delay because both belong to the level.
      later(100, [this, &pieces, &result] {
        result = true;
        release(pieces.item);
        restoreRoom();
      });
    };
  };
  addSlots(batteries, "b", poweredBy(batteries, musicsetvar));
  addSlots(stars, "s", poweredBy(stars, p17var6));
}

// A row for each slot of a counted item.
void level1::addSlots(Pieces& pieces, std::string_view stem, const std::function<void(Clip&)>& placed) {
  for (int n = 1; n <= pieces.total; ++n) {
    uses_.push_back({numbered(stem, n), pieces.item,
                     [&pieces, n] { return pieces.allFound() && !pieces.placed[n]; },
                     [this, &pieces, n, placed](Clip& slot) {
                       // Marked before the callback, which asks allPlaced; the last piece would
                       // otherwise go unnoticed.
                       pieces.placed[n] = true;
                       countPieces(pieces, -1);
                       placed(slot);
                     }});
  }
}

void level1::armTarget(Clip& target) {
  target.onPress([this, &target] { objhitfuns(target); });
}

// Every try ends the selection, whether the item fitted or not.
void level1::objhitfuns(Clip& target) {
  const auto row = std::find_if(uses_.begin(), uses_.end(), [&](const Use& each) {
    // A row written with {} has no condition to call, so that is tested first.
    return each.item == dumobj && each.target == target.name() && (!each.needs || each.needs());
  });
  if (row != uses_.end()) row->effect(target);
  select(0);
}

}  // namespace parlow
