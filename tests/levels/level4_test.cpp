/*
 * Drives a fresh Player through level 4 with taps, item uses, motion samples and simulated time,
 * then reads back frames, visibility, holdings and pages. The fixture enters the level before a
 * test body starts, and guide errands carry the player to the state a test is about. Errands build
 * on what earlier ones fetched, so their order matters. Assertions look into the same room that
 * the player is acting on, so each check describes the moment right after the step before it.
 */
#include <gmock/gmock.h>

#include "engine/room.h"
#include "tests/rooms/level4_guide.h"

namespace parlow {
namespace {

using namespace farmhouse;

class Level4 : public testing::Test {
 protected:
  Level4() { player.enterLevel(4); }

  Room& room() { return player.level<Room>(); }
  int frame(std::string_view path) { return room().child(path).frame(); }
  // Counting also takes the events away: the ball test calls this once and drops the result, so
  // that its later count starts from zero.
  long interstitials() { return std::ranges::count(player.takeEvents(), "interstitial load"); }
  std::string count(int item) { return room().strip.icon(item).field("txt2").text(); }

  // Runs the errands in the order listed, each on the state the one before it left.
  void run(std::initializer_list<void (*)(Player&)> errands) {
    for (const auto errand : errands) errand(player);
  }

  // Feeds identical samples in which x alone carries the tilt. Samples of 0.49 or -1 move nothing,
  // while 0.5 does.
  void tilt(double x, int samples) {
    for (int i = 0; i < samples; ++i) player.accelerate({x, 0, 0.8});
  }

  void reachBallRun() {
    run({fetchTiltToys, fetchShowCard, fetchWater, fetchHat, fetchBallAndMusicBox, fetchThreeCarrots,
         growCarrot, fetchBallRun});
  }

  Player player;
};

TEST_F(Level4, OnlyAFirmTiltMovesAToyAndOnlyWhileItsPanelIsOpen) {
  fetchTiltToys(player);
  tilt(1, 2);
  player.select(8);
  tilt(0.49, 2);
  tilt(-1, 2);
  EXPECT_EQ(frame("panel8_mc.hand"), 1);
  tilt(0.5, 2);
  player.tap("zs6");
  player.closePanel();
  tilt(1, 2);
  // The frame adds up from 1: two samples at 0.5 give 3 and the tap gives 4. The tilts before
  // selecting, below 0.5, to the other side and after closing add nothing.
  EXPECT_EQ(frame("panel8_mc.hand"), 4);
  EXPECT_EQ(frame("panel9_mc.eggd"), 1);
}

// The walkthrough does without a sensor.
TEST_F(Level4, WithASensorEachToyCountsOnceAndTheLastHoldsTheCard) {
  fetchTiltToys(player);
  for (const int toy : {10, 8}) {
    player.select(toy);
    // Twelve samples are more than a toy needs; the surplus must not count towards the other toys.
    tilt(0.8, 12);
    EXPECT_FALSE(player.canTap("thing7"));
    player.closePanel();
    EXPECT_EQ(frame(numbered("storagedevice.stobj", toy) + numbered(".obj", toy)), 2);  // its lodger is gone
  }
  player.select(9);
  tilt(0.8, 5);
  player.closePanel();
  // Five samples take the last toy from frame 1 to frame 6, where it stays after closing so that
  // the card can be fetched on a later look.
  EXPECT_EQ(frame("storagedevice.stobj9.obj9"), 6);

  player.select(9);
  player.tap({"thing7", "close9_mc"});
  EXPECT_FALSE(player.holds(8) || player.holds(9) || player.holds(10));
  playOn(player);
  EXPECT_EQ(player.screen(), "escapepage");
}

TEST_F(Level4, TheDiaryWaitsForAllFourBooksAndShowsWhichAreMissing) {
  // Picking c2 replaces the pick of c1, so the first r1 after them shelves c2 and the second finds
  // nothing to shelve.
  player.tap({"hit10", "thing11", "back_btn", "hit1", "r1", "c1", "c2", "r1", "r1"});
  EXPECT_TRUE(player.sees("bookself.c1"));
  EXPECT_FALSE(player.sees("bookself.c2"));
  player.tap({"c4", "r1", "c3", "r1"});
  player.select(11);
  player.tap({"zs82", "s4", "s1", "s3", "s2"});
  // The keys are the same four, in the same order, that succeed further down; here c1 is still
  // missing from the shelf.
  EXPECT_FALSE(room().open[22]);
  EXPECT_FALSE(player.sees("shelved1"));
  EXPECT_TRUE(player.sees("shelved2"));

  player.tap({"close11_mc", "c1", "back_btn", "hit1", "r1"});  // the pick outlasts the page
  player.select(11);
  player.tap({"zs82", "s4", "s1", "s3", "s2", "close11_mc"});
  player.select(11);
  player.tap({"thinn28", "close11_mc"});
  EXPECT_FALSE(player.holds(11));
}

// A lit key may count for nothing; the diary's drawing of the shelf shows the fruit that do.
TEST_F(Level4, TheDiaryDrawsOnlyTheFruitThatCount) {
  player.tap({"hit10", "thing11", "back_btn"});
  player.select(11);
  player.tap("zs82");
  const auto counted = [&](std::initializer_list<std::string> keys) {
    for (const std::string& key : keys) player.tap(key);
    // Frame 1 draws no fruit, so the frame less one is the number that count.
    return frame("panel11_mc.book.entered") - 1;
  };
  EXPECT_EQ(counted({"s4", "s1"}), 2);
  // After s4 and s1, another s4 is out of turn: the count drops from 2 to 0 although the key
  // itself stays lit on frame 2.
  EXPECT_EQ(counted({"s4"}), 0);
  EXPECT_EQ(frame("panel11_mc.book.s4"), 2);
  EXPECT_EQ(counted({"s4", "s1", "s3", "s2"}), 4);  // the books are not yet shelved
}

TEST_F(Level4, TheGlassNeedsAllThreeBallsAndTakesTheNextOnlyOnceItsToyIsOut) {
  run({fetchTiltToys, fetchShowCard, fetchWater});
  player.tap({"hit6", "thing13", "thing24", "thing26", "back_btn", "hit6"});
  EXPECT_FALSE(player.holds(26) || player.sees("thing26"));  // the ball shares the hat's name
  player.select(13);
  player.use(15, "hitstobj9");
  player.use(24, "hitstobj10");
  // Two balls are in hand and the third is not, so the glass refuses and the count stays at 2.
  // With the third it goes from 3 to 2, and to 1 after the next use.
  EXPECT_EQ(count(24), "2");

  player.tap({"close13_mc", "thing25"});
  player.select(13);
  player.use(24, "hitstobj10");
  player.closePanel();  // it fizzes on
  player.wait(300);
  player.select(13);
  EXPECT_FALSE(player.canTap("hitstobj11"));
  player.tap("thing21");
  player.use(24, "hitstobj11");
  EXPECT_EQ(count(24), "1");
}

TEST_F(Level4, TheRosettesLampLightsOnceTheCardIsRead) {
  run({fetchTiltToys, fetchShowCard});
  player.tap({"hit5", "zss2", "zss31"});
  player.select(7);
  // Closing the panel without tapping zs5 does not count as reading the card.
  player.closePanel();
  EXPECT_FALSE(player.sees("cardLamp.lit"));
  player.select(7);
  player.tap({"zs5", "close7_mc"});
  EXPECT_TRUE(player.sees("cardLamp.lit"));
}

TEST_F(Level4, EachTapLiftsOneFruitAcrossVisits) {
  player.tap({"hit13", "zs11", "zs11", "back_btn"});
  // The frame is one more than the number of taps: two taps give 3, and the third, on a new visit,
  // gives 4.
  EXPECT_EQ(frame("firut"), 3);
  player.tap({"hit13", "zs11"});
  EXPECT_EQ(frame("firut"), 4);
  player.tap({"zs11", "thinn26"});
  EXPECT_EQ(count(25), "1");
}

TEST_F(Level4, ThePoniesWaitForTheFourthCarrotWhichCanBePulledFromTheRoomView) {
  run({fetchThreeCarrots, fetchSeeds});
  player.tap({"hit14", "zss6"});
  player.use(25, "hitstobj3");
  EXPECT_EQ(count(25), "3");
  player.backToRoom();
  EXPECT_FALSE(player.canTap("hitstobj2"));

  EXPECT_TRUE(player.sees("gable.found3") && !player.sees("gable.found4"));  // counted, not mapped to ponies
  player.tap("hit12");
  player.use(17, "hitstobj2");
  EXPECT_FALSE(player.canTap("back_btn"));
  player.wait(1600);
  player.tap({"back_btn", "thinn27"});
  EXPECT_TRUE(player.sees("gable.found4"));

  player.tap({"hit14", "zss6"});
  for (const char* pony : {"hitstobj3", "hitstobj4", "hitstobj5"}) player.use(25, pony);
  // A pony that has been fed takes no second carrot, so four carrots must go to four different
  // targets.
  EXPECT_FALSE(player.canTap("hitstobj3"));
  player.use(25, "hitstobj6");
  player.tap({"back_btn", "thing12", "zss6"});  // left before the pony could lead there
  player.wait(1000);
  // The jump that follows the last pony belongs to the page that was left; it must not pull the
  // player away from zoom19.
  EXPECT_EQ(player.page(), "zoom19");
  EXPECT_FALSE(player.holds(25));
}

TEST_F(Level4, TheBallComesBackFourTimesEvenToAClosedPanel) {
  reachBallRun();
  interstitials();
  for (const int lane : {14, 15, 16, 17}) {
    player.select(12);
    player.use(16, numbered("hitstobj", lane));
    EXPECT_FALSE(player.sees("stobj16"));
    player.closePanel();
    EXPECT_TRUE(player.sees("stobj16"));
  }
  // Four returns of the ball make a single interstitial between them.
  EXPECT_EQ(interstitials(), 1);

  player.select(12);
  player.use(16, "hitstobj13");
  player.wait(370);
  EXPECT_FALSE(player.canTap("thing19"));  // the long lane takes 900 ms
  player.wait(20);
  EXPECT_TRUE(player.canTap("thing19"));
  player.closePanel();
  EXPECT_FALSE(player.holds(16));
  EXPECT_EQ(frame("storagedevice.stobj12.obj12.b1"), 5);
  EXPECT_EQ(frame("storagedevice.stobj12.obj12.b2"), 6);
}

TEST_F(Level4, TheDoorOpensOneStepATapAndCannotBeLeft) {
  reachBallRun();
  fetchHorseshoe(player);
  player.tap({"hit15", "zss7"});
  player.use(20, "hitstobj7");
  // Frames 2 to 7 each need a tap, six in all. The level then ends between 490 and 510 ms after
  // the last one.
  for (int step = 2; step < 8; ++step) {
    player.wait(400);
    ASSERT_EQ(frame("fdoor"), step);
    EXPECT_FALSE(player.canTap("back_btn"));
    player.tapAtOnce("zs99");
  }
  player.wait(490);
  EXPECT_EQ(player.page(), "zoom24");
  EXPECT_FALSE(player.canTap("back_btn") || player.canTap("zss7"));
  player.wait(20);
  EXPECT_EQ(player.screen(), "escapepage");
}

TEST_F(Level4, FromTheDoorsUseTheOptionsButtonIsOutOfReachUntilTheLevelIsComplete) {
  reachBallRun();
  fetchHorseshoe(player);
  player.tap({"hit15", "zss7"});
  EXPECT_TRUE(player.canTap("options"));
  player.select(20);
  player.tapAtOnce("hitstobj7");
  // Polls every 50 ms, so a gap of that length in which the options button came back would be
  // noticed. The limit of 10000 ms turns a stuck door into a failure instead of an endless loop.
  for (int ms = 0; player.screen() == "addlevel"; ms += 50) {
    ASSERT_LT(ms, 10000) << "the door never let the player out";
    ASSERT_FALSE(player.canTap("options")) << "door on frame " << frame("fdoor");
    if (player.canTap("zs99")) player.tapAtOnce("zs99");
    player.wait(50);
  }
  EXPECT_EQ(player.screen(), "escapepage");
}

}  // namespace
}  // namespace parlow
