/*
 * Plays level 5 by taps, dials and shakes, with emphasis on what survives when a panel is closed
 * or a page is left halfway. The fixture enters the level, its helpers bring the player to the
 * tins' key or to the third hollow, and the bodies then interrupt, repeat or reorder steps.
 * Results are read from the room's clips and from the icons in the strip, which have to agree with
 * what the player holds. Where a check concerns a running animation, the tap before it is made at
 * once and the waits after it are exact.
 */
#include <gmock/gmock.h>

#include "engine/room.h"
#include "tests/rooms/level5_guide.h"
#include "tests/support/restless.h"

namespace parlow {
namespace {

using namespace sweetShop;

class Level5 : public testing::Test {
 protected:
  Level5() { player.enterLevel(5); }

  Room& room() { return player.level<Room>(); }
  Clip& icon(int item) { return room().strip.icon(item); }
  int frameOf(std::string_view path) { return room().child(path).frame(); }
  long interstitials() { return std::ranges::count(player.takeEvents(), "interstitial load"); }

  // The x of 0.8 lies beyond the 0.5 that makes a shake, and one such sample moves a listening tin
  // on by one frame.
  void shake(int times) {
    for (int i = 0; i < times; ++i) player.accelerate({0.8, 0.1, -0.9});
  }

  // Opens the tins by tapping, so tests about later puzzles do not depend on the motion sensor.
  void fetchHeartKey() {
    fetchTins(player);
    tapTinsOpen(player);
  }

  // Leaves the last hand selected, in front of the empty third hollow.
  void placeTwoHands() {
    fetchHeartKey();
    fetchHands(player);
    player.tap({"hit16", "hand_hit"});
    player.use(17, "hdhit1");
    player.use(17, "hdhit2");
    player.select(17);
  }

  Player player;
};

TEST_F(Level5, IsFinishedWithTheTinsShakenOpen) {
  fetchTins(player);
  shake(3);  // no tin listens before its first tap
  player.select(8);
  player.tap({"hts3", "close7"});
  EXPECT_EQ(icon(8).frame(), 2);
  shake(2);  // with its panel closed
  player.select(6);
  player.tap({"hts1", "close5"});
  shake(2);
  // Tin 8 went to frame 2 with its tap and took two shakes twice, 2 + 2 + 2 = 6. Tin 6 started
  // listening later and has 2 + 2 = 4. Both progressed with their panels closed.
  EXPECT_EQ(frameOf("panel7.obj8"), 6);
  EXPECT_EQ(frameOf("panel5.obj6"), 4);
  // Nine shakes are far more than the two tins have left. The surplus must neither count again nor
  // reach tin 7, which has not been tapped yet.
  shake(9);  // an emptied tin counts once

  player.select(7);
  player.tap({"hits2", "hits2"});
  shake(4);
  player.closePanel();
  // Two taps and four shakes on top of frame 1 make 7, the emptied tin.
  EXPECT_EQ(icon(7).frame(), 7);
  // The tins emptied earlier do not hold the key; it lies in the one emptied last, and taking it
  // clears all three from the strip.
  for (const int empty : {6, 8}) {
    player.select(empty);
    EXPECT_FALSE(player.canTap("stobj23"));
    player.closePanel();
  }
  player.select(7);
  player.tap({"stobj23", "close6"});
  EXPECT_FALSE(player.holds(6) || player.holds(7) || player.holds(8));

  leave(player);
  EXPECT_EQ(player.screen(), "escapepage");
  EXPECT_EQ(interstitials(), 7);  // three puzzles, two keys, the hands and the crank
}

TEST_F(Level5, ATinShowsMovementThatIsNoShakeWithoutMovingOn) {
  fetchTins(player);
  player.select(6);
  Clip& tin = room().child("panel5.obj6");
  const auto moveGently = [&] {
    for (const double x : {0.1, 0.4, 0.1}) player.accelerate({x, 0.2, -1.0});  // never beyond +0.5
  };
  // The pause lets any animation from opening the panel run out, so that one seen afterwards must
  // come from the movement.
  player.wait(1000);
  EXPECT_FALSE(tin.child("nudge").playing());
  moveGently();
  EXPECT_TRUE(tin.child("nudge").playing());  // before the first tap, the finger taps
  player.tap("hts1");
  player.wait(1000);
  // Three equal samples are no movement at all, however the device is held, so the can stays
  // still.
  for (int still = 0; still < 3; ++still) player.accelerate({0.1, 0.2, -1.0});
  EXPECT_FALSE(tin.child("can").playing());
  moveGently();
  EXPECT_TRUE(tin.child("can").playing());
  EXPECT_EQ(tin.frame(), 2);

  player.closePanel();
  player.wait(1000);
  moveGently();
  // A closed panel shows no reaction, and the gentle movement has not advanced the tin either.
  EXPECT_FALSE(tin.child("can").playing());
  EXPECT_EQ(tin.frame(), 2);
}

TEST_F(Level5, ATinJoltsAtEveryStepUntilItIsEmptied) {
  fetchTins(player);
  player.select(6);
  player.tap("hts1");
  Clip& tin = room().child("panel5.obj6");
  for (int frame = 3; frame <= 6; ++frame) {
    // The last jolt has to end first, or the check after the step could mistake it for a new one.
    player.wait(1000);
    EXPECT_FALSE(tin.child("can").playing());
    // Shakes lead to frames 3 and 5, taps to 4 and 6, so both ways of stepping are checked for the
    // jolt.
    if (frame % 2 == 0) {
      player.tapAtOnce("hts1");
    } else {
      shake(1);
    }
    EXPECT_EQ(tin.frame(), frame);
    EXPECT_TRUE(tin.child("can").playing()) << "no jolt on reaching frame " << frame;
  }
  shake(1);
  EXPECT_EQ(tin.frame(), 7);
}

TEST_F(Level5, AnEmptiedTinShowsWhichTinsAreStillShut) {
  fetchTins(player);
  // Joins the frames of the three tally marks into one string, in which 2 is an open tin and 1 a
  // shut one. With only the middle tin open it reads "121".
  const auto shelf = [&](std::string_view content) {
    std::string frames;
    for (int n = 1; n <= 3; ++n) frames += std::to_string(room().child(content).child("tally", n).frame());
    return frames;
  };
  player.select(7);
  for (int taps = 0; taps < 6; ++taps) player.tap("hits2");
  EXPECT_EQ(shelf("panel6.obj7"), "121");
  player.closePanel();
  player.select(6);
  for (int taps = 0; taps < 6; ++taps) player.tap("hts1");
  EXPECT_EQ(shelf("panel5.obj6"), "221");
  player.closePanel();
  player.select(7);
  // The tin opened first is brought up to date as well: it read "121" when it was emptied and now
  // counts the other one too.
  EXPECT_EQ(shelf("panel6.obj7"), "221");
}

TEST_F(Level5, ABucketLeftBehindComesWithTheNextStepBackAndOnlyOnce) {
  fetch(player, 1, 2);
  player.tap("hit2");
  player.select(2);
  player.tapAtOnce("h_hit");
  player.back();  // the digging goes on unseen
  EXPECT_FALSE(player.holds(9));
  // Another visit and a step back are enough to deliver the bucket that was not there on the first
  // return.
  player.tap({"hit1", "back_btn"});
  player.select(9);
  player.tap({"stobj13", "close8", "hit2"});
  // The spot looks untouched again and still takes a tap, but nothing is buried there a second
  // time.
  EXPECT_EQ(frameOf("showel_mc"), 1);
  EXPECT_TRUE(player.canTap("h_hit"));
  EXPECT_FALSE(player.sees("buried") || player.sees("stobj9"));
  player.back();
  EXPECT_FALSE(player.holds(9));
}

TEST_F(Level5, TheHeartDrawerUnlocksEvenIfThePlayerLeavesAtOnce) {
  fetchHeartKey();
  player.tap("hit7");
  player.select(23);
  player.tapAtOnce("key_hit");
  player.back();
  player.tap({"hit7", "key_hit1", "back_btn", "hit7", "stobj24"});
  EXPECT_TRUE(player.holds(24));
}

TEST_F(Level5, CandiesOpenOnlyTogetherAndTheThirdUnwrappedKeepsItsStrawberry) {
  fetch(player, 11, 3);
  player.select(3);
  player.tap({"stobj15", "close2"});
  player.select(14);
  // With one candy in hand, selecting the icon opens no panel; the icon itself tells how many are
  // still wanted.
  EXPECT_EQ(room().examined(), 0);
  EXPECT_EQ(icon(14).child("shrt").frame(), 2);
  EXPECT_FALSE(icon(14).child("allThree").visible());
  for (const auto& [hotspot, item, candy] : {std::tuple(10, 4, "stobj14"), std::tuple(12, 5, "stobj16")}) {
    fetch(player, hotspot, item);
    player.select(item);
    player.tap(candy);
    player.closePanel();
  }
  EXPECT_EQ(icon(14).field("stxt1").text(), "3");
  EXPECT_TRUE(icon(14).child("allThree").visible());

  player.select(14);
  player.tap({"s_hit3", "s_hit1"});
  EXPECT_FALSE(player.sees("stobj22"));
  player.tap({"s_hit2", "shr_hit1"});
  EXPECT_FALSE(player.sees("panel10.obj14"));
  player.closePanel();
  // The icon tells the finished wrappers from the one unwrapped last, s_hit2, in which the
  // strawberry still sits.
  EXPECT_GT(icon(14).child("cndy2").alpha(), icon(14).child("cndy1").alpha());
  EXPECT_EQ(icon(14).child("cndy1").frame(), 2);
  EXPECT_EQ(icon(14).child("cndy2").frame(), 3);

  player.select(14);
  EXPECT_TRUE(player.sees("panel10.obj14"));
  player.tap({"shr_hit1", "stobj22", "close10"});
  EXPECT_FALSE(player.holds(14));
}

TEST_F(Level5, TheLunchBoxStartsAfreshAndWantsTheOrderOnTheIcons) {
  fetchTreats(player);
  // Items 22, 11 and 28 read 1, 2 and 3 in that order. The dials that open the box are
  // nevertheless 3, 1, 2, and plain 1, 2, 3 fails.
  EXPECT_EQ(icon(22).field("atxt2").text() + icon(11).field("atxt1").text() + icon(28).field("atxt3").text(),
            "123");
  fetch(player, 9, 19);
  player.select(19);
  player.tap("bs_hit");
  player.turnDials("r", {1, 2, 3});
  EXPECT_FALSE(player.sees("hand2"));
  player.closePanel();

  player.select(19);
  player.tap("bs_hit");
  // The third dial was left on 3; closing the panel has put it back to 1, so a solution cannot be
  // carried over in part.
  EXPECT_EQ(frameOf("panel14.obj19.r3"), 1);
  player.turnDials("r", {3, 1, 2});
  EXPECT_EQ(frameOf("panel14.obj19.r1"), 3);
  EXPECT_TRUE(player.canTap("hand2"));
  EXPECT_FALSE(player.holds(11) || player.holds(22) || player.holds(28));
}

TEST_F(Level5, TheLunchBoxShowsAStrawberryLeftInItsWrapperAsMissing) {
  fetchCandies(player);
  player.select(14);
  // All wrappers are opened but the strawberry is not taken, so item 22 is not in hand and its tag
  // still hangs.
  player.tap({"s_hit2", "s_hit3", "s_hit1", "close10"});
  fetch(player, 13, 11);
  fetch(player, 9, 19);
  player.select(19);
  player.tap("bs_hit");
  EXPECT_FALSE(player.sees("missing1"));
  EXPECT_TRUE(player.sees("missing2") && player.sees("missing3"));
}

// A tag hangs by each rosette still to be earned and never shows the treat that will earn it, so the
// doughnut's face cannot be learnt before the doughnut is found.
TEST_F(Level5, TheLunchBoxTagsTheRosettesStillToComeAndStaysShutUntilTheLastTreat) {
  fetchCandies(player);
  player.select(14);
  // The wrapper opened last is s_hit1 here, so the strawberry is reached by shr_hit and not by the
  // shr_hit1 that follows s_hit2.
  player.tap({"s_hit2", "s_hit3", "s_hit1", "shr_hit", "stobj22", "close10"});  // the strawberry first
  fetch(player, 13, 11);                                                        // the cupcake second
  fetch(player, 9, 19);
  player.select(19);
  player.tap("bs_hit");
  EXPECT_FALSE(player.sees("missing1") || player.sees("missing2"));
  EXPECT_TRUE(player.sees("missing3"));
  player.turnDials("r", {3, 1, 2});  // the order that will be right, the doughnut still unfound
  EXPECT_FALSE(player.sees("hand2"));
  EXPECT_TRUE(player.sees("missing3"));
}

TEST_F(Level5, ThePaperAndTheTillCanBeOpenedAgain) {
  fetchHeartKey();
  buyPaper(player);
  player.tap({"paper_hit", "close1"});
  // Closing has rolled the paper up again, so it takes another paper_hit before stobj26 can be
  // reached.
  player.select(1);
  player.tap({"paper_hit", "stobj26", "close1"});

  fetch(player, 8, 18);
  player.select(18);
  player.tap("bk_hit");
  player.turnDials("v", {10, 8, 7, 6});
  EXPECT_FALSE(player.sees("stobj27"));  // the paper is still rolled up
  player.closePanel();
  player.select(18);
  EXPECT_TRUE(player.canTap("bk_hit"));
}

TEST_F(Level5, TheScissorsComeBackFromTheFirstCutAndOneHandIsNotEnough) {
  fetchScissors(player);
  player.tap({"hit15", "drw_hit", "back_btn", "stobj29"});  // the pillow, from the room view
  player.tap({"hit16", "hand_hit"});
  player.select(29);
  player.select(13);
  player.tapAtOnce("billow_hit");
  // The scissors vanish from the strip while they cut. They are back for the second cut, which
  // uses them up for good.
  EXPECT_FALSE(icon(13).visible());
  player.wait(500);
  player.tap({"hand3", "close16"});
  EXPECT_EQ(frameOf("pz_draw.cover"), 2);
  player.use(17, "hdhit1");
  // One hand is in the strip, yet the hollow stays on frame 1: it accepts none until more have
  // been found.
  EXPECT_EQ(frameOf("pz_draw.hand_mc1"), 1);
  player.backToRoom();

  fetch(player, 3, 12);
  player.select(12);
  player.select(13);
  player.tapAtOnce("box_hit");
  player.closePanel();
  player.wait(100);
  EXPECT_FALSE(player.holds(13));
  checkStrip(player);
}

TEST_F(Level5, TheCabinetOpensForAPlayerWhoStepsBackRightAfterTheThirdHand) {
  placeTwoHands();
  // Three hands less the two already placed leave one, which the tap at once then puts in.
  EXPECT_EQ(icon(17).field("txt").text(), "1");
  player.tapAtOnce("hdhit3");
  player.back();
  EXPECT_FALSE(player.canTap("hand_hit"));
  EXPECT_TRUE(player.canTap("stobj31"));
  EXPECT_FALSE(player.holds(17));
}

TEST_F(Level5, NoOneLeavesTheShutterOrThePadlockHalfWay) {
  placeTwoHands();
  player.tap({"hdhit3", "back_btn"});
  fetchCrank(player);
  player.tap("hit17");
  player.use(32, "window_hit");
  EXPECT_FALSE(player.canTap("back_btn"));
  player.tap({"sg_hit2", "back_btn", "hit17", "stobj30", "back_btn", "hit19", "door1_hit2"});
  player.select(30);
  player.tapAtOnce("door_hit");
  // The padlock holds the player for more than 390 and at most 410 ms; the two waits enclose the
  // moment of release.
  player.wait(390);
  EXPECT_FALSE(player.canTap("back_btn"));
  player.wait(20);
  player.tap({"back_btn", "hit19"});
  EXPECT_TRUE(player.canTap("door1_hit"));
}

}  // namespace
}  // namespace parlow
