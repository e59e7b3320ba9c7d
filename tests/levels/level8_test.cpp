/*
 * Plays the beach hut level as a player would, tapping clips by name, and checks pages, held items
 * and clip frames afterwards. The fixture enters level 8 before each test, and the guide's fetch
 * functions bring the game to the point under test. Several tests leave a page or close a panel in
 * the middle of a step and then return, because the room has to resume, keep or undo what was
 * begun.
 */
#include <gmock/gmock.h>

#include "engine/room.h"
#include "tests/rooms/level8_guide.h"

namespace parlow {
namespace {

using namespace beach_hut;

class Level8 : public testing::Test {
 protected:
  Level8() { player.enterLevel(8); }

  Room& room() { return player.level<Room>(); }
  int frameOf(std::string_view path) { return room().child(path).frame(); }
  // Counts the loads among the events taken by this call. A test that ignores the result does so
  // to clear earlier events, so that its next count covers only its own steps.
  long interstitials() { return std::ranges::count(player.takeEvents(), "interstitial load"); }

  Player player;
};

TEST_F(Level8, TheHelicopterFliesOnceAndAFallLeftHalfwayIsTakenUpAgain) {
  player.tap({"hit1", "clk", "clk"});
  EXPECT_GT(frameOf("heli"), 30);  // the second tap did not start it again
  player.wait(1200);
  ASSERT_EQ(frameOf("heli"), 65);
  player.back();
  // Time spent on the other page must not finish the fall: neither pap nor thing1 may turn up
  // before the step is resumed.
  player.wait(1000);
  EXPECT_FALSE(player.canTap("pap") || player.sees("thing1"));
  EXPECT_TRUE(player.sees("slipping"));  // the room shows the teddy as the landing left it

  // Returning resumes the fall without a tap on clk, and within 400 it leads back to bg1 by
  // itself.
  player.tap("hit1");
  EXPECT_FALSE(player.canTap("clk"));
  player.wait(400);
  ASSERT_EQ(player.page(), "bg1");

  player.tap("hit1");
  player.wait(1000);
  EXPECT_EQ(player.page(), "zoom1");
  EXPECT_FALSE(player.sees("slipping"));
  player.tap({"back_btn", "pap", "thing1", "back_btn"});
  EXPECT_FALSE(player.canTap("pap") || player.sees("thing1"));
}

TEST_F(Level8, OnlyTheRemoteStartsTheHelicopter) {
  player.tap("hit1");
  // This tap goes by position, at the middle of the teddy, and must leave the helicopter on frame
  // 1.
  player.tapAt(room().child("dedy").bounds().centre());
  player.wait(600);
  EXPECT_EQ(frameOf("heli"), 1);
  player.tap("clk");
  EXPECT_GT(frameOf("heli"), 1);
}

TEST_F(Level8, TheChestShowsItsPicturesAndOpensOnlyOnceThePosterIsRead) {
  fetchPoster(player);
  player.tap({"hit9", "ccc4"});
  spell(player, "sTARFIsH sHOVEL sHIRT sHORts bUcKET cAP sAND");
  EXPECT_EQ(player.page(), "zoom5");
  EXPECT_TRUE(player.sees("flaps"));

  player.select(1);
  player.tap({"fib", "close1"});
  EXPECT_FALSE(player.sees("flaps"));
  player.tap("s1");
  player.turnDials("s", {20});  // the other wheels have kept their letters under the panel
  EXPECT_EQ(player.page(), "zoom25");
  EXPECT_FALSE(player.holds(1));
}

TEST_F(Level8, ClosedHalfwayTheCasketGoesBackAPenguinAndTheCaseIsTiedAgain) {
  playThrough(player, fetchPearl);
  player.tap({"hit3", "thing4", "back_btn"});
  player.select(4);
  player.use(3, "hitstobj1");
  player.tap({"pp", "cbb1", "close4"});
  EXPECT_EQ(room().strip.icon(4).frame(), 4);
  player.select(4);
  // The reopened casket starts from the outside again, so cbb1, cbb and nn are tapped before
  // thing5 can be taken.
  player.tap({"cbb1", "cbb", "nn", "thing5"});
  EXPECT_TRUE(player.holds(4));
  // Taking thing5 does not use up item 4; closing the panel does.
  player.closePanel();
  EXPECT_FALSE(player.holds(4));

  fetchCase(player);
  player.select(6);
  player.tap({"box", "box1", "s1", "close6"});
  player.select(6);
  player.tap({"box", "box1"});
  EXPECT_EQ(frameOf("panel6.obj6.s1"), 1);
}

TEST_F(Level8, TheTugboatKeepsItsPartsAndHoistsItsFlagsThoughClosedAtOnce) {
  playThrough(player, fetchTugboat);
  interstitials();
  player.select(9);
  // A wrong place refuses the part and leaves it in hand, so item 13 can still go to hitstobj8.
  player.use(13, "hitstobj6");
  EXPECT_TRUE(player.holds(13));
  player.use(13, "hitstobj8");
  player.closePanel();
  EXPECT_EQ(room().strip.icon(9).child("s4").alpha(), 1);
  EXPECT_EQ(room().strip.icon(9).child("s2").alpha(), 0);

  player.select(9);
  EXPECT_FALSE(player.sees("hitstobj8"));
  player.use(11, "hitstobj6");
  EXPECT_FALSE(room().gap[16]);
  player.use(12, "hitstobj7");
  // The third part sets gap[16] at once, while gap[14] is still unset with the panel open.
  ASSERT_TRUE(room().gap[16] && !room().gap[14]);
  player.closePanel();
  player.select(9);
  EXPECT_EQ(frameOf("panel9.obj9.rr.tt"), 24);
  EXPECT_EQ(frameOf("storagedevice.stobj9.rr.tt"), 24);
  player.tapAtOnce("close9");
  EXPECT_EQ(frameOf("panel9.obj9.rr.tt"), 1);  // every close hoists them anew
  EXPECT_EQ(interstitials(), 1);
}

// The door's close-up shows the winch large, with the wheel's hollow and the rope up to the latch, so it
// works there as in the room view; until the camper has gone it stands hidden behind it on both pages.
TEST_F(Level8, TheWinchWorksOnThePageOfTheDoorOnceTheCamperHasGone) {
  playThrough(player, fetchKey);
  player.tap("hit7");
  player.select(15);
  EXPECT_FALSE(player.canTap("hitstobj10"));
  player.tap("back_btn");
  clearWinch(player);
  player.tap("hit7");
  player.use(15, "hitstobj10");
  EXPECT_FALSE(player.holds(15));
  player.tapAtOnce("ee");
  player.wait(1700);
  EXPECT_EQ(frameOf("w1.w2"), 1);
  player.wait(300);
  EXPECT_EQ(player.screen(), "escapepage");
}

TEST_F(Level8, TheWinchAppearsBehindTheCamperAndItsLastStepSurvivesLeaving) {
  playThrough(player, fetchKey);
  EXPECT_FALSE(player.canTap("hitstobj10"));
  clearWinch(player);
  EXPECT_FALSE(player.canTap("hit6"));
  player.use(15, "hitstobj10");
  player.tap({"hit7", "back_btn", "ee"});
  EXPECT_FALSE(player.canTap("hit1"));

  player.wait(700);
  // The room can be used again while the last step is pending. Its end must not pull the player
  // off zoom1; it waits until the player goes back.
  player.tap("hit1");
  player.wait(1000);
  EXPECT_EQ(player.page(), "zoom1");
  player.back();
  player.wait(100);
  EXPECT_EQ(player.page(), "zoom23");
  EXPECT_FALSE(player.canTap("options") || player.canTap("back_btn"));
  player.wait(100);
  EXPECT_EQ(player.screen(), "escapepage");
}

}  // namespace
}  // namespace parlow
