/*
 * Plays level 2 as errands that collect four shapes and a first sun, then spends the shapes on the
 * maze box, which yields the second sun. Many errands are chains in which an item is examined in
 * its panel to release the next. The walkthrough runs them in an order that has each item in hand
 * before it is used. solveMazeBox() calls answer() to drag the token, so the scripted play and the
 * player who wanders share one table of routes.
 */
#include "tests/rooms/level2_guide.h"

#include "engine/room.h"

namespace parlow::study {

// Brings shape 16 for the maze box. Item 7 goes on hitstobj5 before the dials are turned, and
// answer() likewise waits for use[5] before it turns them.
void fetchStar(Player& player) {
  player.tap({"hit13", "s1", "back_btn", "hit11", "thing7"});
  player.use(7, "hitstobj5");
  player.wait(300);
  player.pause("painted");
  player.tap({"back_btn", "hit13"});
  player.turnDials("s", {4, 2, 3});  // the rocket to the left, the plane to the right, the fish down
  player.tap("thing19");
  player.select(19);
  player.tap({"zs7", "thing16", "close7_mc", "back_btn"});
}

// Item 6 takes item 10 and releases 4, and 4 releases 3, so the panels have to be opened in that
// order.
void fetchSketchbook(Player& player) {
  player.tap({"hit9", "thing10", "back_btn", "hit8", "thing6"});
  player.select(6);
  player.use(10, "hitstobj9");
  player.tap({"thing4", "close6_mc"});
  player.select(4);
  player.tap({"zs2", "zs3", "thing3", "close4_mc", "back_btn"});
  player.select(3);
  player.tap({"zs1", "close3_mc"});
}

void fetchHeart(Player& player) {
  fetchSketchbook(player);
  player.tap({"hit2", "back_btn", "hit1"});
  player.turnDials("s", {4, 4, 4, 4, 1, 3, 4, 2, 3, 2, 2, 3, 2, 2, 1, 1});
  player.expectPage("zoom2");
  player.tap({"thing15", "back_btn"});
}

void fetchInk(Player& player) {
  player.tap({"hit5", "zs41", "thing5"});
  player.select(5);
  player.tap({"zs4", "thing8", "close5_mc", "back_btn"});
}

// The one ink item, 8, serves all three pens.
void fetchFlower(Player& player) {
  fetchInk(player);
  player.tap("hit6");
  for (const char* pen : {"hitstobj2", "hitstobj3", "hitstobj1"}) player.use(8, pen);
  player.tap({"pen1.thing18", "back_btn"});
}

// The waits let the opening play out: 500 ms to catch it halfway, then 600 more before zoom12 is
// expected.
void fetchMoon(Player& player) {
  player.tap({"hit7", "zs411", "thing9", "back_btn", "hit10", "zss3"});
  player.use(9, "hitstobj4");
  player.wait(500);
  player.pause("opening");
  player.wait(600);
  player.expectPage("zoom12");
  player.pause("open");
  player.tap({"thing17", "back_btn"});
}

void openToyChest(Player& player) {
  player.tap({"hit8", "thing2", "back_btn"});
  player.select(2);
  player.tap({"close2_mc", "hit3", "zss1"});
  // The six taps follow each other with no time between. The seventh, on s3, completes the
  // sequence, and zoom3 shows that it was accepted.
  for (const char* cell : {"s1", "s2", "s5", "s3", "s1", "s4"}) player.tapAtOnce(cell);
  player.tap("s3");
  player.expectPage("zoom3");
  player.back();
}

void fetchFirstSun(Player& player) {
  openToyChest(player);
  player.tap(
      {"hit3", "thing12", "thing14", "thing11", "thing13", "back_btn", "hit2", "back_btn", "hit4", "zss2"});
  // Each dial takes the item's number less 10: 12, 14, 11, 13 become 2, 4, 1, 3. A change in the
  // order of taking changes the answer.
  player.turnDials("s", {2, 4, 1, 3});  // frog, snail, duck, ladybird, as they were taken
  player.tap({"thing22", "back_btn"});
}

// The table holds points on the board, and the offset moves them to the stage: {64, 64} becomes
// {268, 210}. The route is a copy, so the static table keeps its own values from call to call. An
// unknown class name makes at() throw.
std::vector<Point> mazeRoute(const std::string& maze) {
  static const std::map<std::string, std::vector<Point>> kOnTheBoard = {
      {"solll7", {{576, 64}, {64, 64}, {64, 192}, {576, 192}, {576, 320}, {192, 320}}},
      {"solll4", {{64, 64}, {64, 320}, {224, 320}, {224, 64}, {416, 64}, {416, 320}, {576, 320}, {576, 64}}},
      {"solll5", {{64, 320}, {64, 64}, {576, 64}, {576, 320}, {420, 320}, {224, 224}}},
      {"solll6",
       {{64, 192},
        {64, 64},
        {192, 64},
        {192, 320},
        {448, 320},
        {448, 192},
        {320, 192},
        {320, 64},
        {576, 64},
        {576, 320}}},
  };
  std::vector<Point> route = kOnTheBoard.at(maze);
  for (Point& point : route) point = {point.x + 204, point.y + 146};
  return route;
}

namespace {

// Tries the picture dials first, then a maze. The token's parent is the maze clip, whose class
// name selects the route. With no token in reach there is nothing to answer, and the result is
// false.
bool answer(Player& player) {
  if (player.page() == "zoom15" && player.canTap("s1") && player.level<Room>().use[5]) {
    player.turnDials("s", {4, 2, 3});
    return true;
  }
  const Clip* token = player.reachable("item1");
  if (token != nullptr) player.drag(mazeRoute(token->parent()->className()));
  return token != nullptr;
}

void walkthrough(Player& player) {
  player.tap({"hit14", "zss4", "back_btn", "back_btn"});
  for (const auto errand : {fetchStar, fetchHeart, fetchFlower, fetchMoon, fetchFirstSun, solveMazeBox})
    errand(player);
  // solveMazeBox() leaves the panel open, so the second sun is taken and the panel closed before
  // moving on. Both suns are then used as item 22.
  player.tap({"box.thing23", "close1_mc", "hit14", "zss4"});
  player.use(22, "hitstobj6");
  player.tap({"back_btn", "zss5"});
  player.use(22, "hitstobj7");
  player.wait(300);
}

}  // namespace

// Shapes 16, 15, 17 and 18 go on hitstobj11 to hitstobj14 in that order. They come from
// fetchStar(), fetchHeart(), fetchMoon() and fetchFlower().
void solveMazeBox(Player& player) {
  player.tap({"hit12", "thing1", "back_btn"});
  player.select(1);
  player.tap("zs44");
  int target = 11;
  for (const int shape : {16, 15, 17, 18}) {
    player.use(shape, numbered("hitstobj", target++));
    // The call does the work as well as the check: it drags the token through the maze that the
    // shape has just opened.
    player.expect(answer(player), "no maze opened");
    player.wait(Player::kPaceMs);
    player.pause("maze");
  }
}

RoomGuide guide() { return {2, walkthrough, answer}; }

}  // namespace parlow::study
