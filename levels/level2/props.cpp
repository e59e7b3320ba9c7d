/*
 * Sets up the props of the room and of the item panels: their targets, openers, timed steps and
 * offers. Effects in addUses put a prop on its first moving frame, and the steps given here carry
 * it on from there.
 */
#include "levels/level2/level2.h"

namespace parlow {

void level2::addProps() {
  // In the room.
  prop("toyChest").offers(2, {"thing11", "thing12", "thing13", "thing14"});
  prop("satchel").opener(1, "zs41", 2, &open[10]).offers(2, {"thing5"});
  prop("wasteBin").opener(1, "zs411", 2, &open[11]).offers(2, {"thing9"});
  prop("cupboard").offers(2, {"thing15"}).dress(2, [this](Prop& cupboard) { showOrderClue(cupboard); });
  prop("cabinet").offers(2, {"thing22"});
  // By frame 4 the easel's use is recorded, so restoreToys can release the catch that lets the
  // toys turn.
  prop("easel").target(1, "hitstobj5").steps(2, 4).on(4, [this](Prop&) { restoreToys(); });
  // The jump redraws zoom12, where restoreRoom puts the used drawer on frame 8 and thing17 is
  // offered.
  prop("drawers").target(1, "hitstobj4").blocks(2, 6).steps(2, 6).jumps(6, "zoom12").offers(8, {"thing17"});
  prop("door").finale(2, 300);
  for (int n = 1; n <= 3; ++n) {
    prop(numbered("pen", n))
        .target(1, numbered("hitstobj", n))
        .on(2, [this, n](Prop& pen) { pen.step(300, [this, n, &pen] { pen.gotoAndStop(fl[n] ? 3 : 4); }); })
        .offers(3, {"thing18"});
  }

  // In the panels.
  prop("sketchbook").opener(1, "zs1", 2, &open[4]);
  prop("giftBox").opener(1, "zs2", 2, &open[5]).opener(2, "zs3", 5, &open[6]).offers(5, {"thing3"});
  prop("pencilCase").opener(1, "zs4", 2, &open[7]).offers(2, {"thing8"});
  prop("yarnPanel").target(1, "hitstobj9");
  prop("yarn").steps(2, 3).offers(3, {"thing4"});
  for (int n = 7; n <= 9; ++n) {
    prop(numbered("toyHatch", n)).opener(1, numbered("zs", n), 2, &open[8]).offers(2, {"thing16"});
  }

  // The maze box: frames 2 to 5 each take a shape, which becomes the token of that frame's maze.
  PropKind& box = prop("mazeBox").opener(1, "zs44", 2, &open[13]).offers(6, {"thing23"});
  for (int maze = 1; maze <= 4; ++maze) box.target(maze + 1, numbered("hitstobj", maze + 10));
  prop("mazeStage").on(3, [this](Prop& stage) {
    stage.step(300, [this] {
      Clip& mazeBox = child("panel1_mc.box");
      // The flag is worked out before the box moves on: frame 2 sets open[17], frame 5 sets
      // open[20]. After nextFrame it would be the next maze's flag.
      open[15 + mazeBox.frame()] = true;
      mazeBox.nextFrame();
    });
  });
  prop("mazeBoxIcon").offers(6, {"thing23"});
}

}  // namespace parlow
