// The helicopter lands against the teddy, who lets the poster fall to the floor.

#include "levels/level8/level8.h"

namespace parlow {

void level8::addTeddy() {
  // Every visit after the landing nudges the teddy again, which takes up a fall that was left halfway.
  prop("helicopter").on(2, [this](Prop&) { block(false); }).on(65, [this](Prop& helicopter) {
    helicopter.stop();
    gap[1] = true;
    show("dedy", 2);
  });

  prop("teddy")
      .on(2,
          [this](Prop& teddy) {
            if (gap[0]) return teddy.hide("slipping");
            teddy.step(PropKind::kStepMs, [&teddy] { teddy.gotoAndStop(3); });
          })
      // Once the poster is in the air, the fall runs to its end, where the room view shows it on the sand.
      .on(3, [this](Prop&) { block(true); })
      .steps(3, 4)
      .on(4, [this](Prop& teddy) {
        const bool fellBefore = std::exchange(gap[0], true);
        if (fellBefore) return th[1] ? teddy.hide("pap") : armCloseUp(teddy.child("pap"), "zoom3");
        teddy.step(PropKind::kStepMs, [this] { gotoAndStop("bg1"); });
      });
}

}  // namespace parlow
