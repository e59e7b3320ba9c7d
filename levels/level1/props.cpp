/*
 * Sets up what the room's props do on each of their frames: which children are hit areas or
 * targets, what is offered, and where a frame leads. Nothing here runs a puzzle. The scripts
 * capture the level or its fields by reference and read the flags when they run, so a prop drawn
 * again shows the current state. A tap on an armed target ends in objhitfuns, whose effects move
 * the same props on to the frames described here.
 */
#include "levels/level1/level1.h"

namespace parlow {

using namespace toyroom;

namespace {

using Script = PropKind::Script;

// Frame 2 is open, and any of `shutters` shuts it; frame 3 is shut again, and `opener` opens it.
PropKind& opensAndShuts(PropKind& kind, Openable& state, const std::vector<std::string>& shutters,
                        const std::string& opener) {
  // The state is held by address and by reference, so it must outlive the kind; the callers pass
  // members of the level.
  for (const std::string& shutter : shutters) kind.hitArea(2, shutter, 3, &state.shutAgain);
  return kind.hitArea(3, opener, 2).on(2, [&state](Prop&) { state.shutAgain = false; });
}

// Shows its frame 2 for a moment.
void springsBack(PropKind& kind, double ms) {
  // Frame 3 is only passed through. The prop comes to rest on frame 1, from where the next tap can
  // show frame 2 again.
  kind.steps(2, 3, ms).on(3, [](Prop& prop) { prop.gotoAndStop(1); });
}

// A socket holds the picture of its item: unseen while it is empty, and no target once it is filled.
Script socket(std::string child, const bool& filled) {
  // The name is moved into the closure, but the flag stays a reference, so the caller must pass an
  // element that lives as long as the script.
  return [child = std::move(child), &filled](Prop& prop) {
    prop.child(child).setAlpha(filled ? 1 : 0);
    // A far view shows the picture but arms nothing.
    if (!filled && !prop.far()) prop.level().armTarget(prop.child(child));
  };
}

}  // namespace

void level1::addProps() {
  addFurniture();
  addMechanisms();

  springsBack(prop("wheel"), 100);
  springsBack(prop("resetKey"), 200);

  prop("purse")
      .on(1,
          [](Prop& purse) {
            purse.onPress([&purse] {
              // The listener sits on the whole purse, so it goes before frame 2 brings its own hit
              // area. Left on, it would still answer presses by sending the purse back to frame 2.
              purse.off(Signal::press);
              purse.gotoAndStop(2);
            });
          })
      .hitArea(2, "pobj1in", 3)
      .offers(3, {"coin1", "coin2", "coin3"});
  // The box itself is the target, not a child, so the effect of a use is handed the whole box and
  // can turn its frame.
  prop("heartBox").on(1, [this](Prop& box) { armTarget(box); }).steps(2, 3).offers(3, {"sobj7"});
}

void level1::addFurniture() {
  opensAndShuts(prop("cupboard"), cupboard, {"door1", "door2"}, "doorhit")
      .leadsTo(2, "bobj1", "page3", Signal::press)
      .dress(2, [this](Prop& bero) { bero.child("bobj1").setVisible(!t[kPurse]); });
  opensAndShuts(prop("cabinet"), cabinet, {"p7hit"}, "dooropn").offers(2, {"sobj3", "sobj4"});
  // These hit areas are named after the state the drawer is in, not after what a tap does:
  // p9opnhit lies on the open frame and shuts it.
  opensAndShuts(prop("elephantDrawer"), edoor, {"p9opnhit"}, "p9closehit").offers(2, {"sobj5"});
  opensAndShuts(prop("ringDrawer"), cdoor, {"p9opnhit1"}, "p9closehit1").offers(2, {"sobj11"});

  prop("starShelf").offers(2, {"star1", "star2"});
  prop("horse").offers(1, {"sobj6"});
  prop("elephant").target(1, "p8hit");
  // These children stand on frames 1 to 3, so a ring that is still in its niche stays there, armed.
  prop("colourCabinet").target(1, "p10hit").offers(1, {"sobj8", "sobj9", "sobj10"});
  prop("numberBoard")
      .dress(1, socket("one_mc", rpos[kNumberOne]))
      .dress(1, socket("two_mc", rpos[kNumberTwo]))
      .dress(1, socket("three_mc", rpos[kNumberThree]));

  prop("guitar")
      .dress(1, [this](Prop& kit) { showKeys(kit, guitar); })
      .offers(2, {"star3"})
      .on(2,
          [this](Prop& kit) {
            // Only frame 2 offers star3, so the way on waits until it is taken. The flag is read
            // at the press because the star can be taken while this frame shows.
            kit.child("kit_in_mc").onPress([this, &kit] {
              if (stars.taken[3]) kit.gotoAndStop(3);
            });
          })
      .sets(3, p12kitvar[3])
      .hitArea(3, "backhit", 4, &p12kitvar[4])
      .leadsTo(4, "inhit3", "page14", Signal::press);
}

void level1::addMechanisms() {
  // Frames 2, 4 and 6 show the yellow, the red and the green coin going in. Its row of lamps then lights.
  PropKind& machine = prop("coinMachine").steps(2, 3, 400).steps(4, 5, 300).steps(6, 7, 400);
  const Script showCoins = [this](Prop& prop) {
    // The rows must stand in the order of the coin slots, 1 to 3. With only slot 2 filled, rcoin2
    // shows and the three r lamps go to frame 2.
    int slot = 0;
    for (const auto& [row, coin] : {std::pair("y", "ycoin1"), {"r", "rcoin2"}, {"g", "rcoin3"}}) {
      const bool placed = coins.placed[++slot];
      prop.child(coin).setVisible(placed);
      for (int lamp = 1; lamp <= 3; ++lamp) prop.child(row, lamp).gotoAndStop(placed ? 2 : 1);
    }
  };
  // Coins go in in any order, so the frame tells only which went in last. Each frame therefore
  // draws all three from the flags.
  for (int frame = 1; frame <= 7; ++frame) machine.dress(frame, showCoins);
  for (int n = 1; n <= coins.total; ++n) machine.target(1, numbered("chit", n));

  prop("musicBox")
      .leadsTo(2, "p15in_hit", "page16", Signal::press)
      .dress(2,
             [this](Prop& box) {
               // Pictures only: the slots that take a battery belong to batteryHolder, so nothing
               // is armed here.
               for (int n = 1; n <= batteries.total; ++n) {
                 box.child("b", n).setAlpha(batteries.placed[n] ? 1 : 0);
               }
             })
      .hitArea(3, "p15in_hit1", 4, &p15var[4])
      .dress(4, [this](Prop& box) { showKeys(box, musicBox); })
      .on(4, [this](Prop&) { armMusicBox(); })
      .offers(9, {"star4"});

  PropKind& holder = prop("batteryHolder");
  // The names must match the stems given to addSlots, since a use is found by the name of its
  // target.
  for (int n = 1; n <= batteries.total; ++n) holder.dress(1, socket(numbered("b", n), batteries.placed[n]));
  PropKind& magicBox = prop("magicBox").offers(6, {"sobj14"});
  for (int n = 1; n <= stars.total; ++n) magicBox.dress(1, socket(numbered("s", n), stars.placed[n]));

  prop("lock").target(1, "keyhit");
  prop("door")
      .on(2,
          [this](Prop& door) {
            door.child("door_inhit").onPress([this, &door] {
              playSound("door");
              door.gotoAndStop(3);
            });
          })
      .on(3, [this](Prop&) { hide("prevbuton"); })
      .finale(3, 700);
}

}  // namespace parlow
