/*
 * Plays level 8 as a line of ten errands on one Player, and turns words into positions of letter
 * wheels. capitalsOf makes the numbers; spell turns the wheels to them, while answerCase sets them
 * so that it ends on the winning tap and leaves the wait to fetchNet. What one errand picks up a
 * later one uses by number, so the order in playThrough is binding.
 */
#include "tests/rooms/level8_guide.h"

#include "tests/support/answers.h"

namespace parlow::beach_hut {

namespace {

// The frames of the letter wheels that show the capitals of the words.
std::vector<int> capitalsOf(std::string_view words) {
  // A is frame 1. Small letters and blanks are skipped and the words run together, so "cAP sAND"
  // gives 1, 16, 1, 14, 4.
  std::vector<int> frames;
  for (const char letter : words) {
    if (letter >= 'A' && letter <= 'Z') frames.push_back(letter - 'A' + 1);
  }
  return frames;
}

}  // namespace

void spell(Player& player, std::string_view words) { player.turnDials("s", capitalsOf(words)); }

void fetchPoster(Player& player) {
  player.tap({"hit1", "clk"});
  for (const double ms : {600, 600, 500, 300}) {
    player.wait(ms);
    player.pause("flight");
  }
  player.wait(600);
  player.expectPage("bg1");
  player.pause("fallen");
  player.tap({"pap", "thing1", "back_btn"});
}

void fetchPearl(Player& player) {
  player.tap({"hit9", "ccc4"});
  player.select(1);
  player.tap({"fib", "close1"});
  spell(player, "sTARFIsH sHOVEL sHIRT sHORts bUcKET cAP sAND");
  player.tap({"thing2", "back_btn"});
  player.select(2);
  player.tap("lol");
  player.wait(400);
  player.pause("open");
  player.tap({"thing3", "close2"});
}

void fetchBubbleMix(Player& player) {
  player.tap({"hit3", "thing4", "back_btn"});
  player.select(4);
  player.use(3, "hitstobj1");
  player.tap({"pp", "cbb1", "cbb", "nn", "thing5", "close4"});
}

void fetchCase(Player& player) {
  // thing15 is picked up here but used only in walkthrough, after clearWinch.
  player.tap({"hit4", "thing15"});
  player.use(5, "hitstobj4");
  player.tap({"wood", "wood1", "back_btn", "hit10", "ccc1"});
  // Each dial stands one past its count: 5 starfish are 6.
  player.turnDials("s", {6, 9, 3, 5});  // 5 starfish, 8 fish, 2 shells, 4 jellyfish
  player.tap({"thing6", "back_btn"});
}

void answerCase(Player& player) {
  player.select(6);
  player.tap({"box", "box1"});
  player.setDials("s", capitalsOf("wHALE seASHELL tURTLe crAB stARFISh sHARK dOLPHiN oCToPUS"));
}

void fetchNet(Player& player) {
  answerCase(player);
  player.awaitAnswer("dials");
  player.tap({"thing7", "close6"});
}

void fetchParts(Player& player) {
  player.tap("hit8");
  player.use(7, "hitstobj2");
  player.tap({"thing8", "thing10", "back_btn", "hit5"});
  player.use(10, "hitstobj5");
  player.tap({"ttt", "thing11", "thing12", "thing13", "back_btn"});
}

void fetchTugboat(Player& player) {
  player.tap({"hit11", "ccc5"});
  player.use(8, "hitstobj3");
  player.tap({"s6", "s6"});
  solveWidget(player);
  player.tap({"thing9", "back_btn"});
}

void completeTugboat(Player& player) {
  player.select(9);
  // The target is the part less 5: 12, 13 and 11 go on hitstobj7, 8 and 6.
  for (const int part : {12, 13, 11}) player.use(part, numbered("hitstobj", part - 5));
  player.wait(600);
  player.pause("hoisted");
  player.tap({"st", "close9"});
}

void fetchKey(Player& player) {
  player.tap({"hit2", "ccc2"});
  spell(player, "ABCDE");  // under the flags with the disc, the checks, the cross, the diamond, the stripes
  player.tap({"thing14", "back_btn"});
}

void clearWinch(Player& player) {
  player.tap("hit6");
  player.select(14);
  // tapAtOnce lets no time pass, so the pause falls on the tap itself, before the 300 ms that lead
  // back to the room.
  player.tapAtOnce("hitstobj9");
  player.pause("wound");
  player.wait(300);
  player.expectPage("bg1");
}

// An errand that is not in the list, such as answerCase, never matches as the last one, and then
// all ten run.
void playThrough(Player& player, void (*last)(Player&)) {
  for (const auto errand : {fetchPoster, fetchPearl, fetchBubbleMix, fetchCase, fetchNet, fetchParts,
                            fetchTugboat, completeTugboat, fetchKey, clearWinch}) {
    errand(player);
    if (errand == last) return;
  }
}

namespace {

void walkthrough(Player& player) {
  player.tap({"hit7", "back_btn"});
  playThrough(player, clearWinch);
  player.tap({"hit7", "back_btn"});
  player.use(15, "hitstobj10");
  player.tap("ee");
  // With the wait after the loop this makes 1420 ms. The tests read the screen right after
  // walkthrough, so the level must have ended by then.
  for (const double ms : {300, 600, 420}) {
    player.wait(ms);
    player.pause("door");
  }
  player.wait(100);
}

}  // namespace

RoomGuide guide() { return {8, walkthrough}; }

}  // namespace parlow::beach_hut
