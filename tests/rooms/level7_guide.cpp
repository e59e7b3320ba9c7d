/*
 * Plays level 7: a chain of errands and two games that run on a clock, a dragon to dodge and fruit
 * to catch. The games are played by looking and acting in turn: each look reads the clips anew,
 * taps at most one arrow and then lets time pass. wayToSafety chooses the arrow for dodgeDragon.
 * walkthrough goes through the whole level in order, while answer finishes whichever game is on
 * the screen.
 */
#include "tests/rooms/level7_guide.h"

#include <deque>
#include <set>

#include "tests/support/answers.h"

namespace parlow::nursery {
namespace {

// A small child takes this long to see a new threat, and this long for each press.
constexpr double kLookMs = 1200;
constexpr double kPressMs = 450;

// The arrow to press for the nearest place that is clear of the marked lanes; 0 if the bee is safe.
int wayToSafety(const Clip& game) {
  // A name that is not on the stage touches nothing, so without a marked lane the search ends at
  // once on the bee's own place.
  const auto touches = [&](const Box& bee, const std::vector<std::string>& names) {
    return std::ranges::any_of(names, [&](const std::string& name) {
      return game.find(name) != nullptr && game.child(name).bounds().overlaps(bee);
    });
  };
  struct Place {
    int x, y, firstArrow;
  };
  // The difference of two mapped points drops the offset and keeps the scale: if 0 maps to 100 and
  // 10 to 120, a step is 20.
  const double stride = game.toStage().map(Point{10, 0}).x - game.toStage().map(Point{0, 0}).x;
  const Box now = game.child("brick").bounds();
  std::set<std::pair<int, int>> seen;
  // Searches breadth first, so the first clear place found is the nearest, and carries along the
  // arrow that began each path: right, right, down returns 3. The pop stands in the loop header so
  // that continue drops the place as well.
  for (std::deque<Place> queue{{0, 0, 0}}; !queue.empty(); queue.pop_front()) {
    const auto [x, y, firstArrow] = queue.front();
    const Box bee{now.x + x * stride, now.y + y * stride, now.width, now.height};
    if (!seen.emplace(x, y).second || touches(bee, {"p1", "p2", "p3", "p4", "p5", "p6", "p7"})) continue;
    if (!touches(bee, {"fire1.lane", "fire2.lane"})) return firstArrow;
    for (const Place& step : {Place{-1, 0, 1}, {0, -1, 2}, {1, 0, 3}, {0, 1, 4}}) {
      queue.push_back({x + step.x, y + step.y, firstArrow != 0 ? firstArrow : step.firstArrow});
    }
  }
  // The walls leave no clear place in reach. The caller then waits, as it does for a safe bee.
  return 0;
}

bool answer(Player& player) {
  if (player.canTap("ff.s1")) {
    dodgeDragon(player);
  } else if (player.canTap("puz.s1")) {
    catchFruit(player);
  } else {
    return false;
  }
  return true;
}

// Shows a sequence step by step.
void watch(Player& player, int steps) {
  for (int step = 0; step < steps; ++step) {
    player.wait(300);
    player.pause("step");
  }
}

void walkthrough(Player& player) {
  player.tap({"hit12", "back_btn", "hit7", "back_btn", "hit6", "ccc7", "back_btn", "back_btn"});
  wakeBee(player);
  reachDragonGame(player);
  player.wait(4200);  // the first flame finds the bee at home
  player.pause("hit");
  dodgeDragon(player, 1);
  player.wait(100);
  player.pause("star");
  dodgeDragon(player);
  player.pause("won");
  player.tap({"back_btn", "hit6", "ccc7"});
  catchFruit(player);
  player.pause("won");
  player.tap({"thing7", "back_btn"});
  fetchJigsawPieces(player);

  player.tap({"hit7", "ccc10"});
  int target = 4;
  for (const int piece : {11, 10, 8, 4}) player.use(piece, numbered("hitstobj", target++));
  player.tap({"thing12", "thing15", "back_btn", "hit11"});
  player.use(12, "hitstobj8");
  watch(player, 1);
  player.tap({"thing13", "back_btn"});
  player.select(13);
  player.tap({"bx", "thing14", "close13"});
  player.select(15);
  player.use(14, "hitstobj9");
  player.tap({"clk", "thing16", "close15", "hit12"});
  player.select(16);
  player.tapAtOnce("hitstobj10");
  player.pause("butterfly");
  watch(player, 1);
  player.wait(100);
}

}  // namespace

void wakeBee(Player& player) {
  player.tap({"hit4", "tg", "thing9", "back_btn", "hit10", "ccc8"});
  player.use(9, "hitstobj3");
  watch(player, 7);
  player.expectPage("zoom22");
  player.back();
}

void fetchTile(Player& player) {
  player.tap({"hit1", "back_btn", "hit2", "ccc"});
  player.turnDials("s", {3, 2, 4, 1, 5});  // from short to tall: daisy, sunflower, bell, tulip, star
  player.tap({"thing2", "back_btn"});
  player.select(2);
  player.tap({"rrpo", "close2", "hit3", "ccc1", "ccc2"});
  player.turnDials("s", {2, 1, 4, 3});  // strawberry, carrot, aubergine, corn
  player.tap("thing3");
  player.backToRoom();
}

void openTileChest(Player& player) {
  player.tap({"hit5", "ccc3"});
  player.use(3, "hitstobj1");
  player.tap({"back_btn", "ccc3", "s5"});
  solveWidget(player);
  player.tap({"thing4", "thing5", "back_btn"});
}

void openPlayhouse(Player& player) {
  player.tap({"hit11", "ccc5"});
  player.use(5, "hitstobj2");
  watch(player, 2);
  player.expectPage("zoom11");
  player.back();
}

void fetchBook(Player& player) {
  player.tap({"hit13", "back_btn", "hit11", "hhh"});
  player.turnDials("s", {2, 3, 9, 10});  // 1 owl, 2 birds, 8 apples, 9 toadstools
  player.tap({"thing6", "back_btn"});
}

void startDragonGame(Player& player) {
  player.select(6);
  player.tap({"rrp1", "close6", "hit8", "ccc6"});
  int wheel = 0;
  // Digit 4 stands on frame 5, so the wheels s1 to s4 are turned to 5, 3, 6 and 10.
  for (const int digit : {4, 2, 5, 9}) player.turnTo(numbered("s", ++wheel), digit + 1);
  player.wait(300);
  player.expectPage("zoom15");
}

void reachDragonGame(Player& player) {
  for (const auto errand : {fetchTile, openTileChest, openPlayhouse, fetchBook, startDragonGame}) {
    errand(player);
  }
}

// Ends when the count matches or the game's clip is gone, so the clip is looked up again after
// every wait. The first look at a threat costs kLookMs and no press; later looks press one arrow
// each. With arrows 3, 3, 0 it waits 1200 ms, taps s3 and waits 450 ms, then waits 100 ms.
void dodgeDragon(Player& player, int passes) {
  bool pressing = false;
  for (int looks = 0; const Clip* game = player.level().find("fire.ff"); ++looks) {
    player.expect(looks < 3000, "the dragon game cannot be won");
    if (game->field("t_txt").text() == std::to_string(passes)) return;
    const int arrow = wayToSafety(*game);
    if (arrow == 0) {
      player.wait(100);
    } else if (pressing) {
      player.tapAtOnce(game->child("s", arrow));
      player.wait(kPressMs);
    } else {
      player.wait(kLookMs);
    }
    // exchange returns the old value and stores the new one, so the pause comes once for each
    // threat, at the look that finds the bee safe again.
    if (std::exchange(pressing, arrow != 0) && !pressing) player.pause("dodged");
  }
}

// c5 to c7 are asked in turn and lane 4 is what remains, so c8 is never read. The basket gets one
// tap a look: from 1 to lane 3 it needs s1 twice, 900 ms.
void catchFruit(Player& player) {
  for (int looks = 0; const Clip* game = player.level().find("puzz.puz"); ++looks) {
    player.expect(looks < 100, "the fruit game cannot be won");
    int lane = 1;
    while (lane < 4 && !game->child("c", lane + 4).playing()) ++lane;
    const int basket = game->child("box").frame();
    if (basket != lane) player.tapAtOnce(game->child(basket < lane ? "s1" : "s2"));
    player.wait(kPressMs);
    if (basket != lane) player.pause("basket");
  }
}

void fetchJigsawPieces(Player& player) {
  player.select(7);
  player.tap({"vvv", "thing8", "close7", "hit1", "thing10", "back_btn", "hit9", "thing11", "back_btn"});
}

RoomGuide guide() { return {7, walkthrough, answer}; }

}  // namespace parlow::nursery
