#include "levels/level4/level4.h"

namespace parlow {

void level4::addProps() {
  // In the room.
  prop("trophy").opener(1, "zs9", 2, &open[9]).offers(2, {"thing17"});
  prop("rosetteCupboard").offers(2, {"thing5"}).dress(1, [this](Prop& cupboard) {
    for (int n = 1; n <= 3; ++n) cupboard.child("p", n).gotoAndStop(open[13 + n] ? 2 : 1);
  });
  prop("lowCupboard").offers(5, {"thing3", "thing4"});
  prop("padlock").target(1, "hitstobj1").steps(2, 4).jumps(4, "zoom5");
  prop("hayloft").offers(2, {"thing12"});
  prop("trunk").offers(2, {"thing26"});
  prop("planter").blocks(2, 9).steps(2, 9).offers(9, {"thinn27"}).on(9, [this](Prop& planter) {
    // This carrot can be pulled in the room view, in sight of the gable that counts it.
    planter.child("thinn27").listen(Signal::press, "gable", [this] { showProgress(); });
  });
  prop("door").target(1, "hitstobj7").opener(2, "zs99", PropKind::kNext).jumps(8, "zoom24");

  PropKind& bowl = prop("fruitBowl").opener(1, "zs11", PropKind::kNext).offers(5, {"thinn26"});
  for (int frame = 1; frame <= 4; ++frame) {
    bowl.sets(frame + 1, open[9 + frame]).on(frame, [frame](Prop& live) {
      live.child("sign").setVisible(true);  // on the fruit that comes next, and only in the close-up
      live.child("sign").gotoAndStop(frame);
    });
  }

  for (int n = 1; n <= 4; ++n) {
    prop(numbered("pony", n)).target(1, numbered("hitstobj", 2 + n)).steps(2, 3).on(3, [this](Prop& pony) {
      pony.step(PropKind::kStepMs, [this] {
        if (poniesFed()) gotoAndStop("zoom20");
      });
    });
  }

  // In the panels.
  prop("lunchTin").opener(1, "zs1", 2, &open[1]).offers(2, {"thing15"});
  prop("letter").opener(1, "zs2", 2, &open[2]).offers(2, {"thing6"});
  prop("sack").opener(1, "zs3", 2, &open[3]).offers(2, {"thing16"});
  prop("musicBoxPanel").target(1, "hitstobj8");
  prop("musicBox").steps(2, 5).offers(5, {"thing20"});
  prop("basketPanel").offers(1, {"thing1"});
  prop("map").opener(1, "zs4", 2, &open[4]);
  prop("showCard").opener(1, "zs5", 2, &open[5]);
  prop("diary").opener(1, "zs82", 2).offers(3, {"thinn28"}).dress(2, [this](Prop& diary) {
    for (int book = 1; book <= 4; ++book) diary.child("shelved", book).setVisible(open[17 + book]);
  });
  // Its dials may open it after its panel has closed; the icon shows that at once.
  prop("pondBox")
      .opener(1, "zs81", 2)
      .offers(3, {"thing2"})
      .dress(2,
             [this](Prop& box) {
               for (int toy = 21; toy <= 23; ++toy) box.child("toy", toy).gotoAndStop(th[toy] ? 2 : 1);
             })
      .on(3, [this](Prop&) { strip.icon(14).show("obj14", 2); });
  prop("hatPanel").offers(1, {"thing18"});

  // The glass is filled, and then three times takes a ball, fizzes, and floats up a toy.
  prop("glassPanel").target(1, "hitstobj9");
  PropKind& glass = prop("glass").steps(2, 3);
  glass.target(3, "hitstobj10").steps(4, 10).offers(10, {"thing21"});
  glass.target(11, "hitstobj11").steps(12, 17).offers(17, {"thing22"});
  glass.target(18, "hitstobj12").steps(19, 24).offers(24, {"thing23"});
}

}  // namespace parlow
