#include "levels/level7/level7.h"

namespace parlow {

void level7::addProps() {
  // In the room.
  prop("pillow").opener(1, "tg", 2, &gap[1]).offers(2, {"thing9"});
  prop("dresser").offers(2, {"thing2"});
  prop("vegetableBox").offers(2, {"thing3"});
  prop("tileChest").shuffles(2, 9).offers(3, {"thing4", "thing5"});
  prop("clockworkBee").blocks(3, 10).steps(3, 10).jumps(10, "zoom22");
  prop("bigBud").offers(12, {"thing10"});
  prop("jigsaw").offers(3, {"thing12", "thing15"});
  prop("gardenDoor").steps(3, 4).finale(4, 100);

  // The playhouse and what it holds.
  prop("playhouseLock").blocks(3, 5).steps(3, 5).jumps(5, "zoom11");
  prop("playhouse").leadsTo(7, "hhh", "zoom29").target(7, "hitstobj8").dress(7, [this](Prop& house) {
    house.child("hhh").setVisible(!open[4]);
    house.child("hitstobj8").setVisible(!use[8]);
    if (open[4]) house.show("lock1", 2);
    if (use[8]) house.show("doll", 4);
  });
  prop("treeSafe").offers(2, {"thing6"});
  prop("doll").blocks(2, 4).steps(2, 4).offers(4, {"thing13"}).on(4, [this](Prop&) { gap[3] = th[13]; });

  // The two games. The first cannot be left once it runs, and winning it powers the second.
  prop("dragonMachine")
      .hidesBackButton(2, 5)
      .on(2, [this](Prop& machine) { followDragonGame(machine); })
      .sets(5, gap[15])
      .on(5, [this](Prop&) { hide("powerOff"); });
  prop("fruitMachine").offers(5, {"thing7"});

  // In the panels. What has one opener shows itself open on its icon too.
  prop("gardenMap").opener(1, "rrpo", 2, &gap[6]).turnsIcon(2, 2);
  prop("countingBook").opener(1, "rrp1", 2, &gap[8]).turnsIcon(2, 6);
  prop("prizeEgg").opener(1, "vvv", 2, &gap[2]).turnsIcon(2, 7).offers(2, {"thing8"});
  prop("purse").opener(1, "bx", 2, &gap[23]).turnsIcon(2, 13).offers(2, {"thing14"});
  prop("casket").target(1, "hitstobj9").sets(3, gap[19]).opener(3, "clk", 4, &gap[22]).offers(4, {"thing16"});
}

// The machine lights a star for each pass, and shows a hit for longer than the game pauses. While the bee
// keeps clear of the lanes that will burn, it glows, the hand that shows the way rests, and the star that
// the pass will light waits at its place.
void level7::followDragonGame(Prop& machine) {
  Clip& stars = machine.child("stars");
  stars.listen(Signal::frame, "count", [this, &stars] { stars.gotoAndStop(counter(cnt1) + 1); });
  Clip& ouch = machine.child("ouch");
  ouch.script(ouch.length(), [&ouch] { ouch.stop(); });
  machine.child("ff.brick").script(2, [&ouch] { ouch.gotoAndPlay(2); });

  Clip& game = machine.child("ff");
  Clip& nextStar = machine.child("nextStar");
  nextStar.listen(Signal::frame, "safe", [this, &game, &nextStar] {
    const bool safe = beeIsClear(game);
    nextStar.gotoAndStop(safe ? counter(cnt1) + 2 : 1);
    if (Clip* glow = game.find("brick.safe")) glow->setVisible(safe);
    for (const char* hint : {"fire1.ring", "fire1.hand", "fire2.ring", "fire2.hand"}) {
      if (Clip* shown = game.find(hint)) shown->setVisible(!safe);
    }
  });
}

bool level7::beeIsClear(const Clip& game) {
  const Clip& bee = game.child("brick");
  bool burning = false;
  for (const char* lane : {"fire1.lane", "fire2.lane"}) {
    const Clip* shown = game.find(lane);
    if (shown == nullptr) continue;
    if (bee.hitTest(*shown)) return false;
    burning = true;
  }
  return burning && bee.frame() == 1;
}

// A fruit that starts to fall again after it has landed was missed: it bumps onto the ground and rolls away.
void level7::followFruitGame(Clip& game) {
  for (int fruit = 5; fruit <= 8; ++fruit) {
    Clip& falling = game.child("c", fruit);
    Clip& bump = falling.child("bump");
    bump.script(bump.length(), [&bump] { bump.stop(); });
    auto landed = std::make_shared<bool>(false);
    falling.script(falling.length(), [landed] { *landed = true; });
    falling.script(2, [landed, &bump] {
      if (std::exchange(*landed, false)) bump.gotoAndPlay(2);
    });
  }
}

}  // namespace parlow
