/*
 * Plays level 6 from the curtain to the final door, and checks above all that animations cannot be
 * walked out of and that prizes wait for a player who returns. One fixture enters the level; a
 * second, built on it, first plays on until the elephant is in hand and then works the maze. Maze
 * tests speak of cells by number and read the tokens back as a list of cells. Time moves in small
 * explicit waits, so a page change can be pinned to the tick on which it happens.
 */
#include <gmock/gmock.h>

#include "engine/room.h"
#include "tests/rooms/level6_guide.h"
#include "tests/support/answers.h"
#include "tests/support/restless.h"

namespace parlow {
namespace {

using namespace circus;
using testing::ElementsAre;

class Level6 : public testing::Test {
 protected:
  Level6() { player.enterLevel(6); }

  Room& room() { return player.level<Room>(); }
  int frameOf(std::string_view path) { return room().child(path).frame(); }
  long interstitials() { return std::ranges::count(player.takeEvents(), "interstitial load"); }

  // Starts the animation without a pause after the tap, so that the next check falls at its very
  // beginning.
  void useAtOnce(int item, std::string_view target) {
    player.select(item);
    player.tapAtOnce(target);
  }

  // Taps where the back button is, every 50 ms, and expects the page to stay.
  void expectNoWayBackFor(int ms) {
    const std::string page = player.page();
    for (int waited = 0; waited < ms; waited += 50) {
      // Taps the button's position and not its name, so the tap is made even when the button
      // cannot be reached. For 300 ms that is six taps.
      player.tapAt(room().backButton().position());
      ASSERT_EQ(player.page(), page) << "after " << waited << " ms";
      player.wait(50);
    }
  }

  Player player;
};

TEST_F(Level6, TheCurtainOpensOnAClickAndStaysOpen) {
  // The point is worked out while hit10 can still be reached and is kept, because later taps must
  // land on the same spot after hit10 is gone.
  const Point curtain = *player.rig().reach(*player.reachable("hit10"));
  player.down(curtain);
  EXPECT_FALSE(player.sees("bag"));
  player.up(curtain);
  EXPECT_EQ(player.page(), "bg1");
  EXPECT_TRUE(player.sees("hit10"));
  // The first click opened the curtain and stayed on bg1; a second one at the same point goes
  // through to zoom9.
  player.tapAt(curtain);
  EXPECT_EQ(player.page(), "zoom9");
  player.back();
  EXPECT_FALSE(player.sees("hit10"));
  player.tapAt(curtain);
  EXPECT_EQ(player.page(), "zoom9");
}

TEST_F(Level6, ThePosterTakenBesideTheLampIsGoneFromTheBoothToo) {
  player.tap({"hit4", "thing8", "back_btn", "hit2"});
  EXPECT_TRUE(player.holds(8));
  EXPECT_FALSE(player.sees("thing8"));
}

TEST_F(Level6, TheChestWaitsForAllFourAnimalsAndTheHatRestsOnTheFurthestSeen) {
  fetchHat(player);
  player.select(3);
  player.tap({"cer", "rrp1", "rrp2", "close3", "hit3", "ccc1"});
  EXPECT_EQ(room().strip.icon(3).frame(), 4);
  solveWidget(player);
  // Two of the four animals have been seen, so the right solution leaves the chest shut.
  EXPECT_EQ(player.page(), "zoom6");

  player.select(3);
  player.tap({"rrp3", "rrp4"});
  EXPECT_EQ(frameOf("panel3.obj3"), 2);
  // Frame 2 is shown while the panel is open. Closing it puts the hat back on the furthest animal
  // seen, now frame 5.
  player.closePanel();
  EXPECT_EQ(frameOf("panel3.obj3"), 5);
  solveWidget(player);
  EXPECT_EQ(player.page(), "zoom5");
  EXPECT_FALSE(player.holds(3));
}

TEST_F(Level6, TheLampsPictureTakesNoTapsFromNearby) {
  playThrough(player, fetchBulb);
  player.tap("hit4");
  player.use(5, "hitstobj2");
  player.tap("ppv");
  EXPECT_EQ(player.page(), "zoom25");
  EXPECT_FALSE(player.canTap("ppv"));
  EXPECT_FALSE(room().child("bulb.ppv").handCursor());
  player.tapAt({496, 280});
  EXPECT_EQ(player.page(), "zoom25");
}

TEST_F(Level6, TheTrainRunsItsWholeRoundOnce) {
  playThrough(player, fetchLocomotive);
  player.tap({"hit6", "ccc4"});
  useAtOnce(6, "hitstobj3");
  expectNoWayBackFor(300);
  // A failed ASSERT inside the helper ends only the helper, so the page is checked again here
  // before the frames are sampled.
  ASSERT_EQ(player.page(), "zoom14");
  std::set<int> frames;
  // Samples every 10 ms for two seconds, and the set keeps each frame once. A skipped frame, or
  // one outside the round, would change the total of 48.
  for (int tick = 0; tick < 200; ++tick) {
    frames.insert(frameOf("track"));
    ASSERT_EQ(player.canTap("thing7"), frameOf("track") == 49);
    player.wait(10);
  }
  EXPECT_EQ(frames.size(), 48u);  // 2 to 49

  player.back();
  player.tapAtOnce("hit6");
  // On the next visit the prize is there at once: the train does not run again.
  EXPECT_TRUE(player.canTap("thing7"));
  EXPECT_FALSE(player.canTap("ccc4"));
}

TEST_F(Level6, TheMonkeyWantsBothBatteriesFoundAndKeepsTheFirst) {
  playThrough(player, fetchTin);
  player.select(9);
  player.tap({"pom", "battery11", "close9", "hit8", "re"});
  EXPECT_TRUE(player.sees("stobj9.battery10"));
  EXPECT_FALSE(player.sees("stobj9.battery11"));
  player.use(10, "hitstobj4");
  // One of the two batteries is still in the tin, so the monkey refuses and stays on frame 2.
  // After both are found, the first use takes it to 3, which outlasts leaving the page.
  EXPECT_EQ(frameOf("monk"), 2);

  player.select(9);
  player.tap({"battery10", "close9"});
  EXPECT_FALSE(player.holds(9));
  player.use(10, "hitstobj4");
  player.tap({"back_btn", "hit8"});
  EXPECT_EQ(frameOf("monk"), 3);
  EXPECT_EQ(room().strip.icon(10).field("battery_txt").text(), "1");
  player.use(10, "hitstobj4");
  EXPECT_FALSE(player.holds(10));
}

TEST_F(Level6, NeitherTheMonkeyNorTheDrumCanBeLeftWhilePlayingAndTheirPrizesWait) {
  playThrough(player, fetchBatteries);
  player.tap({"hit8", "re"});
  player.use(10, "hitstobj4");
  useAtOnce(10, "hitstobj4");
  expectNoWayBackFor(1500);
  player.tap({"back_btn", "hit8", "thing12", "back_btn", "hit9", "ccc6"});

  useAtOnce(12, "hitstobj6");
  expectNoWayBackFor(600);
  player.tap({"back_btn", "dr.thing13"});
  EXPECT_TRUE(player.holds(13));
}

TEST_F(Level6, GoingBackFromTheOpeningDoorStillEndsTheLevel) {
  playThrough(player, fetchStarKey);
  player.tap({"hit11", "ccce"});
  useAtOnce(13, "hitstobj7");
  expectNoWayBackFor(600);
  player.tapAtOnce("back_btn");
  // The step back was accepted, but from then on neither button may offer another way out before
  // the level ends.
  EXPECT_FALSE(player.canTap("back_btn") || player.canTap("options"));
  player.wait(100);
  EXPECT_EQ(player.screen(), "escapepage");
}

class Level6Maze : public Level6 {
 protected:
  // The base constructor has already entered level 6 when this runs.
  Level6Maze() { playThrough(player, fetchElephant); }

  void openMaze() {
    // From the room view the way to the maze is walked first; on its page already, using item 7 is
    // enough.
    if (player.page() == "bg1") player.tap({"hit7", "ccc5"});
    player.use(7, "hitstobj8");
  }

  void tapCells(std::initializer_list<int> cells) {
    for (const int cell : cells) player.tapAtOnce(numbered("s", cell));
  }

  // Lists the cells on frame 2 in ascending order, which is why the expected lists are ascending
  // too.
  std::vector<int> tokens() {
    std::vector<int> cells;
    for (int cell = 1; cell <= 20; ++cell) {
      if (frameOf(numbered("puzz.puz1.s", cell)) == 2) cells.push_back(cell);
    }
    return cells;
  }
};

TEST_F(Level6Maze, LeavingGivesTheElephantBackButAWinJustBeforeLeavingCounts) {
  readPoster(player);
  openMaze();
  EXPECT_FALSE(player.sees("stobj7"));
  player.back();
  EXPECT_TRUE(player.sees("stobj7"));

  player.tap("ccc5");
  openMaze();
  // These two taps win without the path being walked, because a step does not need a token on the
  // cell it starts from.
  tapCells({8, 9});
  player.back();
  EXPECT_TRUE(room().open[4]);
  EXPECT_FALSE(player.holds(7));
  player.expectPage("zoom16");
  EXPECT_TRUE(player.canTap("thing9"));
}

TEST_F(Level6Maze, AWrongStepClosesItAndTheNextStartsAfresh) {
  // The step from 1 to 2 is right each time; the second pair is the wrong one, by skipping ahead,
  // staying put, going back, or leaving the path.
  for (const auto& [from, to] : {std::pair{2, 4}, {2, 2}, {2, 1}, {2, 15}, {9, 10}}) {
    SCOPED_TRACE(testing::Message() << from << " to " << to);
    openMaze();
    EXPECT_THAT(tokens(), ElementsAre(1));
    tapCells({1, 2, from, to});
    EXPECT_TRUE(player.canTap("hitstobj8"));
    EXPECT_TRUE(player.sees("stobj7"));
  }
}

TEST_F(Level6Maze, APairFromOffThePathIsUsedUpAndOneFromAnEmptyCellStillSteps) {
  openMaze();
  tapCells({10});
  EXPECT_TRUE(player.sees("s10.picked"));
  // Cell 1 only completes the pair begun by 10, so it must be tapped again to start the step to 2.
  tapCells({1});
  EXPECT_FALSE(player.sees("picked"));
  tapCells({1, 2});
  EXPECT_THAT(tokens(), ElementsAre(2));
  tapCells({5, 6});
  EXPECT_THAT(tokens(), ElementsAre(2, 6));
}

TEST_F(Level6Maze, ThePeanutCountsOnlyOnceThePosterWasRead) {
  player.tap({"hit12", "thing8", "back_btn"});
  openMaze();
  solveWidget(player);
  EXPECT_THAT(tokens(), ElementsAre(9));
  // The token can go back from 9 to 1, so the whole path is walked again once the poster has been
  // read.
  tapCells({9, 1});
  EXPECT_THAT(tokens(), ElementsAre(1));

  player.select(8);
  player.tap({"rrpo", "close8"});
  player.takeEvents();
  enterAnswer(player);
  EXPECT_EQ(interstitials(), 1);
  EXPECT_FALSE(player.canTap("s9"));
  // The page turns at exactly 300 ms: 299 are not enough and one more is.
  player.wait(299);
  EXPECT_EQ(player.page(), "zoom17");
  player.wait(1);
  EXPECT_EQ(player.page(), "zoom16");
  EXPECT_FALSE(player.holds(7) || player.holds(8));
  checkStrip(player);
}

}  // namespace
}  // namespace parlow
