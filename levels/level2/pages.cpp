/*
 * Lists the pages, each with the page it goes back to and what it arms when shown. Progress lives
 * in the flags, not in the clips: restoreRoom is registered for every page and sets the frames
 * from them again.
 */
#include "levels/level2/level2.h"

namespace parlow {

void level2::addPages() {
  everyPage([this] { restoreRoom(); });

  page("bg1", "", [this] {
    armHotspots({"zoom1", "zoom2", "zoom3", "zoom5", "zoom7", "zoom8", "zoom9", "zoom10", "zoom11", "zoom12",
                 "zoom14", "zoom16", "zoom15", "zoom19"});
    if (open[1]) hide("hit1");
  });
  page("zoom1", "bg1");  // the pattern board
  page("zoom2", "bg1");  // the wall cupboard
  page("zoom3", "bg1", [this] { closeUp("zss1", "zoom4", open[22]); });
  page("zoom4", "zoom3");  // the slide puzzle
  page("zoom5", "bg1", [this] { closeUp("zss2", "zoom6", open[2]); });
  page("zoom6", "zoom5");  // the animal lock
  page("zoom7", "bg1");    // the satchel
  page("zoom8", "bg1");    // the pens
  page("zoom9", "bg1");    // the waste bin
  page("zoom10", "bg1", [this] {
    armPickUp(6);
    armPickUp(2);
  });
  page("zoom11", "bg1", [this] { armPickUp(10); });
  page("zoom12", "bg1", [this] { closeUp("zss3", "zoom13", use[4]); });
  page("zoom13", "zoom12");  // the drawer's lock
  page("zoom14", "bg1", [this] { armPickUp(7); });
  page("zoom15", "bg1", [this] {
    // Only one toy comes off its stand, so once any is taken the others no longer turn.
    if (toyTaken()) return;
    for (int n = 1; n <= 3; ++n)
      child("s", n).onPress([this](const Event& press) { click_fun(*press.current); });
  });
  page("zoom16", "bg1", [this] { armPickUp(1); });
  page("zoom17", "zoom19", [this] { armTarget(6); });
  page("zoom18", "zoom19", [this] { armTarget(7); });
  page("zoom19", "bg1", [this] {
    closeUp("zss4", "zoom17", use[6]);
    closeUp("zss5", "zoom18", use[7]);
    if (use[6] && use[7]) show("fdoor", 2);
  });
}

void level2::restoreRoom() {
  for (int n = 1; n <= 3; ++n) {
    // Frame 3 carries the flower, frame 4 does not. If the pens are filled in the order 2, 3, 1,
    // only fl[1] is set, so pen 1 gets frame 3.
    if (use[n]) child("pen", n).gotoAndStop(fl[n] ? 3 : 4);
  }
  // Goes straight to the frame that offers thing17, past the opening.
  if (use[4]) show("drack", 8);
  if (use[5]) show("place", 4);
  if (use[6]) show("fdoor.m1", 2);
  if (use[7]) show("fdoor.m2", 2);
  if (open[1]) show("mr", 2);
  if (open[1]) show("cup", 2);
  if (open[2]) show("cup1", 2);
  if (open[10]) show("bag", 2);
  if (open[11]) show("dusbin", 2);
  if (open[22]) show("box", 2);
  restoreToys();
}

}  // namespace parlow
