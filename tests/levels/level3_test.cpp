/*
 * Plays level 3 with the guide's errands and with acceleration samples for the sack, then checks
 * the Room's flags, pages and strip. Several puzzles answer after a delay or only once a clue was
 * seen, so the tests try them too early, leave them at once or open a panel over them. What was
 * earned must still arrive, what was used up must stay gone, and an unfinished try may not count
 * later. Waits of one millisecond mark the exact moment of a change.
 */
#include <gtest/gtest.h>

#include "engine/room.h"
#include "tests/rooms/level3_guide.h"
#include "tests/support/restless.h"

namespace parlow {
namespace {

using namespace attic;

class Level3 : public testing::Test {
 protected:
  Level3() { player.enterLevel(3); }

  Room& room() { return player.level<Room>(); }
  long interstitials() { return std::ranges::count(player.takeEvents(), "interstitial load"); }

  // Ends at the piano with the caterpillar whole, since no key answers before that.
  void goToPianoWithTheClue() {
    fetchBeads(player);
    mendCaterpillar(player);
    player.tap({"hit4", "stobj12", "back_btn", "hit6"});
  }
  // Lets no time pass between the keys, so a whole tune can be in before its result is due.
  void play(std::initializer_list<int> keys) {
    for (const int key : keys) player.tapAtOnce(numbered("y", key));
  }
  // Lists the keys by number and not in the order played, so 6, 4, 5 reads "456". A key is down
  // when the clip around its target stands on frame 2.
  std::string keysDown() {
    std::string down;
    for (int key = 1; key <= 6; ++key) {
      if (room().child("piano").child("y", key).parent()->frame() == 2) down += std::to_string(key);
    }
    return down;
  }

  Player player;
};

// Left to itself, the walkthrough has no sensor and empties the sack by taps.
TEST_F(Level3, IsFinishedWithOneTapAndFourShakesOfTheSack) {
  int taps = 0;
  player.onPause = [&](std::string_view after) {
    if (after != "bag_hit") return;
    ++taps;
    for (int shakes = 1; shakes <= 5; ++shakes) {
      // Up on x and down on z within one sample, so each call is a complete shake. The fourth
      // brings stobj9 out, and the fifth must not take it away again.
      player.accelerate({0.9, 0.1, -1});
      EXPECT_EQ(player.sees("stobj9"), shakes >= 4);
    }
  };
  guide().walkthrough(player);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(player.screen(), "escapepage");
}

TEST_F(Level3, AMoveTooGentleForAShakeRocksTheSackOpenOnScreen) {
  player.tap({"hit4", "stobj3", "back_btn"});
  player.select(3);
  Clip& sack = room().child("panel3.obj3");
  const Clip& rocker = *sack.parent();
  const Acceleration still{0, 0.1, -1};
  const auto move = [&](Acceleration to) {
    // Back to rest for half a second, so that the last rocking has ended and each move is measured
    // from the same sample.
    player.accelerate(still);
    player.wait(500);
    player.accelerate(to);
    return rocker.playing();
  };
  const Acceleration gentle{0.3, 0.1, -1};
  EXPECT_FALSE(move(gentle));  // the knot is still tied, and shakes do nothing yet

  player.tap("bag_hit");
  const struct {
    // From rest the first move changes no axis by more than 0.02, which is too little. The last
    // one changes y by 0.35, so x need not be the axis that moves.
    Acceleration to;
    bool rocks;
  } moves[] = {{{0.02, 0.12, -0.99}, false}, {gentle, true}, {{-0.1, -0.25, -0.9}, true}};
  for (const auto& [to, rocks] : moves) {
    EXPECT_EQ(move(to), rocks);
    EXPECT_EQ(sack.frame(), 2);
  }
  player.wait(500);
  EXPECT_FALSE(rocker.playing());

  player.accelerate({0.8, 0.1, -0.9});  // a shake still counts as one
  EXPECT_EQ(sack.frame(), 3);
  player.closePanel();
  EXPECT_FALSE(move(gentle));
  // Shakes count with the panel closed as well: frame 3 and three more make the 6 seen when it is
  // opened again.
  for (int shakes = 1; shakes <= 3; ++shakes) player.accelerate({0.8, 0.1, -0.9});
  player.select(3);
  EXPECT_EQ(sack.frame(), 6);
  EXPECT_FALSE(move(gentle));  // the truck is out
}

TEST_F(Level3, TheBlocksFallIntoTheirFirstOrderAtEveryVisit) {
  const auto bottomRow = [this] {
    std::vector<int> frames;
    for (int block = 7; block <= 10; ++block) frames.push_back(room().child("r", block).frame());
    return frames;
  };
  const auto visit = [this] {
    player.tapAtOnce("pz_hit1");
    EXPECT_FALSE(player.canTap("r7"));  // still above the screen
    player.wait(400);
    EXPECT_FALSE(player.sees("rg7"));  // the chest's far view gives way to the puzzle's own blocks
  };
  player.tap("hit2");
  visit();
  player.tap({"r7", "r10"});
  // The two taps swap the blocks they touch: the row starts as 7, 9, 10, 8, and its ends change
  // places. Leaving must undo this.
  EXPECT_EQ(bottomRow(), (std::vector{8, 9, 10, 7}));
  player.back();
  visit();
  EXPECT_EQ(bottomRow(), (std::vector{7, 9, 10, 8}));
}

TEST_F(Level3, AChalkTappedBelowTheSquaresDrawsNothing) {
  fetchChalks(player);
  player.tap({"hit11", "pz_hit3"});
  for (int square = 7; square <= 9; ++square) {
    // The square above stands as high as the drawing in this one.
    const Box above = player.reachable(numbered("shit", square - 3))->bounds();
    player.select(23);
    // Goes down from the upper square's bottom by the height of the drawing and then 24 more, so
    // the tap falls below the drawing. Square 7 is measured from square 4.
    player.tapAt({above.x + above.width / 2, above.bottom() + above.height + 24});
    player.wait(300);
  }
  EXPECT_FALSE(room().b[14] || room().b[15] || room().b[16]);
  for (int chalk = 1; chalk <= 9; ++chalk) EXPECT_TRUE(player.sees(numbered("obj23.sd", chalk)));
}

TEST_F(Level3, TheCaterpillarConsumedWhileItsPanelIsOpenStaysGone) {
  goToPianoWithTheClue();
  play({6, 4, 5, 2, 1, 3});
  // Opened before the result of the tune arrives, so the caterpillar is used up while its panel is
  // showing.
  player.tapAtOnce("inventory.obj8");
  player.wait(200);
  EXPECT_EQ(room().examined(), 8);
  player.closePanel();
  EXPECT_FALSE(player.holds(8) || player.sees("inventory.obj8"));
  checkStrip(player);
}

TEST_F(Level3, ThePianoIsDeafUntilTheCaterpillarIsWhole) {
  player.tap("hit6");
  play({6, 4, 5, 2, 1, 3});
  player.wait(300);
  EXPECT_EQ(keysDown(), "");
  EXPECT_FALSE(room().a[21]);
}

TEST_F(Level3, OnlyKeysThatStillCountStayDown) {
  goToPianoWithTheClue();
  const struct {
    int key;
    const char *atFirst, *then;
  } slips[] = {{1, "1456", ""}, {4, "456", ""}, {6, "456", "6"}};  // a wrong key, one that is down, the first
  for (const auto& slip : slips) {
    play({6, 4, 5});
    player.wait(300);
    play({slip.key});
    // A slip is cleared after 100 ms: at 99 the keys are still down, and one millisecond later
    // they are up. Only a slip on 6 leaves a key down, because it already begins the next try.
    player.wait(99);
    EXPECT_EQ(keysDown(), slip.atFirst);
    player.wait(1);
    EXPECT_EQ(keysDown(), slip.then);
  }

  // The 6 left down by the last slip counts as the first key, so these two carry on from it.
  play({4, 5});
  player.select(12);  // a look at the ball ends the tune too
  player.closePanel();
  EXPECT_EQ(keysDown(), "");
  // The rest of the tune, which would have finished it had the look at the ball not ended the try.
  play({2, 1, 3});
  player.wait(300);
  EXPECT_FALSE(room().a[21]);

  play({6, 4, 1});  // the next try needs neither a pause nor a new visit
  player.takeEvents();
  play({6, 4, 5, 2, 1, 3});
  player.back();  // before the reward
  EXPECT_EQ(interstitials(), 0);
  // The reward arrived although the page was left: the icon has changed and stobj10 can be taken
  // from the panel.
  EXPECT_EQ(room().strip.icon(12).child("shell").frame(), 2);
  player.select(12);
  EXPECT_TRUE(player.canTap("stobj10"));
}

TEST_F(Level3, ABeadOutOfTurnStaysInTheStrip) {
  stackBlocks(player);
  setClock(player);
  player.tap({"hit2", "stobj8"});
  player.select(8);
  player.use(15, "fix_hit");
  EXPECT_TRUE(player.holds(15));
  // The refused bead is kept but no longer selected, and the caterpillar still shows its first
  // frame.
  EXPECT_EQ(room().selection(), 0);
  EXPECT_EQ(room().child("panel6.obj8").frame(), 1);
}

TEST_F(Level3, TheWagonsOpenOnlyAfterTheChartWasSeen) {
  player.tap({"hit9", "trn1"});
  // Set before the chart was seen, the dials open nothing and the page stays z11.
  player.turnDials("s", {3, 2});
  EXPECT_EQ(player.page(), "z11");
  player.back();
  EXPECT_EQ(player.page(), "bg1");
  fetchChalks(player);
  EXPECT_TRUE(player.holds(23));
}

// A fingertip centred anywhere on the pull ring or a magnifier lands. The ring is gone once the chart was seen,
// so each touch is a new play.
TEST_F(Level3, AFingertipOnThePullRingOrAWagonsMagnifierLooksCloser) {
  const struct {
    const char *from, *holder, *drawing, *to;
  } looks[] = {{nullptr, "chart", "ring", "z9"},
               {"hit9", "trn1", "magnifier", "z11"},
               {"hit9", "trn2", "magnifier", "z12"},
               {"hit9", "trn3", "magnifier", "z13"}};
  constexpr double kReach = 32;  // half a fingertip's square
  for (const auto& look : looks) {
    for (const Point corner : {Point{-1, -1}, Point{1, -1}, Point{-1, 1}, Point{1, 1}}) {
      Player fresh;
      fresh.enterLevel(3);
      if (look.from != nullptr) fresh.tap(look.from);
      const Box drawing = fresh.level<Room>().child(look.holder).child(look.drawing).bounds();
      // The centre moved by 32 each way, so corner {-1, 1} is 32 to the left and 32 below.
      fresh.tapAt({drawing.x + drawing.width / 2 + corner.x * kReach,
                   drawing.y + drawing.height / 2 + corner.y * kReach});
      fresh.wait(Player::kPaceMs);
      EXPECT_EQ(fresh.page(), look.to) << look.holder << " at " << corner.x << ", " << corner.y;
    }
  }
}

// Beside the window the pull ring takes no tap, so only the room shows its shining copy.
TEST_F(Level3, ThePullRingShinesOnlyWhereItCanBePulled) {
  // The rows are one walk by the same player, so their order matters: the last returns from the
  // page the second went to. An empty tap stays where the level starts.
  for (const auto& [tap, page, shines] :
       {std::tuple{"", "bg1", true}, {"hit12", "z19", false}, {"back_btn", "bg1", true}}) {
    if (*tap != '\0') player.tap(tap);
    ASSERT_EQ(player.page(), page);
    EXPECT_EQ(player.sees("chart.ring"), shines) << page;
    EXPECT_EQ(player.sees("chart.ringQuiet"), !shines) << page;
  }
}

TEST_F(Level3, TheNinthMarkCountsThoughTheBoardIsLeftAtOnce) {
  fetchChalks(player);
  player.tap({"hit11", "pz_hit3"});
  // Marks squares 9 down to 2, which leaves square 1 for the ninth mark.
  for (int square = 9; square > 1; --square) player.use(23, numbered("shit", square));
  player.tap({"back_btn", "pz_hit3"});
  EXPECT_FALSE(player.canTap("shit2") || player.canTap("circle_hit") || player.sees("obj23.sd2"));
  player.select(23);
  player.takeEvents();
  // Left without a wait after the ninth mark, the board must still use up the chalks and ask for
  // just one interstitial.
  player.tapAtOnce("shit1");
  player.back();
  EXPECT_FALSE(player.holds(23));
  EXPECT_EQ(interstitials(), 1);
  player.tap("pz_hit3");
  EXPECT_EQ(player.page(), "z23");
}

TEST_F(Level3, TheWindowStaysAjarAndItsLastTapShutsOutAllOthers) {
  goToPianoWithTheClue();
  player.back();
  playPiano(player);
  unlockWindow(player);
  EXPECT_EQ(room().strip.objectId(1), 0);  // every item has been used up
  // The window is left after its first tap, and door_hit2 must still be there on the return.
  player.tap({"door_hit1", "back_btn", "hit12"});
  player.tapAtOnce("door_hit2");
  player.wait(199);
  // For the 200 ms until the screen changes there is no target at all, not even the back button.
  EXPECT_TRUE(player.rig().targets().empty());
  player.wait(1);
  EXPECT_EQ(player.screen(), "escapepage");
}

}  // namespace
}  // namespace parlow
