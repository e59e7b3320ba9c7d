/*
 * Plays level 2 with the guide's errands and looks at both the screen and the Room behind it,
 * whose open, use, selection and strip show what the game believes. Things are known by number:
 * thing18 on a page becomes item 18 in the strip. Many tests act before a delayed result has
 * arrived, by leaving the page, opening a panel or filling the next place, and check that nothing
 * is lost, given twice or brought back.
 */
#include <gmock/gmock.h>

#include "engine/room.h"
#include "tests/rooms/level2_guide.h"
#include "tests/support/restless.h"

namespace parlow {
namespace {

using namespace study;

class Level2 : public testing::Test {
 protected:
  Level2() { player.enterLevel(2); }

  Room& room() { return player.level<Room>(); }
  // Empties the event list, so a call whose count is dropped serves to forget earlier loads.
  long interstitials() { return std::ranges::count(player.takeEvents(), "interstitial load"); }
  std::string sunCount() { return room().strip.icon(22).field("txt2").text(); }

  void fetchAllShapes() {
    for (const auto errand : {fetchStar, fetchHeart, fetchFlower, fetchMoon}) errand(player);
  }

  Player player;
};

TEST_F(Level2, TheFlowerSurvivesLeavingRightAfterTheThirdPen) {
  fetchInk(player);
  player.tap("hit6");
  player.use(8, "hitstobj1");
  player.use(8, "hitstobj3");
  EXPECT_TRUE(player.holds(8));
  EXPECT_EQ(interstitials(), 1);  // the third pen of the row asks, whenever it is filled
  player.select(8);
  // The pen filled last holds the flower, here the second. The page is left with no wait, so the
  // flower must be found there on the return.
  player.tapAtOnce("hitstobj2");
  player.back();

  player.tap({"hit6", "pen2.thing18"});
  EXPECT_TRUE(player.holds(18));
  EXPECT_FALSE(player.holds(8));
}

TEST_F(Level2, OfPensFilledInOneGoOnlyTheLastGivesTheFlower) {
  fetchInk(player);
  player.tap("hit6");
  for (const char* pen : {"hitstobj1", "hitstobj2", "hitstobj3"}) {
    player.tapAtOnce("stobj8");
    player.tapAtOnce(pen);
  }
  // Time for the results of all three pens, so a flower in the first or second would be seen by
  // now.
  player.wait(300);
  EXPECT_FALSE(player.sees("pen1.thing18") || player.sees("pen2.thing18"));
  player.tap({"pen3.thing18", "back_btn"});
  EXPECT_FALSE(player.sees("thing18"));
}

TEST_F(Level2, TheSecondSunTakenThroughTheIconIsGoneFromTheBox) {
  fetchAllShapes();
  solveMazeBox(player);
  player.closePanel();
  player.checksSizes = false;
  player.tap("obj1.thing23");

  EXPECT_EQ(room().examined(), 1);  // the press went on to the icon
  EXPECT_FALSE(player.sees("thing23"));
  // The first sun was not fetched here, so a count of 2 would mean that this one was taken twice.
  EXPECT_EQ(sunCount(), "1");
}

TEST_F(Level2, AnItemReleasedUnderItsOpenPanelStaysGone) {
  fetchSketchbook(player);
  player.tap("hit1");
  int number = 0;
  for (const int face : {4, 4, 4, 4, 1, 3, 4, 2, 3, 2, 2, 3, 2, 2})
    player.turnTo(numbered("s", ++number), face);
  player.select(3);  // within the half second before the puzzle reports
  // The puzzle has reported and changed the page, but the open panel still covers thing15.
  ASSERT_EQ(player.page(), "zoom2");
  EXPECT_FALSE(player.canTap("thing15"));

  player.closePanel();
  EXPECT_FALSE(player.sees("stobj3"));
  checkStrip(player);
}

TEST_F(Level2, TheToysTurnOnlyOnceTheEaselIsPaintedAndTheLastOneTurnedIsThePrize) {
  player.tap({"hit13", "s1"});
  EXPECT_EQ(room().child("s1").frame(), 1);
  EXPECT_EQ(room().child("toyCatch").frame(), 1);
  player.tap({"back_btn", "hit11", "thing7"});
  player.use(7, "hitstobj5");
  player.tap({"back_btn", "hit13"});
  EXPECT_TRUE(player.sees("toyCatch"));  // the lock hangs open, where it was
  EXPECT_EQ(room().child("toyCatch").frame(), 2);

  // The rocket, s1, belongs at 4, and the next tap on it turns it away before s2 comes right, so
  // no prize may show.
  player.turnDials("s", {4, 0, 3});
  player.tap({"s1", "s2"});  // the rocket has gone past its place
  EXPECT_FALSE(player.sees("thing19") || player.sees("thing20") || player.sees("thing21"));
  // The other two are in place by now, which makes s1 the last one turned and its toy, thing20,
  // the prize.
  player.turnTo("s1", 4);
  player.tap({"thing20", "back_btn", "hit13"});
  EXPECT_FALSE(player.sees("s1") || player.canTap("s2") || player.canTap("s3"));

  player.select(20);
  player.tap({"zs8", "thing16", "close8_mc"});
  EXPECT_TRUE(player.holds(16));
  EXPECT_FALSE(player.holds(20));
}

TEST_F(Level2, TheAnimalLockFollowsTheOrderOfTakingAndTheCupboardShowsIt) {
  fetchHeart(player);
  openToyChest(player);
  player.tap({"hit3", "thing13", "thing11", "back_btn", "hit2"});
  // Animal 13 was taken first, so the first place shows frame 3. With two taken, the third place
  // is still empty.
  EXPECT_EQ(room().child("cup.puz.s1").frame(), 3);
  EXPECT_FALSE(player.sees("puz.s3"));
  EXPECT_EQ(room().strip.icon(11).field("txt").text(), "2");

  player.tap({"back_btn", "hit3", "thing14", "thing12", "back_btn", "hit4", "zss2"});
  player.turnDials("s", {1, 2, 3, 4});
  EXPECT_EQ(player.page(), "zoom6");
  // The order of taking was 13, 11, 14, 12, and each number less ten gives 3, 1, 4, 2.
  player.turnDials("s", {3, 1, 4, 2});
  EXPECT_EQ(player.page(), "zoom5");
  EXPECT_EQ(room().strip.objectId(3), 0);  // the heart is left, and the four animals are gone
  EXPECT_FALSE(player.canTap("zss2"));
}

TEST_F(Level2, TheDoorTakesSunsOnlyOnceBothAreFoundAndOneInEachHollow) {
  fetchFirstSun(player);
  player.tap({"hit14", "zss5"});
  player.use(22, "hitstobj7");
  EXPECT_FALSE(room().use[7]);
  EXPECT_EQ(room().selection(), 0);
  player.backToRoom();

  fetchAllShapes();
  solveMazeBox(player);
  player.tap({"box.thing23", "close1_mc", "hit14", "zss5"});
  player.use(22, "hitstobj7");
  // The hollow is already filled, so the second use must not cost the other sun.
  player.use(22, "hitstobj7");
  EXPECT_EQ(sunCount(), "1");
  player.tap({"back_btn", "zss4"});
  interstitials();
  player.use(22, "hitstobj6");
  EXPECT_EQ(interstitials(), 1);
  EXPECT_FALSE(player.canTap("options") || player.canTap("back_btn"));
  player.wait(80);
  EXPECT_EQ(player.screen(), "escapepage");
}

TEST_F(Level2, TheDrawerCannotBeLeftWhileItOpens) {
  player.tap({"hit7", "zs411", "thing9", "back_btn", "hit10", "zss3"});
  player.use(9, "hitstobj4");
  EXPECT_FALSE(player.canTap("back_btn"));
  player.wait(1000);
  EXPECT_EQ(player.page(), "zoom12");
  // One step back leads to the room itself, not to the closed drawer.
  player.back();
  EXPECT_EQ(player.page(), "bg1");
}

TEST_F(Level2, AMazeIsLostAtAWallAndWonByAQuickCleanDrag) {
  fetchStar(player);
  player.tap({"hit12", "thing1"});
  player.select(1);
  player.tap("zs44");
  player.use(16, "hitstobj11");
  const std::vector<Point> route = mazeRoute("solll7");

  player.drag({route.front(), route.back()});  // straight through the walls
  // Twice the wait that the win below is given, so a win by mistake would have shown.
  player.wait(600);
  EXPECT_FALSE(room().open[17]);

  player.down(route.front());
  for (const Point corner : route) player.move(corner);
  player.up(route.back());
  player.tapAtOnce("close1_mc");  // the box moves on all the same
  player.wait(300);
  EXPECT_TRUE(room().open[17]);
}

}  // namespace
}  // namespace parlow
