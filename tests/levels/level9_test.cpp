/*
 * Plays the bedroom level and checks its locks, its items and the way out through the score page.
 * Each test starts in level 9 with its own in-memory storage, and the guide's functions carry it
 * to the step under test. Many steps run on for a while after a tap, so the tests wait to just
 * before and just after a change, or close a panel at once, to see that nothing is lost or done
 * twice.
 */
#include <gmock/gmock.h>

#include "engine/room.h"
#include "tests/rooms/level9_guide.h"
#include "tests/support/answers.h"

namespace parlow {
namespace {

using namespace bedroom;

class Level9 : public testing::Test {
 protected:
  Level9() { player.enterLevel(9); }

  Room& room() { return player.level<Room>(); }
  long interstitials() { return std::ranges::count(player.takeEvents(), "interstitial load"); }

  // Declared before the player, which holds a pointer to it: members are destroyed in reverse
  // order, so the storage outlives its user.
  MemoryStorage storage;
  Player player{{.storage = &storage}};
};

const Progress& progressOf(Player& player) { return Mainclass::of(player.root()).progress(); }

TEST_F(Level9, ItsScoreAndTimeOutlastClosingTheGameAndItUnlocksNothing) {
  const double unlocked = progressOf(player).selectCnt;
  guide().walkthrough(player);
  // The score below is divided by this time, so a zero has to stop the test here.
  ASSERT_GT(progressOf(player).timeCount[9], 0);

  // A second player on the same storage stands for the game started again; it can know the time
  // and score only from what the first one saved.
  Player restarted({.storage = &storage});
  EXPECT_EQ(progressOf(restarted).timeCount[9], progressOf(player).timeCount[9]);
  // The score falls as the time grows: a time of 1250 gives 5000000 / 1250 = 4000.
  EXPECT_EQ(progressOf(restarted).gameScore[9], 5000000 / progressOf(player).timeCount[9]);
  EXPECT_EQ(progressOf(player).selectCnt, unlocked);
  EXPECT_EQ(progressOf(restarted).selectCnt, unlocked);
}

TEST_F(Level9, LeadsThroughTheTotalsAndTheEndScreenToANewGame) {
  guide().walkthrough(player);
  ASSERT_EQ(player.screen(), "scorepage");
  // Plain copies, taken before the wait and the new game, so that later changes to the progress
  // would show.
  const int score = progressOf(player).gameScore[9];
  const int seconds = progressOf(player).timeCount[9];
  EXPECT_EQ(player.root().field("totalscore_mc").text(), std::to_string(score));
  EXPECT_EQ(player.root().field("totaltime_mc").text(), progressOf(player).overallTime());
  // The clock has stopped on the score page: waiting there adds nothing to the level's time.
  player.wait(3000);
  EXPECT_EQ(progressOf(player).timeCount[9], seconds);

  player.tap("nextbtnn1");
  EXPECT_EQ(player.screen(), "compage");
  player.tap("Again_btn");
  EXPECT_EQ(player.screen(), "playPage");
  EXPECT_EQ(progressOf(player).gameScore[9], score);
  player.enterLevel(9);
  EXPECT_TRUE(player.sees("thing4"));
}

TEST_F(Level9, TheOpenDoorCanBeLeftOnlyAtItsLastStepAndThenWaits) {
  fetchMoon(player);
  player.tap({"hit10", "ccc6"});
  player.select(14);
  interstitials();
  player.tapAtOnce("hitstobj4");
  EXPECT_EQ(interstitials(), 1);
  // The page is held until a moment between 1190 and 1210 after the tap; only then does going back
  // work.
  player.wait(1190);
  EXPECT_FALSE(player.canTap("back_btn"));
  player.wait(20);
  player.back();
  ASSERT_EQ(player.page(), "bg1");

  // Coming back to the open door leaves nothing to tap, and within 100 the score page follows
  // without further input.
  player.tapAtOnce("hit10");
  EXPECT_FALSE(player.canTap("options") || player.sees("back_btn") || player.canTap("ccc6"));
  player.wait(100);
  EXPECT_EQ(player.screen(), "scorepage");
}

TEST_F(Level9, TheGateBlocksUntilItIsOpenAndGivesFromTheRoomViewToo) {
  fetchHeartKey(player);
  player.tap({"hit2", "ccc2"});
  player.use(8, "hitstobj3");
  // The gate still holds the player at 660 and has let go by 700.
  player.wait(660);
  EXPECT_FALSE(player.canTap("back_btn"));
  player.wait(40);
  EXPECT_EQ(player.page(), "zoom4");
  EXPECT_EQ(interstitials(), 0);

  // Both things are taken through the open gate in the room view, without entering its page, while
  // thing4 and thing12 stay out of reach.
  player.tap({"back_btn", "thing9", "thing10"});
  EXPECT_EQ(player.page(), "bg1");
  EXPECT_TRUE(player.holds(9) && player.holds(10));
  EXPECT_FALSE(player.canTap("thing4") || player.canTap("thing12"));
  player.tap("hit2");
  EXPECT_EQ(room().child("tab2").frame(), 7);
}

TEST_F(Level9, TheLetterBehindTheGateTakesATapAnywhereOnItsDrawing) {
  fetchHeartKey(player);
  player.tap({"hit2", "ccc2"});
  player.use(8, "hitstobj3");
  player.wait(1300);
  // The gate's measure: the letter's middle and its four corners, as it lies tilted on the floor.
  const Point drawn[] = {{108, 76}, {184, 114}, {45, 133}, {171, 19}, {32, 38}};
  // The order matters: the gate was opened on zoom4, and back() leads from there to bg1.
  for (const char* page : {"zoom4", "bg1"}) {
    if (player.page() != page) player.back();
    ASSERT_EQ(player.page(), page);
    const Clip& gate = room().child("tab2");
    for (const Point at : drawn) {
      // The points are in the gate's own coordinates, and its stage matrix places them for the
      // current page, so the same five serve both views. The letter is not taken, so the next
      // point finds it still there.
      EXPECT_TRUE(player.rig().reaches(gate.child("thing10"), gate.toStage().map(at)))
          << page << ": " << at.x << ", " << at.y;
    }
  }
}

TEST_F(Level9, ALockWaitsForItsClueAndThenUsesItUp) {
  fetchCasketAndLetter(player);
  player.tap({"hit2", "ccc3"});
  // The right answer alone is not enough: before item 10 has been read the page stays and the
  // chain remains.
  solveWidget(player);
  EXPECT_EQ(player.page(), "zoom17");
  EXPECT_TRUE(player.sees("tab3.chain"));

  player.select(10);
  player.tap({"bb", "close10"});
  EXPECT_FALSE(player.sees("tab3.chain"));
  player.tap({"back_btn", "ccc3"});
  EXPECT_FALSE(player.sees("tab3.chain"));
  // Reading item 10 frees only the lock on tab3; the chain on tab1 stays until its own clue.
  EXPECT_TRUE(room().child("tab1.chain").visible());
  EXPECT_EQ(room().strip.icon(10).frame(), 2);
  solveWidget(player);
  EXPECT_EQ(player.page(), "zoom4");
  EXPECT_FALSE(player.holds(10) || player.canTap("ccc3"));
}

TEST_F(Level9, TheStoryBookReopensOnItsFirstPages) {
  fetchStoryBook(player);
  player.select(2);
  player.tap({"bk", "bk1", "close2"});
  player.select(2);
  EXPECT_TRUE(player.canTap("bk1"));
}

TEST_F(Level9, TheCanInHandTakesTheMoonflowerFromTheTableAndWatersItInItsPanel) {
  fetchStoryBook(player);
  player.select(2);
  player.tap({"bk", "close2", "hit9", "ccc4"});
  player.turnDials("s", {8, 19, 21, 22, 6, 21, 21, 22, 5});
  player.tap({"back_btn", "hit8", "thing4", "back_btn"});
  player.select(4);
  // With the can selected, the flower is picked up like any other item. The selection stays on the
  // can, and frame 1 shows that the flower has not been watered yet.
  player.tap({"hit9", "thing3"});
  EXPECT_TRUE(player.holds(3) && player.holds(4));
  EXPECT_EQ(room().selection(), 4);
  EXPECT_EQ(room().child("panel3.obj3").frame(), 1);

  player.select(3);
  player.use(4, "hitstobj1");
  EXPECT_GT(room().child("panel3.obj3").frame(), 1);  // the can pours
  EXPECT_FALSE(player.holds(4));
}

TEST_F(Level9, TheMoonflowerGrowsOnInAClosedPanelAndKeepsTheScrollUntilItIsTaken) {
  fetchMoonflower(player);
  player.tap({"hit8", "thing4"});
  player.select(3);
  player.use(4, "hitstobj1");
  player.closePanel();
  // Closing the panel does not stop the growth, and the page cannot be left until it is over.
  EXPECT_FALSE(player.canTap("back_btn"));
  player.wait(1100);
  player.back();

  player.select(3);
  // The scroll is uncovered but not taken. The reopened panel hides it again until cv is tapped
  // once more, and item 3 is given up only after the scroll has gone.
  player.tap({"cv", "close3"});
  EXPECT_EQ(room().strip.icon(3).frame(), 6);
  player.select(3);
  EXPECT_FALSE(player.sees("thing5"));
  player.tap({"cv", "thing5", "close3"});
  EXPECT_TRUE(player.holds(5));
  EXPECT_FALSE(player.holds(3));
}

TEST_F(Level9, TheGrownBudOpensWhereverItOrTheHandOnItIsTapped) {
  fetchMoonflower(player);
  player.tap({"hit8", "thing4"});
  player.select(3);
  player.use(4, "hitstobj1");
  player.wait(2400);
  const Clip& flower = room().child("panel3.obj3");
  ASSERT_EQ(flower.frame(), 9);

  // In the flower's own measure: the ring under the hand, the hand, the bud's tip, its sides, the scroll.
  for (const Point at :
       {Point{36, -92}, Point{60, -40}, Point{0, -188}, Point{-96, -70}, Point{96, -70}, Point{40, -190}}) {
    player.tapAt(flower.toStage().map(at));
    EXPECT_EQ(flower.frame(), 10) << at.x << ", " << at.y;
    // Reopening the panel shuts the bud again, so each point is tried on an unopened flower.
    player.closePanel();
    player.select(3);
  }
}

TEST_F(Level9, EachLampTakesOneStarAndTheFourthFreesTheMoonEvenIfThePanelIsClosedAtOnce) {
  fetchStars(player);
  player.select(9);
  player.tap("ck");
  interstitials();
  // Item 11 goes into the lamp s3: its icon moves to frame 2 while s1 stays on frame 1, and the
  // filled lamp takes no more taps.
  player.use(11, "hitstobj7");
  player.closePanel();
  EXPECT_EQ(room().strip.icon(9).child("s3").frame(), 2);
  EXPECT_EQ(room().strip.icon(9).child("s1").frame(), 1);

  player.select(9);
  EXPECT_EQ(room().child("panel9.obj9.s3").frame(), 2);
  EXPECT_FALSE(player.canTap("hitstobj7"));
  player.use(7, "hitstobj8");
  player.use(12, "hitstobj5");
  player.select(13);
  player.tapAtOnce("hitstobj6");
  // The panel closes before the fourth star's step has played out. The icon shows the result at
  // once, but the interstitial comes only later, within 300.
  player.tapAtOnce("close9");
  EXPECT_EQ(room().strip.icon(9).frame(), 3);
  EXPECT_EQ(interstitials(), 0);
  player.wait(300);
  EXPECT_EQ(interstitials(), 1);

  player.select(9);
  player.tap({"thing14", "close9"});
  EXPECT_FALSE(player.holds(9));
}

TEST_F(Level9, TheStripPagesOnlyWhileASixthItemIsHeld) {
  fetchCasketAndLetter(player);
  player.tap(
      {"hit7", "thing12", "back_btn", "hit5", "pil", "thing13", "back_btn", "hit8", "thing4", "back_btn"});
  // The items held so far fit on one page of the strip; the binoculars are the one that makes a
  // second page necessary.
  EXPECT_FALSE(player.canTap("next_inv"));
  fetchBinoculars(player);
  player.tap("next_inv");
  EXPECT_TRUE(player.canTap("stobj1"));
  EXPECT_FALSE(player.canTap("next_inv") || player.canTap("stobj9"));
  player.tap("prev_inv");
  EXPECT_TRUE(player.canTap("stobj9") && player.canTap("next_inv"));
}

}  // namespace
}  // namespace parlow
