/*
 * Plays level 1 as a chain of errands, each a fixed script of taps and item uses on a Player. An
 * errand relies on what earlier ones left behind, both the items held and the view shown, so
 * playUpTo() runs them in story order and can stop short of a given one. The clue answers sit in
 * constants shared by the errands and by answer(), which enters them for a player who did not
 * follow the script.
 */
#include "tests/rooms/level1_guide.h"

#include "levels/level1/play.h"

namespace parlow::toyroom {
namespace {

// Dial positions count from 1, so the names can go straight into the chart: pear is 4.
enum Fruit { apple = 1, banana, grapes, pear };

const std::vector<int> kFruitChart = {pear,   grapes, grapes, banana,  //
                                      banana, apple,  pear,   pear,    //
                                      pear,   grapes, banana, pear};
// Moon, sun, sun; heart, ball, triangle; drop, square, drop.
constexpr std::string_view kLampRows[] = {"211", "132", "323"};
// Pig, frog, cat, chick.
constexpr std::string_view kTune = "3214";

// The pauses bracket the wait: the first comes right after the last tap, the second once kPaceMs
// has passed.
void enter(Player& player, std::string_view stem, std::string_view digits) {
  tapDigits(player, stem, digits);
  player.pause("entered");
  player.wait(Player::kPaceMs);
  player.pause("answered");
}

}  // namespace

// Taps at most one arrow, which is enough for two views: 1 by prevbuton, any other number by
// nxtbuton. It steps back to the room first, because the page name is compared with that of a
// view, such as mpage2.
void goToView(Player& player, int view) {
  player.backToRoom();
  if (player.page() != numbered("mpage", view)) player.tap(view == 1 ? "prevbuton" : "nxtbuton");
}

// Stem "kbut" with digits "3214" taps kbut3, kbut2, kbut1, kbut4. Empty digits tap nothing.
void tapDigits(Player& player, std::string_view stem, std::string_view digits) {
  for (const char digit : digits) player.tapAtOnce(std::string(stem) + digit);
}

void fetchPurse(Player& player) {
  player.tap({"nxtbuton", "bhit", "backbuton", "prevbuton", "hit1", "backbuton", "nxtbuton", "bhit"});
  player.turnDials("f", kFruitChart);
  player.tap({"bobj1", "sobj1", "backbuton"});
}

void fetchCoins(Player& player) {
  player.select(kPurse);
  player.tap({"pobj1", "pobj1in", "coin1", "coin2", "coin3", "close1"});
}

// The coins are used as one item, once for each slot.
void feedCoinMachine(Player& player) {
  goToView(player, 1);
  player.tap("hit2");
  for (const char* slot : {"chit1", "chit2", "chit3"}) player.use(kCoins, slot);
  player.back();
}

// Starts with no goToView(), so it needs the view 1 that feedCoinMachine() ends on.
void fetchBallAndOne(Player& player) {
  player.tap({"hit3", "train_mc"});
  for (const std::string_view row : kLampRows) enter(player, "wheel", row);
  player.tap({"sobj3", "sobj4", "backbuton"});
}

// The ball comes from fetchBallAndOne(). The box has to be selected before the heart key can go on
// pobj2 in its panel.
void fetchTwo(Player& player) {
  goToView(player, 2);
  player.tap("bg_elephant");
  player.use(kBall, "p8hit");
  player.tap({"sobj5", "sobj6"});
  player.select(kBox);
  player.use(kHeartKey, "pobj2");
  player.tap({"sobj7", "close2", "backbuton"});
}

// The rings go on from large to small, all on the same target.
void fetchThree(Player& player) {
  player.tap({"hit1", "bg_color_mc", "sobj8", "sobj9", "sobj10"});
  for (const Item ring : {kLargeRing, kMiddleRing, kSmallRing}) player.use(ring, "p10hit");
  player.tap({"backbuton", "sobj11"});
}

// Needs the three numbers that fetchBallAndOne(), fetchTwo() and fetchThree() bring.
void fetchShelfStars(Player& player) {
  goToView(player, 1);
  player.tap("num_mc");
  player.use(kNumberOne, "one_mc");
  player.use(kNumberTwo, "two_mc");
  player.use(kNumberThree, "three_mc");
  player.tap({"star1", "star2", "backbuton"});
}

void fetchBatteries(Player& player) {
  player.tap(
      {"nxtbuton", "magic_mc", "backbuton", "chat_mc", "backbuton", "prevbuton", "bg_kittar", "hitar_hit"});
  enter(player, "kbut", kTune);
  player.tap({"star3", "kit_in_mc", "backhit", "inhit3", "battry1", "battry2", "battry3"});
  player.backToRoom();
}

// Begins with nxtbuton, so it must start from view 1, and it stays on the other view.
// fetchLastStar() and unlockDoor() tap there at once, without turning the view themselves.
void powerMusicBox(Player& player) {
  player.tap({"nxtbuton", "music_mc", "musichit", "p15in_hit"});
  for (const char* slot : {"b1", "b2", "b3"}) player.use(kBatteries, slot);
  player.tap({"backbuton", "p15in_hit1", "backbuton"});
}

void fetchLastStar(Player& player) {
  player.tap("music_mc");
  enter(player, "mbut", kTune);
  player.tap({"star4", "backbuton"});
}

// The four stars come from three errands: two from the shelf, one from fetchBatteries() and one
// from fetchLastStar().
void unlockDoor(Player& player) {
  player.tap("magic_mc");
  for (const char* slot : {"s1", "s2", "s3", "s4"}) player.use(kStars, slot);
  player.tap({"sobj14", "backbuton", "bgdoor"});
  player.use(kMoonKey, "keyhit");
}

// Compares function pointers and returns before playing the match. fetchTwo, for example, leaves
// the first four errands played. A null pointer matches none, so the whole list is played.
void playUpTo(Player& player, void (*errand)(Player&)) {
  for (const auto each : {fetchPurse, fetchCoins, feedCoinMachine, fetchBallAndOne, fetchTwo, fetchThree,
                          fetchShelfStars, fetchBatteries, powerMusicBox, fetchLastStar, unlockDoor}) {
    if (each == errand) return;
    each(player);
  }
}

namespace {

// Goes by way of home_mc, yesbtn and start_btn before the first errand, and taps door_inhit after
// the last.
void walkthrough(Player& player) {
  player.tap({"pause_mc", "symbol_mc"});
  player.tapAtOnce("home_mc");
  player.wait(1000);
  player.pause("home_mc");
  player.tap("yesbtn");
  player.tap("start_btn");
  playUpTo(player, nullptr);
  player.tap("door_inhit");
  player.wait(200);
}

// Tells the puzzle by which first control can be tapped.
bool answer(Player& player) {
  if (player.canTap("f1")) {
    player.turnDials("f", kFruitChart);
  } else if (player.canTap("wheel1")) {
    // The frame of inw1 counts from 1 and picks the row: frame 2 gives "132", which taps wheel1,
    // wheel3, wheel2. One row is entered per call.
    tapDigits(player, "wheel", kLampRows[player.reachable("wheel1")->child("inw1").frame() - 1]);
  } else if (player.canTap("kbut1")) {
    player.tapAtOnce("rbutton");
    tapDigits(player, "kbut", kTune);
  } else if (player.canTap("mbut1")) {
    player.tapAtOnce("reset_btn");
    tapDigits(player, "mbut", kTune);
  } else {
    return false;
  }
  return true;
}

}  // namespace

// The controls are on every page, and would take up most of the restless player's moves.
RoomGuide guide() { return {1, walkthrough, answer, {"home_mc", "pause_mc", "mute_mc", "walk_mc"}}; }

}  // namespace parlow::toyroom
