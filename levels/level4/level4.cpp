#include "levels/level4/level4.h"

namespace parlow {

level4::level4() : RoomEngine(4, Variant::early, 26, {560, 321.2}) {
  pieces(fizzyBalls, {{"thing24", &g[24]}, {"thing25", &g[25]}, {kThirdBall, &g[26]}});
  pieces(carrots, {{"thinn25", &gg[25]}, {"thinn26", &gg[26]}, {"thinn27", &gg[27]}, {"thinn28", &gg[28]}});
  // With its toy fished out, the glass is ready for the next ball.
  onTake([this](int item) {
    if (item == 21) show("panel13_mc.glass", 11);
    if (item == 22) show("panel13_mc.glass", 18);
  });
  addPages();
  addPanels();
  addUses();
  addProps();
  addTiltToys();
  addBallRun();
}

}  // namespace parlow
