/*
 * Plays level 5 from the tins to the door. The tins give the heart key, which leave() spends on
 * the way to three hands; the hands open the cabinet that holds part of the crank, and the crank
 * opens the window to the door's key. fetch() does the simple pickups, and cutOpen() the two that
 * need the scissors. The two dial puzzles are split off as functions that stop on the winning tap,
 * and their callers await the answer.
 */
#include "tests/rooms/level5_guide.h"

namespace parlow::sweetShop {

void fetch(Player& player, int hotspot, int item) {
  player.tap({numbered("hit", hotspot), numbered("stobj", item), "back_btn"});
}

// Item 2 opens the way to 9, and 9 holds the scissors, item 13, which cutOpen() uses.
void fetchScissors(Player& player) {
  fetch(player, 1, 2);
  player.tap("hit2");
  player.use(2, "h_hit");
  player.tap({"stobj9", "back_btn"});
  player.select(9);
  player.tap({"stobj13", "close8"});
}

void fetchCandies(Player& player) {
  // Each holder gives one candy: the one at hotspot 12 is item 5 and releases candy 16.
  const struct { int hotspot, item, candy; } kHolders[] = {{12, 5, 16}, {10, 4, 14}, {11, 3, 15}};
  for (const auto& [hotspot, item, candy] : kHolders) {
    fetch(player, hotspot, item);
    player.select(item);
    player.tap(numbered("stobj", candy));
    player.closePanel();
  }
}

// The strawberry, the cupcake and the doughnut, in that order.
void fetchTreats(Player& player) {
  fetchCandies(player);
  player.select(14);
  player.tap({"s_hit2", "s_hit3", "s_hit1", "shr_hit", "stobj22", "close10"});
  fetch(player, 13, 11);
  player.tap({"hit14", "box1_hit", "box2_hit", "box3_hit", "box4_hit", "box5_hit", "box6_hit", "stobj28"});
  player.back();
}

void fetchTins(Player& player) {
  // Tins 6, 7 and 8 lie at hotspots 4, 5 and 6.
  for (int tin = 6; tin <= 8; ++tin) fetch(player, tin - 2, tin);
}

void tapTinsOpen(Player& player) {
  int tin = 6;
  for (const char* hitArea : {"hts1", "hits2", "hts3"}) {
    player.select(tin);
    for (int taps = 0; taps < 6; ++taps) player.tap(hitArea);
    // Compares before it counts on, so the heart key is taken from the third tin, while its panel
    // is still open.
    if (tin++ == 8) player.tap("stobj23");
    player.closePanel();
  }
}

// The heart key, 23, gives item 24, which holds the coin, 25. The machine is item 1, and the coin
// goes into its panel.
void buyPaper(Player& player) {
  player.tap("hit7");
  player.use(23, "key_hit");
  player.tap({"key_hit1", "stobj24", "back_btn"});
  player.select(24);
  player.tap({"book_hit", "stobj25", "close17"});
  fetch(player, 1, 1);
  player.select(1);
  player.use(25, "coin_hit");
}

void readPaper(Player& player) {
  buyPaper(player);
  player.tap({"paper_hit", "stobj26", "close1"});
  player.select(26);
  player.tap({"paper_hit", "close18"});
}

void answerTill(Player& player) {
  fetch(player, 8, 18);
  player.select(18);
  player.tap("bk_hit");
  // Each dial stands one above its count, so 9 lollipops need 10.
  player.setDials("v", {10, 8, 7, 6});  // 9 lollipops, 7 biscuits, 6 ice creams, 5 bars of chocolate
}

void answerLunchBox(Player& player) {
  fetch(player, 9, 19);
  player.select(19);
  player.tap("bs_hit");
  player.setDials("r", {3, 1, 2});  // strawberry, cupcake, doughnut, as they were taken
}

namespace {

void fetchRecord(Player& player) {
  readPaper(player);
  answerTill(player);
  player.awaitAnswer("dials");
  player.tap({"stobj27", "close13"});
}

// Needs the scissors in hand. The 100 ms let the cut finish before the prize is tapped.
void cutOpen(Player& player, int item, std::string_view target, std::string_view prize) {
  player.select(item);
  player.use(13, target);
  player.wait(100);
  player.pause("cut");
  player.tap(prize);
  player.closePanel();
}

// Needs the scissors for the box and the record, item 27, for the player inside it. The tune is
// then entered at hotspot 9, and z9 shows that it was right.
void openMusicBox(Player& player) {
  fetch(player, 3, 12);
  cutOpen(player, 12, "box_hit", "stobj20");
  player.select(20);
  player.use(27, "rnd_hit");
  player.tap({"close15", "hit9", "pz1_hit", "ch_hit"});
  player.tap({"c6", "c4", "c1", "c3", "c2"});  // drop, flower, heart, moon, star
  player.expectPage("z9");
  player.tap({"pz1_hit", "hand1"});
  player.backToRoom();
}

void openLunchBox(Player& player) {
  fetchTreats(player);
  answerLunchBox(player);
  player.awaitAnswer("dials");
  player.tap({"hand2", "close14"});
}

void walkthrough(Player& player) {
  player.tap({"hit19", "door1_hit2", "back_btn", "back_btn", "hit16", "hand_hit", "back_btn", "back_btn"});
  fetchTins(player);
  tapTinsOpen(player);
  leave(player);
}

}  // namespace

// The record and the scissors come first because openMusicBox() uses both. The third hand is cut
// out of item 29.
void fetchHands(Player& player) {
  fetchRecord(player);
  fetchScissors(player);
  openMusicBox(player);
  openLunchBox(player);
  player.tap({"hit15", "drw_hit", "stobj29", "back_btn"});
  cutOpen(player, 29, "billow_hit", "hand3");
}

// Item 31 takes the handle, item 10, and together they give the crank, 32.
void fetchCrank(Player& player) {
  fetch(player, 16, 31);
  fetch(player, 18, 10);
  player.select(31);
  player.tap("st_hit");
  player.use(10, "st1_hit");
  player.tap({"stobj32", "close11"});
}

void leave(Player& player) {
  fetchHands(player);
  player.tap({"hit16", "hand_hit"});
  // The three hands are used as one item, 17, each in its own hollow. The page z18 shows the
  // cabinet open, which fetchCrank() relies on for item 31.
  for (const char* hollow : {"hdhit3", "hdhit1", "hdhit2"}) player.use(17, hollow);
  player.expectPage("z18");
  player.back();
  fetchCrank(player);
  player.tap("hit17");
  player.use(32, "window_hit");
  player.tap({"sg_hit2", "stobj30", "back_btn", "hit19", "door1_hit2"});
  player.use(30, "door_hit");
  // An empty first place in the strip means that every item has been used up by the time the door
  // is unlocked.
  player.expect(player.level().strip.objectId(1) == 0, "an item is left over");
  player.tap("door1_hit");
}

// Without an answer function the pointer stays null, so a caller has to check it before the call.
RoomGuide guide() { return {5, walkthrough}; }

}  // namespace parlow::sweetShop
