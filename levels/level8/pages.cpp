/*
 * Sets what can be touched on each page and puts the props back as the player left them. The
 * functions given to page arm hotspots, pick-ups, targets and close-ups; restoreRoom, given to
 * everyPage, derives the props' frames from the flags open, gap, use and th.
 */
#include "levels/level8/level8.h"

namespace parlow {

void level8::addPages() {
  everyPage([this] { restoreRoom(); });

  page("bg1", "", [this] {
    armHotspots({"zoom1", "zoom20", "zoom6", "zoom10", "zoom18", "zoom22", "zoom23", "zoom16", "zoom25",
                 "zoom11", "zoom24"});
    // use counts by target, so this is the camper wound with item 14, not the tugboat, item 9.
    if (use[9]) hide("hit6");
  });
  page("zoom1", "bg1", [this] {
    if (gap[1]) return hide("clk");
    child("clk").onClick([this] {
      // Only a helicopter still on frame 1 takes off, so a click in mid-flight does not restart
      // it.
      if (child("heli").frame() == 1) child("heli").gotoAndPlay(2);
    });
  });
  page("zoom3", "bg1", [this] { armPickUp(1); });
  page("zoom5", "zoom25");  // the sea chest's lock
  page("zoom6", "bg1", [this] { armPickUp(4); });
  page("zoom10", "bg1", [this] {
    armTarget(4);
    armPickUp(15);
  });
  page("zoom11", "bg1", [this] { closeUp("ccc1", "zoom12", open[2]); });
  page("zoom12", "zoom11");  // the cupboard's lock
  page("zoom16", "bg1", [this] { armTarget(2); });
  page("zoom18", "bg1", [this] { armTarget(5); });
  page("zoom20", "bg1", [this] { closeUp("ccc2", "zoom21", open[6]); });
  page("zoom21", "zoom20");  // the locker's lock
  page("zoom22", "bg1", [this] { armTarget(9); });
  page("zoom23", "bg1", [this] {
    if (gap[13]) show("w1.w2", 2);
  });
  page("zoom24", "bg1", [this] { closeUp("ccc5", "zoom26", open[5]); });
  page("zoom25", "bg1", [this] { closeUp("ccc4", "zoom5", open[1]); });
  page("zoom26", "zoom24", [this] {
    armTarget(3);
    if (use[3]) show("zz", 2);
  });
}

void level8::restoreRoom() {
  // Left while the poster slips, the teddy waits as it was; the next visit to the shelf takes up the fall.
  showLatest(child("dedy"), {{gap[1], 5}, {gap[0], 4}});
  if (gap[1]) show("heli", 65);
  child("thing1").setVisible(gap[0] && !th[1]);
  if (gap[2] && !open[1]) hide("numpuz.flaps");

  // With just one of the two taken, the tank stays on frame 3, where the other is on offer.
  const bool tankEmptied = th[8] && th[10];
  const bool robotEmptied = th.all(11, 13);
  showLatest(child("numpuz"), {{open[1], 2}, {th[2], 3}});
  showLatest(child("bub"), {{gap[10], 3}, {gap[11], 4}, {gap[15], 5}});
  showLatest(child("cup"), {{open[2], 2}, {th[6], 3}});
  showLatest(child("fish"), {{use[2], 3}, {tankEmptied, 4}});
  showLatest(child("robo.robo1"), {{gap[17], 2}, {gap[18], 3}, {robotEmptied, 4}});
  showLatest(child("tab"), {{open[6], 2}, {th[14], 3}});
  showLatest(child("car"), {{use[9], 3}});
  // gap[13] is set only on frame 6, so a winch left in mid-turn comes back on frame 3 and can be
  // started again.
  showLatest(child("roll"), {{use[9], 2}, {use[10], 3}, {gap[13], 6}});
  // The page of the tiles has a picture of its own.
  if (Clip* picture = find("puzz")) showLatest(*picture, {{use[3], 2}, {open[5], 3}});
}

}  // namespace parlow
