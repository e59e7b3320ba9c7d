#include "levels/level4/level4.h"

namespace parlow {

void level4::addPages() {
  everyPage([this] { restoreRoom(); });

  page("bg1", "", [this] {
    armHotspots({"zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom9", "zoom10", "zoom12", "zoom14", "zoom15",
                 "zoom16", "zoom17", "zoom18", "zoom20", "zoom24"});
  });
  page("zoom1", "bg1", [this] { armBookshelf(); });
  page("zoom2", "bg1", [this] { armPickUp(8); });
  page("zoom3", "bg1", [this] { armPickUp(10); });
  page("zoom4", "bg1", [this] { armPickUp(9); });
  page("zoom5", "bg1", [this] {
    closeUp("zss1", "zoom6", use[1]);
    closeUp("zss2", "zoom7", rosettesSolved());
  });
  page("zoom6", "zoom5");  // the padlock
  page("zoom7", "zoom5", [this] {
    closeUp("zss31", "zoo2", open[14]);
    closeUp("zss4", "zoom23", open[15]);
    closeUp("zss5", "zoom8", open[16]);
  });
  page("zoo2", "zoom7");    // the bee's rosette
  page("zoom23", "zoom7");  // the butterfly's
  page("zoom8", "zoom7");   // the ladybird's
  page("zoom9", "bg1", [this] { armTable(); });
  page("zoom10", "bg1", [this] { armPickUp(14); });
  sparePages("zoom", {11});
  page("zoom12", "bg1", [this] { closeUp("zss51", "zoom13", open[23]); });
  page("zoom13", "zoom12");  // the trunk's keys
  page("zoom14", "bg1", [this] { armPickUp(child("thinn25")); });
  page("zoom15", "bg1", [this] { armPickUp(11); });
  page("zoom16", "bg1");  // the trophy
  page("zoom17", "bg1", [this] {
    // The planter is live in the room view too, for its carrot, but is sown only from here.
    if (!use[2]) armTarget(child("box1.hitstobj2"));
  });
  page("zoom18", "bg1");     // the fruit bowl
  page("zoom19", "zoom20");  // the ponies
  page("zoom20", "bg1", [this] { closeUp("zss6", "zoom19"); });
  page("zoom21", "zoom24");  // the door's bolt
  page("zoom24", "bg1", [this] {
    closeUp("zss7", "zoom21", use[7]);
    if (!use[7]) return;
    backButton().setVisible(false);
    show("fdoor", 10);
    delay(200, [this] { finish(0); });
  });
}

void level4::armTable() {
  for (const int thing : {13, 24, 25}) armPickUp(thing);
  child("thing26").onPress([this] {
    hide("thing26");
    take(kThirdBall);
  });
}

void level4::restoreRoom() {
  if (g[26]) hide("thing26");
  if (open[9]) show("cup", 2);
  showLatest(child("firut"), {{open[10], 2}, {open[11], 3}, {open[12], 4}, {open[13], 5}});
  if (rosettesSolved()) show("cup1", 2);
  if (open[23] && find("bo") != nullptr) show("bo", 2);  // the dresser's page has no trunk
  if (use[1]) show("cup11", 5);
  if (use[1]) hide("lock");
  if (use[2]) show("box1", 9);
  for (int n = 1; n <= 4; ++n) {
    Clip& pony = child("horse", n);
    if (use[n + 2]) pony.gotoAndStop(pony.far() ? 3 : 4);  // a live pony's frame 3 would leave the page
  }
  if (poniesFed()) show("cup4", 2);
  restoreBookshelf();
  showProgress();
}

// What the rosettes, the trunk and the ponies still wait for.
void level4::showProgress() {
  if (Clip* lamps = find("cup1.cardLamp.lit")) lamps->setVisible(open[5]);  // on the doors, till they open
  if (Clip* lamp = find("bo.mapLamp.lit")) lamp->setVisible(open[4]);
  int found = 0;
  for (int piece = 25; piece <= 28; ++piece) found += gg[piece] ? 1 : 0;
  for (int carrot = 1; carrot <= 4; ++carrot) child("gable.found", carrot).setVisible(carrot <= found);
}

}  // namespace parlow
