/*
 * Defines the views of the room and rebuilds their look from the progress flags. A page names the
 * page it goes back to, arms its pick-ups and targets, and passes the flag that marks a close-up
 * as done. Clips are not relied on to remember their state: restoreRoom runs for every page and
 * sets them from open, use and gap.
 */
#include "levels/level6/level6.h"

namespace parlow {

void level6::addPages() {
  everyPage([this] {
    restoreRoom();
    showIcon(7);  // the elephant is only lent to the maze, and no maze outlives its page
  });

  page("bg1", "", [this] {
    armHotspots({"zoom1", "zoom2", "zoom5", "zoom11", "zoom12", "zoom14", "zoom16", "zoom18", "zoom19", "bg1",
                 "zoom22", "zoom2"});
    gap[0] ? hide("hit10") : child("hit10").onClick([this] { drawCurtain(); });
  });
  page("zoom1", "bg1", [this] { armPickUp(1); });
  page("zoom2", "bg1", [this] {
    closeUp("ccc", "zoom3", open[1]);
    armPickUp(8);
  });
  page("zoom3", "zoom2");  // the booth's lock
  page("zoom5", "bg1", [this] { closeUp("ccc1", "zoom6", open[2]); });
  page("zoom6", "zoom5");  // the magic chest's lock
  page("zoom9", "bg1");    // the clown's bag
  page("zoom11", "bg1", [this] {
    armTarget(2);
    armPickUp(8);
  });
  page("zoom12", "bg1", [this] { closeUp("ccc2", "zoom13", open[3]); });
  page("zoom13", "zoom12");  // the big wheel's cars
  page("zoom14", "bg1", [this] {
    closeUp("ccc4", "zoom15", use[3]);
    // Starts the train once the locomotive is placed. gap[1] is set only at frame 49, so until
    // then a return to this page starts the run again; afterwards restoreRoom shows the track at
    // its end.
    if (use[3] && !gap[1]) child("track").gotoAndPlay(2);
  });
  page("zoom15", "zoom14", [this] { armTarget(3); });
  page("zoom16", "bg1", [this] { closeUp("ccc5", "zoom17", open[4]); });
  page("zoom17", "zoom16");  // the maze
  page("zoom18", "bg1");     // the monkey
  page("zoom19", "bg1", [this] { closeUp("ccc6", "zoom21", use[6]); });
  page("zoom21", "zoom19", [this] { armTarget(6); });
  page("zoom22", "bg1", [this] {
    closeUp("ccce", "zoom23", use[7]);
    if (use[7]) show("der", 6);
  });
  page("zoom23", "zoom22", [this] { armTarget(7); });
  page("zoom25", "bg1", [this] { gap[15] = true; });  // the lamp's picture

  // The numbers up to 26 that have no page above.
  sparePages("zoom", {4, 7, 8, 10, 20, 24, 26});
}

void level6::restoreRoom() {
  if (gap[0]) show("mv", 2);
  if (open[1]) show("cup1", 3);
  if (open[2]) show("dol", 2);
  if (open[3]) show("rox", 2);
  if (open[4]) show("rou", 2);
  if (use[1]) show("box", 3);
  if (use[2]) show("bulb", 4);
  if (use[3]) show("track.trn", 2);
  if (gap[1]) show("track", 49);
  // Earlier flags stay set, so the rows must follow the order of progress: with gap[12] and
  // gap[11] both set, the monkey stands on frame 3, not 2.
  showLatest(child("monk"), {{gap[12], 2}, {gap[11], 3}, {gap[8], 15}});
  // The drum's clip has another name on its own page, zoom19.
  if (gap[9]) show(label() == "zoom19" ? "dr" : "drum", 5);
}

void level6::drawCurtain() {
  gap[0] = true;
  show("mv", 2);
}

}  // namespace parlow
