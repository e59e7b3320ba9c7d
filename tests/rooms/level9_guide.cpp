/*
 * Plays level 9 by errands that call the errands they need, so fetchMoon, at the end of the chain,
 * plays nearly the whole room. Nothing remembers what was done: two errands of the same chain
 * called on one level would play their shared part twice. fetchHeartKey and fetchCasketAndLetter
 * form a short chain of their own, which fetchStars joins to the long one. The tile puzzles go
 * through swapInto, which reads the tiles as they stand and needs no fixed starting order.
 */
#include "tests/rooms/level9_guide.h"

namespace parlow::bedroom {
namespace {

// Swaps tiles until s1, s2, ... show these frames. No time passes.
void swapInto(Player& player, const std::vector<int>& frames) {
  const auto frameOf = [&](int tile) { return player.reachable(numbered("s", tile))->frame(); };
  int place = 0;
  // Settles the places from s1 on, so the tile wanted is at this place or further along. With 3,
  // 1, 2 shown and 1, 2, 3 wanted it swaps s2 with s1, then s3 with s2. Each frame must be on one
  // of these tiles, or the search would run past the last.
  for (const int frame : frames) {
    int from = ++place;
    if (!player.canTap("s1")) break;  // the rest stood right already
    while (frameOf(from) != frame) ++from;
    if (from == place) continue;
    player.tapAtOnce(numbered("s", from));
    // One pause at most for a whole arrangement, and none if the first tile stood right.
    if (place == 1) player.pause("picked");
    player.tapAtOnce(numbered("s", place));
  }
}

void arrange(Player& player, const std::vector<int>& frames) {
  swapInto(player, frames);
  player.awaitAnswer("arranged");
}

// Lets a sequence play for so many steps.
void watch(Player& player, int steps) {
  for (int step = 0; step < steps; ++step) {
    player.wait(300);
    player.pause("step");
  }
}

void walkthrough(Player& player) {
  fetchMoon(player);
  player.tap({"hit10", "ccc6"});
  player.use(14, "hitstobj4");
  watch(player, 4);
}

}  // namespace

void answerWindowTiles(Player& player) {
  player.tap({"hit10", "back_btn", "hit1", "ccc"});
  swapInto(player, {24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
}

void fetchBinoculars(Player& player) {
  answerWindowTiles(player);
  player.awaitAnswer("arranged");
  player.expectPage("zoom1");
  player.tap({"thing1", "back_btn"});
}

void fetchStoryBook(Player& player) {
  fetchBinoculars(player);
  player.select(1);
  player.tap({"mun", "close1", "hit2", "ccc1"});
  player.turnDials("s", {6, 8, 7, 5});  // 5 rockets, 7 stars, 6 moons, 4 planets
  player.expectPage("zoom4");
  player.tap({"thing2", "back_btn"});
}

void fetchMoonflower(Player& player) {
  fetchStoryBook(player);
  player.select(2);
  player.tap({"bk", "bk1", "close2", "hit9", "ccc4"});
  // Letters count from A as 1: H is 8, S is 19.
  player.turnDials("s", {8, 19, 21, 22, 6, 21, 21, 22, 5});  // HSUVFUUVE
  player.expectPage("zoom6");
  player.tap({"thing3", "back_btn"});
}

void fetchScroll(Player& player) {
  fetchMoonflower(player);
  player.tap({"hit8", "thing4", "back_btn"});
  player.select(3);
  player.use(4, "hitstobj1");
  watch(player, 6);
  player.tap({"cv", "thing5", "close3"});
}

void fetchNightcap(Player& player) {
  fetchScroll(player);
  player.select(5);
  player.tap({"nunq", "close5", "hit6"});
  arrange(player,
          {1, 8, 3, 5, 7, 4, 2, 6, 9});  // rocket, cloud, moon; sun, dove, star; planet, bolt, telescope
  player.tap({"thing6", "back_btn"});
}

void fetchHeartKey(Player& player) { player.tap({"hit3", "pm", "thing8", "back_btn"}); }

void fetchCasketAndLetter(Player& player) {
  fetchHeartKey(player);
  player.tap({"hit2", "ccc2"});
  player.use(8, "hitstobj3");
  watch(player, 3);
  player.expectPage("zoom4");
  player.tap({"thing9", "thing10", "back_btn"});
}

void fetchStars(Player& player) {
  fetchNightcap(player);
  player.tap("hit4");
  player.use(6, "hitstobj2");
  watch(player, 1);
  player.tap({"thing7", "back_btn", "hit7", "thing12", "back_btn", "hit5", "pil", "thing13", "back_btn"});

  fetchCasketAndLetter(player);
  player.select(10);
  player.tap({"bb", "close10", "hit2", "ccc3"});
  player.turnDials("s", {3, 2, 1});  // full moon, half moon, crescent
  player.expectPage("zoom4");
  player.tap({"thing11", "back_btn"});
}

void fetchMoon(Player& player) {
  fetchStars(player);
  player.select(9);
  player.tap("ck");
  int target = 5;
  // Star 13 goes on hitstobj5, 7 on hitstobj6, 12 on hitstobj7 and 11 on hitstobj8.
  for (const int star : {13, 7, 12, 11}) player.use(star, numbered("hitstobj", target++));
  player.tap({"thing14", "close9"});
}

RoomGuide guide() { return {9, walkthrough}; }

}  // namespace parlow::bedroom
