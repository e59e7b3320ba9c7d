/*
 * Plays level 3 as errands that gather six beads, mend the caterpillar with them, play its pattern
 * on the piano and unlock the window. fetchBeads() fixes the order of the first six errands, since
 * several need an item from the one before. answer() covers three steps that depend on held items
 * or on a clue already read: the beads, the chalk squares and the piano.
 */
#include "tests/rooms/level3_guide.h"

#include "engine/room.h"

namespace parlow::attic {

// The page change to z18 confirms the last tap. The wait then lets the opening finish before the
// picture is taken.
void stackBlocks(Player& player) {
  player.tap({"hit1", "stobj21", "back_btn"});
  player.select(21);
  player.tap({"doll_hit", "doll_hit1", "close1", "hit2", "pz_hit1"});
  player.tap({"r7", "r1", "r8", "r4", "r9", "r1", "r10", "r1"});  // 1, 4, 7, 10, as on the doll's apron
  player.expectPage("z18");
  player.wait(300);
  player.pause("open");
  player.back();
}

void setClock(Player& player) {
  // Five taps carry the short hand from 10 past 12 to 3, and eleven carry the long one from 1 to
  // 12. The loops count the hour reached by each tap.
  player.tap({"hit3", "back_btn", "hit2", "stobj5", "stobj6", "back_btn", "hit3"});
  // The short hand starts on 10 and the long one on 1. The cogs show them on 3 and 12.
  for (int hour = 11; hour <= 12 + 3; ++hour) player.tapAtOnce("hit1");
  for (int hour = 2; hour <= 12; ++hour) player.tapAtOnce("hit2");
  player.pause("hands");
  player.wait(Player::kPaceMs);
  player.pause("open");
  player.tap({"stobj15", "stobj16", "back_btn"});
}

// Item 3 releases 9, 9 releases 7, and 7 holds the clue for the dials. The close buttons do not
// follow the item numbers: item 9 shuts with close12 and item 7 with close5.
void answerBalloonLock(Player& player) {
  player.tap({"hit4", "stobj3", "back_btn"});
  player.select(3);
  // Stops as soon as the item shows, after five taps at most.
  for (int taps = 0; taps < 5 && !player.sees("stobj9"); ++taps) player.tap("bag_hit");
  player.tap({"stobj9", "close3"});
  player.select(9);
  player.tap({"tr1_hit", "stobj7", "close12"});
  player.select(7);
  player.tap({"paper_hit", "close5", "hit5", "pz_hit2"});
  player.setDials("v", {2, 1, 3});  // the strings lead to the star, the round balloon and the heart
}

void openDollsHouse(Player& player) {
  answerBalloonLock(player);
  // The dials end on a tap with no time after it, so the answer has to be awaited before the item
  // can be taken.
  player.awaitAnswer("dials");
  player.tap({"stobj4", "back_btn"});
}

// Needs item 4 from openDollsHouse(). Brings beads 17 and 18.
void openDrawer(Player& player) {
  player.select(4);
  player.tap({"stobj2", "close4", "hit6", "stobj20", "back_btn"});
  player.select(20);
  player.use(2, "bag1_hit");
  player.wait(300);
  player.pause("laid");
  player.tap({"stobj1", "close10"});
  player.select(1);
  player.tap({"box_hit", "stobj11", "close2", "hit7"});
  player.use(11, "mgnet_hit");
  player.tap({"mg_hit", "stobj17", "stobj18", "back_btn"});
}

void fetchChalks(Player& player) {
  player.tap({"hit8", "back_btn", "hit9", "trn1"});
  player.turnDials("s", {3, 2});  // panda, frog
  player.tap("trn2");
  // The dials run on from one train to the next, two for each, so the last argument gives the
  // first dial to turn: s3 here and s5 below.
  player.turnDials("s", {2, 3}, 3);  // frog, panda
  player.tap("trn3");
  player.turnDials("s", {1, 4}, 5);  // pig, lion
  player.tap({"stobj19", "back_btn"});
  player.select(19);
  player.tap({"tr_hit", "stobj23", "close9"});
}

// Needs the chalk, item 23, from fetchChalks(). All nine squares are rubbed with it before
// circle_hit is tapped.
void openCupboard(Player& player) {
  player.tap({"hit10", "stobj22", "back_btn"});
  player.select(22);
  player.tap({"mat_hit", "mat_hit1", "close11", "hit11", "pz_hit3"});
  for (int square = 1; square <= 9; ++square) player.use(23, numbered("shit", square));
  player.tap("circle_hit");
  // As the shadows on the mat: giraffe, elephant, rabbit; boat, helicopter, bicycle; guitar, trumpet, bell.
  player.tap({"ll2", "ll3", "kkk1", "kkk2", "kkk2", "kkk3", "m1", "m2", "m2", "m3"});
  player.expectPage("z16");
  player.tap({"stobj13", "stobj14", "back_btn"});
}

// Beads 15 and 16 come from the clock, 17 and 18 from the drawer, 13 and 14 from the cupboard.
void fetchBeads(Player& player) {
  for (const auto errand : {stackBlocks, setClock, openDollsHouse, openDrawer, fetchChalks, openCupboard}) {
    errand(player);
  }
}

// The six beads go on one target in rising order of number. answer() keeps to the same order.
void mendCaterpillar(Player& player) {
  player.tap({"hit2", "stobj8", "back_btn"});
  player.select(8);
  for (int bead = 13; bead <= 18; ++bead) player.use(bead, "fix_hit");
  player.closePanel();
}

void playPiano(Player& player) {
  // Clover, heart, moon, drop, star, triangle, from the caterpillar's head.
  player.tap({"hit6", "y6", "y4", "y5", "y2", "y1", "y3", "back_btn"});
}

// Item 12 must be held and already opened, which the walkthrough does before its errands. It gives
// item 10, whose paper is read before the lock is tried.
void unlockWindow(Player& player) {
  player.select(12);
  player.tap({"stobj10", "close8"});
  player.select(10);
  player.tap({"paper1_hit", "close7", "hit12", "pz_hit4", "pz_hit5"});
  player.turnDials("n", {5, 9, 4, 6});  // 4 owls, 8 stars, 3 clouds, 5 balloons; frame 1 shows 0
  // The lock passes through z20 first and arrives at z19 after 100 ms, so both pages are checked.
  player.expectPage("z20");
  player.wait(100);
  player.expectPage("z19");
  player.pause("unlocked");
}

namespace {

// The first of these items that is held goes on the target, if that is in reach.
bool useFirstOf(Player& player, int first, int last, const std::string& target) {
  for (int item = first; item <= last; ++item) {
    if (!player.holds(item) || !player.canTap(target)) continue;
    player.select(item);
    // Reach is asked again because selecting the item may change what can be tapped. The result is
    // true even when this tap is left out.
    if (player.canTap(target)) player.tapAtOnce(target);
    return true;
  }
  return false;
}

bool answer(Player& player) {
  // Places one bead per call while item 8 is examined.
  if (player.level<Room>().examined() == 8) return useFirstOf(player, 13, 18, "fix_hit");
  // The page is checked again for each square, so the loop ends if a tap leads away from z17.
  for (int square = 1; square <= 9 && player.page() == "z17"; ++square) {
    useFirstOf(player, 23, 23, numbered("shit", square));
  }
  // The piano is played only once a[20] is set, even if the keys are in reach earlier.
  if (!player.canTap("y6") || !player.level<Room>().a[20]) return false;
  for (const char* name : {"y6", "y4", "y5", "y2", "y1", "y3"}) player.tapAtOnce(name);
  return true;
}

void walkthrough(Player& player) {
  player.tap({"hit12", "back_btn", "hit4", "stobj12", "back_btn"});
  // Opens item 12 now, since unlockWindow() takes stobj10 from it without tapping btn.
  player.select(12);
  player.tap({"btn", "close8"});
  for (const auto errand : {fetchBeads, mendCaterpillar, playPiano, unlockWindow}) errand(player);
  player.tap("door_hit1");
  player.tapAtOnce("door_hit2");
  player.pause("out");
  player.wait(300);
}

}  // namespace

RoomGuide guide() { return {3, walkthrough, answer}; }

}  // namespace parlow::attic
