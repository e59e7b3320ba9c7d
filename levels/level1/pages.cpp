/*
 * Lists the pages, each with the page it goes back to and what entering it arms, and makes the
 * scenery agree with the play's flags. The flags hold the state and restoreRoom sets the clips
 * from them, so code that changes a flag while its page shows calls restoreRoom again. endpage
 * wipes the play and leads to startpage, from which mpage1 starts a new one.
 */
#include "levels/level1/level1.h"

namespace parlow {

using namespace toyroom;

void level1::addPages() {
  everyPage([this] { restoreRoom(); });

  page("", "", [this] { gotoAndStop("mpage1"); });  // frame 1, which has no label
  page("mpage1", "", [this] {
    showTooltip(false);
    armHotspots({"page1", "page4", "page5", "page12", "page7"});
    armHotspot("num_mc", "page11");
    armHotspot("bg_kittar", "page12");
    armHotspot("nxtbuton", "mpage2");
    startfun();
  });
  page("mpage2", "", [this] {
    showTooltip(false);
    armHotspots({"page9"});
    armHotspot("prevbuton", "mpage1");
    armHotspot("music_mc", "page15");
    armHotspot("bg_elephant", "page8");
    armHotspot("bg_color_mc", "page10");
    armHotspot("chat_mc", "page19");
    armHotspot("magic_mc", "page17");
    // Once the cupboard or the door is unlocked, its lock page can no longer be reached from here.
    if (!cupboard.unlocked) armHotspot("bero_mc.bhit", "page2");
    if (!keysetvar) armHotspot("bgdoor", "page18");
  });

  page("page1", "mpage1", [this] {
    fruitvar = true;
    restoreRoom();
  });
  page("page2", "mpage2", [this] { armFruitGrid(); });
  page("page3", "mpage2", [this] { armPickUp(child("sobj", kPurse)); });
  page("page4", "mpage1");  // the coin machine
  page("page5", "mpage1", [this] { armMagnifier("train_mc", "page6"); });
  page("page6", "page5", [this] { armWheels(); });
  page("page7", "mpage1", [this] { armMagnifier("p7_train", "page5"); });
  page("page8", "mpage2");  // the elephant
  page("page9", "mpage2", [this] {
    armMagnifier("p9_mc", "page8");
    armMagnifier("bg_color_mc", "page10");
    armMagnifier("p9_magicbox", "page17");
  });
  page("page10", "mpage2");  // the colour cabinet
  page("page11", "mpage1");  // the number board
  page("page12", "mpage1", [this] {
    armMagnifier("color_machine", "page4");
    armMagnifier("num_mc", "page11");
    guitar.solved ? hide("hitar_hit") : armMagnifier("hitar_hit", "page13");
  });
  page("page13", "page12", [this] { armGuitar(); });
  page("page14", "page12", [this] {
    for (int n = 1; n <= batteries.total; ++n) armPickUp(child("battry", n));
  });
  page("page15", "mpage2", [this] {
    // The hit area serves for one press: p15var[2] hides it on later visits, and restoreRoom moves
    // p15_mc on.
    if (p15var[2]) return hide("musichit");
    child("musichit").onPress([this] {
      hide("musichit");
      p15var[2] = true;
      restoreRoom();
    });
  });
  page("page16", "page15");  // the battery holder
  page("page17", "mpage2");  // the magic box
  page("page18", "mpage2");  // the door's lock
  page("page19", "mpage2", [this] {
    chatvar = true;
    restoreRoom();
  });

  page("endpage", "", [this] {
    // The reset has to come before the next visit to mpage1, where startfun does nothing while
    // gstart is still set.
    refreshvar();
    gotoAndStop("startpage");
  });
  page("startpage", "", [this] { armHotspot("start_btn", "mpage1"); });
}

void level1::armHotspot(std::string_view name, const std::string& page) {
  armCloseUp(child(name), page, Signal::press);
}

// A hotspot on a close-up, where the lock under it is large enough to look as if it worked.
void level1::armMagnifier(std::string_view name, const std::string& page) {
  armCloserLook(child(name), page, Signal::press);
}

// Sets all that the page shows from the flags. It may run at any time.
void level1::restoreRoom() {
  if (find("color_mc") != nullptr) restoreFirstView();
  if (find("bgdoor") != nullptr) restoreSecondView();

  // The slots of a counted item lie behind a shutter, which ticks off the pieces until all are found.
  for (const auto& [name, pieces] : {std::pair("color_mc.pane", &coins), std::pair("p17_mc.pane", &stars),
                                     std::pair("p15_mc.pane", &batteries)}) {
    // With 2 of 3 coins found the pane stands on frame 3, and on frame 4 once all are. Pages
    // without the pane are skipped.
    if (Clip* pane = find(name)) pane->gotoAndStop(pieces->found + 1);
  }
}

void level1::restoreFirstView() {
  if (fruitvar) show("fruitChart", 2);
  if (numsetvar) show("p12self", 2);
  if (chatvar) show("musicStand", 2);
  // Frame 1 until all coins are placed, then 2 to 5 as indx goes from 1 to 4.
  show("trainRow", coins.allPlaced() ? indx + 1 : 1);
  show("p7_mc", cabinet.frame());
  for (int n = 1; n <= 3; ++n) {
    // indx reaches 4 after the last code, so the wheels then stay on frame 3.
    child("wheel", n).child("inw", n).gotoAndStop(std::min(indx, 3));
    // With all coins placed and indx 2, the lamps show frames 3, 2 and 2.
    child("trainLamp", n).gotoAndStop(n < indx ? 3 : coins.placed[n] ? 2 : 1);
  }
  if (Clip* kit = find("kit_mc")) {
    showLatest(*kit, {{guitar.solved, 2}, {p12kitvar[3], 3}, {p12kitvar[4], 4}});
    // Read after showLatest, which may just have changed the frame.
    if (kit->frame() == 2) kit->child("turnSign").setVisible(stars.taken[3]);
  }
}

void level1::restoreSecondView() {
  if (fruitvar) show("fruitCard", 2);
  if (chatvar) show("songBook", 2);
  if (rpos[kBall]) show("p8_mc", 2);
  if (t[kHeartKey]) show("horse_mc", 2);
  if (Clip* powered = find("powered")) powered->setVisible(musicsetvar);
  if (p17var6) show("p17_mc", 6);
  // A door is moved on from frame 1 alone, so one on a later frame is not set back when this runs
  // again.
  if (keysetvar && child("bgdoor").frame() == 1) show("bgdoor", 2);
  if (Clip* bero = find("bero_mc")) bero->gotoAndStop(cupboard.frame());
  show("edoor", edoor.frame());
  show("cdoor", cdoor.frame());
  showLatest(child("p10_mc"), {{rpos[kLargeRing], 2}, {rpos[kMiddleRing], 3}, {rpos[kSmallRing], 4}});
  showLatest(child("p15_mc"), {{p15var[2], 2}, {musicsetvar, 3}, {p15var[4], 4}, {p15var[9], 9}});
}

}  // namespace parlow
