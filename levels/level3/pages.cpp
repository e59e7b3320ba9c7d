#include "levels/level3/level3.h"

namespace parlow {

void level3::addPages() {
  everyPage([this] { restoreRoom(); });

  page("bg1", "", [this] {
    armHotspots({"z1", "z18", "z3", "z4", "z5", "z7", "z8", "z9", "z10", "z14", "z16", "z19"});
  });
  page("z1", "bg1", [this] { armPickUp(21); });
  // The blocks. They fall onto the chest anew at every visit, so the chest's own far view makes way.
  page("z2", "z18", [this] { hide("redpuz"); });
  page("z3", "bg1");  // the clock
  page("z4", "bg1", [this] {
    armPickUp(3);
    armPickUp(12);
  });
  page("z5", "bg1", [this] { closeUp("pz_hit2", "z6", a[2]); });
  page("z6", "z5");  // the lock of the doll's house
  page("z7", "bg1", [this] { armPickUp(20); });
  page("z8", "bg1", [this] { armTarget("mgnet_hit", b[2]); });
  page("z9", "bg1", [this] {
    a[12] = true;
    show("chart", 2);
  });
  page("z10", "bg1", [this] {
    closeUp("trn1", "z11", a[3]);
    closeUp("trn2", "z12", a[31]);
    closeUp("trn3", "z13", a[32]);
  });
  for (const char* wagon : {"z11", "z12", "z13"}) page(wagon, "bg1");
  page("z14", "bg1", [this] { armPickUp(22); });
  page("z16", "bg1", [this] { closeUp("pz_hit3", allMarksDrawn() ? "z23" : "z17", a[24]); });
  page("z17", "z16", [this] { armBoard(); });
  page("z18", "bg1", [this] {
    armPickUp(8);
    closeUp("pz_hit1", "z2", a[1]);
  });
  page("z19", "bg1", [this] { closeUp("pz_hit4", "z20", a[27]); });
  page("z20", "z19", [this] { closeUp("pz_hit5", "z21", a[27]); });
  page("z21", "z20");  // the window's lock
  page("z23", "z16");  // the round lock
  sparePages("z", {15, 22});
}

void level3::restoreRoom() {
  showLatest(child("redpuz"), {{a[1], 4}, {a[29], 5}});
  showLatest(child("draw_mc"), {{b[2], 2}, {a[30], 3}});
  showLatest(child("window_mc"), {{a[27], 2}, {a[28], 3}});
  if (a[2]) show("classdoor", 2);
  if (a[12]) {
    show("chart", 2);
  } else {
    // Beside the window the pull ring takes no tap, so it is drawn there as plain as the wall.
    const bool aside = label() == "z19";
    child("chart").child("ring").setVisible(!aside);
    child("chart").child("ringQuiet").setVisible(aside);
  }
  if (a[24]) show("class_door", 2);
  if (a[27]) show("pzlock", 2);
  restoreClock();
  restoreTrain();
  restoreBoard();
  restorePiano();
}

// The window beside each of the clock's two keys is dark until its cog is held.
void level3::restoreClock() {
  Clip& clock = child(label() == "z3" ? "clock_mc" : "clock_mc1");
  clock.child("noCog1").setVisible(!temp[5]);
  clock.child("noCog2").setVisible(!temp[6]);
  if (a[6]) clock.gotoAndStop(2);
}

// A solved wagon keeps its two passengers, and its padlock is gone from the crate.
void level3::restoreTrain() {
  static constexpr struct { int flag, left, right; } kWagons[] = {{3, 3, 2}, {31, 2, 3}, {32, 1, 4}};

  Clip& train = child("train_mc");
  for (int n = 1; n <= 3; ++n) {
    const auto& wagon = kWagons[n - 1];
    if (!a[wagon.flag]) continue;
    train.child("s", 2 * n - 1).gotoAndStop(wagon.left);
    train.child("s", 2 * n).gotoAndStop(wagon.right);
    train.child("padlock", n).setVisible(false);
  }
  if (a[3] && a[31] && a[32]) train.gotoAndStop(2);
}

}  // namespace parlow
