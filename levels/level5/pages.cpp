#include "levels/level5/level5.h"

namespace parlow {

void level5::addPages() {
  everyPage([this] { restoreRoom(); });

  page("bg1", "", [this] {
    armHotspots({"z1", "z2", "z3", "z4", "z5", "z6", "z7", "z8", "z9", "z11", "z12", "z13", "z14", "z15",
                 "z16", "z18", "z19", "z22", "z21"});
    // The pillow can be taken from here, but its drawer opens only from nearby.
    if (!a[25]) hide("draw_mc1.drw_hit");
  });

  const std::pair<const char*, std::vector<int>> thingsToTake[] = {
      {"z1", {1, 2}}, {"z3", {12}}, {"z4", {6}},  {"z5", {7}},   {"z6", {8}},   {"z8", {18}},
      {"z11", {4}},   {"z12", {3}}, {"z13", {5}}, {"z14", {11}}, {"z22", {10}},
  };
  for (const auto& [label, items] : thingsToTake) {
    page(label, "bg1", [this, items = items] {
      for (const int item : items) armPickUp(item);
    });
  }

  page("z2", "bg1", [this] { armTarget("h_hit"); });          // the sandpit
  page("z7", "bg1", [this] { armTarget("key_hit", a[9]); });  // the heart drawer
  page("z9", "bg1", [this] {                                  // the sideboard
    closeUp("pz1_hit", "z10");
    armPickUp(19);
  });
  page("z10", "z9", [this] { closeUp("ch_hit", "z23", a[17]); });     // the music box
  page("z23", "z10");                                                 // its keys
  page("z15", "bg1");                                                 // the nested boxes
  page("z16", "bg1");                                                 // the pillow's drawer
  page("z18", "bg1", [this] { closeUp("hand_hit", "z17", b[10]); });  // the cabinet
  page("z17", "z18", [this] {                                         // its hollows
    for (int n = 1; n <= 3; ++n) armTarget(numbered("hdhit", n), b[6 + n]);
  });
  page("z19", "bg1", [this] { armTarget("window_hit", b[11]); });
  page("z21", "bg1", [this] { closeUp("door1_hit2", "z20", a[27]); });
  page("z20", "z21", [this] { armTarget("door_hit"); });
}

// The shutter and the padlock hide the back button while they move, so they are never found half way.
void level5::restoreRoom() {
  if (b[1]) hide("showel_mc.buried");  // the sand runs back into the hole, but nothing is left in it
  showLatest(child("draw_mc"), {{a[9], 3}, {a[10], 4}});
  if (a[17]) show("music_mc", 2);
  showLatest(child("paperbox"), {{a[18], 2}, {a[19], 3}, {a[20], 4}, {a[21], 5}, {a[22], 6}, {a[23], 7}});
  if (a[25]) show("draw_mc1", 2);
  if (a[26]) show("window_mc", 8);
  if (a[27]) show("door1_mc1", 3);
  if (a[27]) hide("door_mc");
  if (b[10]) show("pz_draw", 2);
  for (int n = 1; n <= 3; ++n) {
    if (b[6 + n]) show(numbered("pz_draw.hand_mc", n), 2);
  }
  restoreHandCover();
}

// The hollows take no hand until all three are found. Till then a glass covers them and counts the finds.
void level5::restoreHandCover() { show("pz_draw.cover", 1 + bt[1] + bt[2] + bt[3]); }

}  // namespace parlow
