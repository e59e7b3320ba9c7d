#include "levels/level4/level4.h"

namespace parlow {

level4::level4() : RoomEngine(4, Variant::early, 26, {560, 321.2}) {
  // A name stands for one pick-up throughout a level, and thing26 is the hat.
  pieces(fizzyBalls, {{"thing24", &g[24]}, {"thing25", &g[25]}, {"piece26", &g[26]}});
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

void level4::created() {
  RoomEngine::created();
  // The stage hears of a tap last, when it has had its effect.
  for (const Signal tap : {Signal::press, Signal::click}) listen(tap, "lamps", [this] { lightLamps(); });
}

// Lamps tell what a lock still waits for. Each is named after its flag: openLamp5 shows once open[5] is set.
void level4::lightLamps() {
  visit([this](Clip& clip) {
    const std::string& name = clip.name();
    if (name.starts_with("openLamp")) clip.setVisible(open[clip.number()]);
    if (name.starts_with("thLamp")) clip.setVisible(th[clip.number()]);
    if (name.starts_with("ggLamp")) clip.setVisible(gg[clip.number()]);
  });
}

}  // namespace parlow
