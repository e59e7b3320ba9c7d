/*
 * Plays level 1 through a Player that taps, selects and waits, then checks what can be seen,
 * tapped, held or heard. The fixture enters the level before each test, and playUpTo brings the
 * room to the state needed by running the guide's errands up to, but not including, the one named;
 * with nullptr only the door is left to tap. Where a delay matters the tests use tapAtOnce, so
 * that the waits alone move the clock. Events pile up until takeEvents hands them over, so a test
 * empties the list before the step it wants to judge.
 */
#include <gmock/gmock.h>

#include "levels/level1/play.h"
#include "tests/rooms/level1_guide.h"
#include "tests/support/restless.h"

namespace parlow {
namespace {

using namespace toyroom;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Level1 : public testing::Test {
 protected:
  Level1() { player.enterLevel(1); }

  Clip& child(std::string_view path) { return player.level().child(path); }
  std::string text(std::string_view path) { return player.level().field(path).text(); }
  bool glows(Item item) { return player.level().strip.icon(item).glow().has_value(); }
  // Takes the pending events as it counts, so a second call finds only the loads since the first,
  // and other events waiting in the list are gone too.
  long interstitials() { return std::ranges::count(player.takeEvents(), "interstitial load"); }
  const Progress& progress() { return Mainclass::of(player.root()).progress(); }

  void tapAtOnce(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) player.tapAtOnce(name);
  }
  // The second spent here counts in any test that measures time.
  void openHomeDialog() {
    player.tapAtOnce("home_mc");
    player.wait(1000);
  }
  // Drops what was pending first, so the answer holds only what came of this tap.
  std::vector<std::string> eventsOf(std::string_view tapped) {
    player.takeEvents();
    player.tap(tapped);
    return player.takeEvents();
  }

  // Declared before the player, which keeps a pointer to it, so it is built first and destroyed
  // last. A second Player on the same storage finds what the first one saved.
  MemoryStorage storage;
  Player player{{.storage = &storage}};
};

TEST_F(Level1, TheDoorSavesTheFirstScoreAtOnceAndHandsBackLater) {
  playUpTo(player, nullptr);
  player.takeEvents();
  player.tapAtOnce("door_inhit");
  EXPECT_THAT(player.takeEvents(), ElementsAre("sound door", "flush"));
  // Started before any time has passed since the tap on the door, so the score must already be in
  // the storage and not wait for the change of screen.
  Player restarted({.storage = &storage});
  EXPECT_GT(Mainclass::of(restarted.root()).progress().gameScore[1], 0);

  // The screen changes exactly 700 ms after the tap: at 699 the level is still shown but takes no
  // taps, and one millisecond later the next page is there.
  player.wait(699);
  EXPECT_FALSE(player.sees("prevbuton") || player.canTap("home_mc") || player.canTap("options"));
  EXPECT_EQ(player.screen(), "addlevel");
  player.wait(1);
  EXPECT_EQ(player.screen(), "escapepage");
}

TEST_F(Level1, ResultsAreReachedThoughThePageIsLeftDuringTheirDelay) {
  playUpTo(player, fetchBallAndOne);
  player.tap({"hit3", "train_mc"});
  for (const char* code : {"211", "132", "323"}) {
    // The wait stands before each code, so none follows the last one, and back() leaves the page
    // while that code's result is still due.
    player.wait(100);
    tapDigits(player, "wheel", code);
  }
  player.back();
  player.expectPage("page7");
  player.tap({"sobj3", "sobj4"});

  for (const auto errand : {fetchTwo, fetchThree, fetchShelfStars, fetchBatteries, powerMusicBox}) {
    errand(player);
  }
  player.tap("music_mc");
  tapDigits(player, "mbut", "3214");
  player.tap({"backbuton", "music_mc", "star4", "backbuton", "magic_mc"});

  // No wait follows the fourth star either. Its result must still arrive, so that sobj14 can be
  // tapped on the return and the stars are gone from the strip.
  for (const char* slot : {"s4", "s2", "s1", "s3"}) {
    player.select(kStars);
    player.tapAtOnce(slot);
  }
  player.tap({"backbuton", "magic_mc", "sobj14"});
  EXPECT_FALSE(player.holds(kStars));
}

TEST_F(Level1, StartingAfreshLeavesNothingOfTheOldPlay) {
  playUpTo(player, fetchThree);
  player.select(kNumberOne);
  openHomeDialog();
  EXPECT_THAT(eventsOf("yesbtn"), ElementsAre("stop sounds"));
  player.expectPage("startpage");
  // Long enough for a clock left running from the old play to show up as 00:03.
  player.wait(3000);
  EXPECT_EQ(text("time_txt"), "00:00");
  EXPECT_EQ(player.level().strip.objectId(1), 0);
  EXPECT_FALSE(glows(kNumberOne));
  checkStrip(player);

  player.tapAtOnce("start_btn");
  // The shell's count is not compared with zero but with its value at the start, while the level's
  // own clock begins again at 00:00. Both must gain five in 5000 ms.
  const int before = progress().timeCount[1];
  player.wait(5000);
  EXPECT_EQ(progress().timeCount[1], before + 5);
  EXPECT_EQ(text("time_txt"), "00:05");

  // Once more with a panel open; then the whole room must be there to be played again.
  fetchPurse(player);
  player.select(kPurse);
  player.tap({"pobj1", "pobj1in", "coin2"});
  openHomeDialog();
  player.tap({"yesbtn", "start_btn"});
  EXPECT_TRUE(player.canTap("options"));
  playUpTo(player, nullptr);
  EXPECT_TRUE(player.canTap("door_inhit"));
}

TEST_F(Level1, ASelectionIsCarriedForwardButEndsWithItsGlowAtTheBackButton) {
  playUpTo(player, fetchTwo);
  player.select(kBall);
  player.tap({"nxtbuton", "hit1"});
  EXPECT_TRUE(glows(kBall));
  player.back();
  EXPECT_FALSE(glows(kBall));
  // With the selection ended by the back button, this tap on p8hit uses nothing and the ball stays
  // in the strip.
  player.tap({"bg_elephant", "p8hit"});
  EXPECT_TRUE(player.holds(kBall));

  // An item that p8hit does not take is kept, but it is no longer selected afterwards.
  player.use(kNumberOne, "p8hit");
  EXPECT_TRUE(player.holds(kNumberOne) && !glows(kNumberOne));
  player.back();
  // Selected before the walk to the page, the ball is still selected on arrival, and this time the
  // tap uses it up.
  player.select(kBall);
  player.tap({"bg_elephant", "p8hit"});
  EXPECT_FALSE(player.holds(kBall));
}

TEST_F(Level1, OneClockRunsAndOnlyWhileThePlayDoes) {
  player.wait(59000);
  EXPECT_EQ(text("time_txt"), "00:59");
  const int before = progress().timeCount[1];
  player.tapAtOnce("pause_mc");
  player.wait(3000);
  player.tapAtOnce("symbol_mc");
  openHomeDialog();
  tapAtOnce({"nobtn", "pause_mc", "pause_mc"});
  // After the last resume the first new second shows at 2000 ms, so 1999 still reads 00:59. The
  // 4001 ms that follow bring that second and four more: 59 + 5 is 01:04. A second clock left over
  // from an earlier resume would run ahead of this.
  player.wait(1999);
  EXPECT_EQ(text("time_txt"), "00:59");
  player.wait(4001);
  EXPECT_EQ(text("time_txt"), "01:04");
  // 3000 + 1000 for the dialog + 1999 + 4001 ms make the ten seconds.
  EXPECT_EQ(progress().timeCount[1], before + 10);  // the shell's timer never stood
}

TEST_F(Level1, ThePauseSilencesAllAndThenPutsTheSoundSwitchBack) {
  player.tap({"nxtbuton", "hit1", "bg_color_mc"});
  EXPECT_THAT(eventsOf("pause_mc"), ElementsAre("stop sounds"));
  EXPECT_EQ(child("mute_mc").frame(), 2);
  EXPECT_FALSE(player.canTap("sobj8"));
  player.tap("symbol_mc");
  EXPECT_THAT(eventsOf("sobj8"), ElementsAre("sound click"));
  EXPECT_THAT(eventsOf("obj8"), ElementsAre("sound click"));

  // Muted by hand before the pause, the sound must still be off after it, so a resume has to
  // restore the earlier setting and not simply switch the sound on.
  player.tap({"mute_mc", "pause_mc", "pause_mc"});
  EXPECT_THAT(eventsOf("sobj9"), IsEmpty());
}

// Builds its own Player, because the address must be in the setup before the Player is made.
TEST(Level1Walkthrough, OpensTheConfiguredAddress) {
  Player::Setup setup;
  setup.config.walkthrough[1] = "https://example.org/one";
  Player player(setup);
  player.enterLevel(1);
  player.tap("walk_mc");
  EXPECT_THAT(player.takeEvents(), Contains("link https://example.org/one"));
}

TEST_F(Level1, RingsGoOnByOrderAndThoseNotTakenYetStay) {
  player.tap({"nxtbuton", "bg_color_mc", "sobj9", "sobj8"});
  // Refused while the large ring is not on, the middle one stays in the strip and can be used
  // again after it. The small ring is fetched last, so the two already placed must also survive
  // leaving the page.
  player.use(kMiddleRing, "p10hit");
  EXPECT_TRUE(player.holds(kMiddleRing));
  player.use(kLargeRing, "p10hit");
  player.use(kMiddleRing, "p10hit");
  player.tap({"backbuton", "bg_color_mc", "sobj10"});
  player.select(kSmallRing);
  player.takeEvents();

  // The player is at the drawer before it opens.
  tapAtOnce({"p10hit", "backbuton", "hit1"});
  EXPECT_EQ(interstitials(), 1);
  player.wait(400);
  // The count above took the load away, so the single event expected here is a new one that came
  // within the 400 ms.
  EXPECT_THAT(player.takeEvents(), Contains(testing::StartsWith("interstitial")).Times(1));
  EXPECT_TRUE(player.canTap("sobj11"));
}

TEST_F(Level1, NoCoinGoesInBeforeAllAreFoundAndATouchTellsHowManyAreHeld) {
  fetchPurse(player);
  player.select(kPurse);
  player.tap({"pobj1", "pobj1in", "coin1", "coin3", "close1", "prevbuton", "hit2"});
  EXPECT_TRUE(player.sees("inobj1.c2") && !player.sees("inobj1.c1"));
  // Coin 2 is still in the purse, so the two coins in hand may not go in.
  player.use(kCoins, "chit1");
  EXPECT_FALSE(player.sees("ycoin1") || player.sees("coin_box"));
  EXPECT_EQ(child("color_mc.pane").frame(), 3);

  player.select(kPurse);
  player.tap({"coin2", "close1"});
  EXPECT_FALSE(player.holds(kPurse));
  // The second use on chit3 finds the slot filled and must not cost a coin: three coins less two
  // filled slots leaves "1 coin".
  for (const char* slot : {"chit3", "chit3", "chit1"}) player.use(kCoins, slot);
  player.select(kCoins);
  EXPECT_TRUE(player.sees("coin_box"));
  EXPECT_EQ(text("coin_box.coin_txt"), "1 coin");
  EXPECT_TRUE(player.sees("held2") && !player.sees("held1") && !player.sees("held3"));
}

TEST_F(Level1, TheTrainsLampsLightWithTheirCoinsAndAreTickedOffCodeByCode) {
  playUpTo(player, feedCoinMachine);
  // Frame 1 is a dark lamp, 2 a lit one and 3 one whose code has been entered. Each lamp follows
  // the slot of its own number, so a coin in chit2 alone gives 1, 2, 1.
  const auto lamps = [this] {
    return std::vector{child("trainLamp1").frame(), child("trainLamp2").frame(), child("trainLamp3").frame()};
  };
  player.tap({"prevbuton", "hit3"});
  EXPECT_THAT(lamps(), ElementsAre(1, 1, 1));
  player.tap({"backbuton", "hit2"});
  player.use(kCoins, "chit2");
  player.tap({"backbuton", "hit3"});
  EXPECT_THAT(lamps(), ElementsAre(1, 2, 1));

  player.tap({"backbuton", "hit2"});
  for (const char* slot : {"chit3", "chit1"}) player.use(kCoins, slot);
  player.tap({"backbuton", "hit3", "train_mc"});
  tapDigits(player, "wheel", "211");
  player.wait(100);
  EXPECT_THAT(lamps(), ElementsAre(3, 2, 2));
}

// In a newly entered level no clue has been seen, so even the guide's right answers must leave the
// wheel, the guitar and the lock behind bhit as they were.
TEST_F(Level1, RightAnswersCountOnlyAfterTheirClues) {
  player.tap({"hit3", "train_mc"});
  guide().answer(player);
  player.wait(100);
  EXPECT_EQ(child("wheel1.inw1").frame(), 1);
  EXPECT_EQ(text("train_text"), "");
  EXPECT_EQ(child("trainRow").frame(), 1);
  EXPECT_EQ(child("musicStand").frame(), 1);

  player.tap({"backbuton", "backbuton", "bg_kittar", "hitar_hit"});
  guide().answer(player);
  player.wait(200);
  player.expectPage("page13");

  goToView(player, 2);
  player.tap("bhit");
  guide().answer(player);
  player.expectPage("page2");
}

TEST_F(Level1, AWrongWheelCodeIsAskedAgainAndLeavingForgetsOnlyTheEntry) {
  playUpTo(player, fetchBallAndOne);
  player.tap({"hit3", "train_mc"});
  // 211 is the first code and passes. Entered again it is wrong for the second, 132, and 13 is
  // only the beginning of that. After leaving and returning, frame 2 still asks for the second
  // code, and all of 132 must be entered to reach frame 3.
  for (const char* entry : {"211", "211", "13"}) {
    tapDigits(player, "wheel", entry);
    player.wait(100);
  }
  EXPECT_EQ(child("cabWindow.echo2").frame(), 7);  // the red disc
  player.tap({"backbuton", "train_mc"});
  EXPECT_EQ(child("wheel1.inw1").frame(), 2);
  tapDigits(player, "wheel", "132");
  player.wait(100);
  EXPECT_EQ(child("wheel1.inw1").frame(), 3);
}

TEST_F(Level1, TheGuitarRemembersAWrongKeyUntilItsResetAndTurnsOnlyWithoutItsStar) {
  // The tap on chat_mc gives the clue without which the right keys would not count. The tune is 3,
  // 2, 1, 4, so kbut4 is wrong as the first key.
  player.tap({"nxtbuton", "chat_mc", "backbuton", "prevbuton", "hit4", "hitar_hit", "kbut4", "backbuton"});
  EXPECT_EQ(child("kit_mc.kbut4").frame(), 2);
  EXPECT_TRUE(player.sees("resetSign"));
  player.tap({"hitar_hit", "kbut3", "kbut2", "kbut1", "kbut4"});
  player.expectPage("page13");
  player.tap({"rbutton", "kbut3"});
  EXPECT_FALSE(player.sees("resetSign"));
  // The tune is now right, but star3 is still there, so the tap on kit_in_mc does not turn the
  // guitar.
  player.tap({"kbut2", "kbut1", "kbut4", "kit_in_mc"});
  EXPECT_FALSE(player.canTap("backhit"));
  player.tap({"star3", "kit_in_mc", "backbuton", "hit4"});
  EXPECT_TRUE(player.canTap("backhit"));
}

TEST_F(Level1, TheGuitarsTurnSignShowsOnceItsStarIsTakenAndATapOnItTurnsTheGuitar) {
  player.tap({"nxtbuton", "chat_mc", "backbuton", "prevbuton", "hit4", "hitar_hit"});
  tapDigits(player, "kbut", "3214");
  player.wait(200);
  player.expectPage("page12");
  EXPECT_FALSE(player.sees("turnSign"));
  player.tap("star3");
  ASSERT_TRUE(player.sees("turnSign"));
  const Box sign = child("kit_mc.turnSign").bounds();
  EXPECT_GE(std::min(sign.width, sign.height), 64);
  // Tapped by place and not by name, so whatever takes a tap at the sign's centre must turn the
  // guitar.
  player.tapAt(sign.centre());
  EXPECT_EQ(child("kit_mc").frame(), 3);
}

TEST_F(Level1, TheMusicBoxIsShutteredUntilItsBatteriesAreFoundAndWakesWithTheLast) {
  playUpTo(player, fetchBatteries);
  player.tap({"nxtbuton", "music_mc", "musichit"});
  EXPECT_EQ(child("p15_mc.pane").frame(), 1);
  goToView(player, 1);
  fetchBatteries(player);
  player.tap({"nxtbuton", "music_mc", "p15in_hit"});
  EXPECT_EQ(child("p15_mc.pane").frame(), 4);
  // Checked before each battery goes in, so none, one and two are all shown to be too few,
  // whatever the order of the slots.
  for (const char* slot : {"b3", "b1", "b2"}) {
    EXPECT_FALSE(player.sees("powered"));
    player.use(kBatteries, slot);
  }
  EXPECT_TRUE(player.sees("powered"));
}

TEST_F(Level1, TheStarTallyBesideTheMagicBoxLeadsToIt) {
  player.tap("nxtbuton");
  // The tally hangs at the right edge of the box's shutter.
  const Box shutter = child("p17_mc.pane").bounds();
  player.tapAt({shutter.right() - 6, shutter.centre().y});
  player.expectPage("page17");
}

TEST_F(Level1, FurnitureStaysAsItWasLeftOnEveryPage) {
  playUpTo(player, fetchThree);
  player.tap({"door2", "hit1", "p9opnhit", "backbuton"});
  // What was opened close up must show as open in the wider view too, where other clips draw it.
  EXPECT_EQ(child("bero_mc").frame(), 3);
  EXPECT_EQ(child("edoor").frame(), 3);
  player.tap({"doorhit", "p9closehit"});
  EXPECT_FALSE(player.sees("bobj1") || player.sees("sobj5"));

  player.tap({"prevbuton", "hit5", "p7hit", "backbuton", "hit5", "dooropn", "backbuton", "nxtbuton"});
  EXPECT_TRUE(player.canTap("door1") && player.canTap("p9opnhit"));
}

}  // namespace
}  // namespace parlow
