/*
 * Plays level 7 and spends most of its effort on the two timed games, the dragon's fires and the
 * falling fruit, the second of which stays dark until the first is won. Button presses take effect
 * in the game on its frames, so tests press at once and then wait a frame before looking. A
 * derived fixture opens the dragon game and lets it run briefly, while the basic one serves the
 * tests that choose their own moment. Progress is read from the room's flags, and what the child
 * sees from its clips.
 */
#include <gmock/gmock.h>

#include "engine/room.h"
#include "tests/rooms/level7_guide.h"

namespace parlow {
namespace {

using namespace nursery;

// One frame at 30 per second, about 33.3 ms.
constexpr double kFrameMs = 1000.0 / 30;

class Level7 : public testing::Test {
 protected:
  Level7() { player.enterLevel(7); }

  Room& room() { return player.level<Room>(); }
  long interstitials() { return std::ranges::count(player.takeEvents(), "interstitial load"); }

  // All presses are made without a wait between them, so several steps can fall within one frame.
  void press(std::string_view button, int times) {
    for (int i = 0; i < times; ++i) player.tapAtOnce(button);
  }

  // Looks before it waits, so a condition that already holds costs no time. It gives up after 200
  // frames, about 6.7 seconds.
  void waitFor(const Condition& condition) {
    for (int frames = 0; !condition(); ++frames) {
      player.expect(frames < 200, "waited in vain");
      player.wait(kFrameMs);
    }
  }

  void winDragonGame() {
    reachDragonGame(player);
    dodgeDragon(player);
    player.back();
  }

  Player player;
};

TEST_F(Level7, TheFlowersShowTheirAnswerOnlyOnceTheLockAcceptsIt) {
  player.tap({"hit2", "ccc"});
  player.turnDials("s", {3, 2, 4, 1, 5});
  player.expectPage("zoom3");
  player.backToRoom();
  EXPECT_EQ(room().child("flowers").frame(), 1);
  player.tap({"hit1", "back_btn"});
  EXPECT_EQ(room().child("flowers").frame(), 2);
}

TEST_F(Level7, ThePillowIsOneAndTheSameInTheRoomViewAndCloseUp) {
  player.tap({"tg", "hit4"});
  EXPECT_TRUE(player.canTap("blue.thing9"));
  player.tap({"back_btn", "thing9", "hit4"});
  EXPECT_TRUE(player.holds(9));
  EXPECT_FALSE(player.sees("thing9"));
}

TEST_F(Level7, TheBeeCannotBeLeftInFlightAndThenOpensTheBud) {
  EXPECT_FALSE(player.sees("thing10"));
  player.tap({"tg", "thing9", "hit10", "ccc8"});
  player.select(9);
  player.tapAtOnce("hitstobj3");
  player.wait(2090);
  // The flight ends between 2090 and 2110 ms; until then there is no way back.
  EXPECT_FALSE(player.canTap("back_btn"));
  player.wait(20);
  player.tapAtOnce("back_btn");
  player.tapAtOnce("back_btn");
  player.tap("hit1");
  player.expectPage("zoom1");  // the jump of the page that was left does not come after
  EXPECT_TRUE(player.canTap("thing10"));
  player.tap({"back_btn", "hit10"});
  EXPECT_TRUE(player.sees("thing10"));
  EXPECT_TRUE(player.canTap("thing10"));  // where the bee has flown, the piece can be taken too
  player.tap("thing10");
  EXPECT_TRUE(player.holds(10));
  player.tap({"back_btn", "hit1"});
  EXPECT_FALSE(player.sees("thing10"));
}

TEST_F(Level7, TheLastJigsawPieceLeadsToTheCupboardFromAnyPage) {
  wakeBee(player);
  winDragonGame();
  player.tap({"hit6", "ccc7"});
  catchFruit(player);
  player.tap({"thing7", "back_btn"});
  fetchJigsawPieces(player);
  EXPECT_FALSE(player.holds(7));

  player.tap({"hit7", "ccc10"});
  player.use(4, "hitstobj4");
  // Item 4 does not belong in this slot and stays in hand; hitstobj7 takes it afterwards.
  EXPECT_TRUE(player.holds(4));
  player.use(4, "hitstobj7");
  player.use(10, "hitstobj5");
  player.tap({"back_btn", "ccc10"});
  // The slots hitstobj4 to hitstobj7 stand for pieces 1 to 4, so filling hitstobj7 and hitstobj5
  // shows pieces 4 and 2. The picture and the photo must both agree.
  for (const auto& [piece, alpha] : {std::pair{1, 0}, {2, 1}, {3, 0}, {4, 1}}) {
    EXPECT_EQ(room().child("picture.s", piece).alpha(), alpha) << piece;
    EXPECT_EQ(room().child("photo.s", piece).alpha(), alpha) << piece;
  }

  player.use(8, "hitstobj6");
  player.select(11);
  player.takeEvents();
  player.tapAtOnce("hitstobj4");
  // The player is two pages away before the jigsaw has finished, yet the jump to zoom25 still has
  // to come, and with a single interstitial.
  press("back_btn", 2);
  player.wait(300);
  player.expectPage("zoom25");
  EXPECT_EQ(interstitials(), 1);
  EXPECT_TRUE(player.canTap("thing12") && player.canTap("thing15"));
}

class Level7Dragon : public Level7 {
 protected:
  static constexpr Point kHome{31.8, -101.25};

  Level7Dragon() {
    reachDragonGame(player);
    player.wait(100);
  }

  Clip& part(std::string_view name) { return room().child("fire.ff").child(name); }
  std::string count() { return room().field("fire.ff.t_txt").text(); }
  bool beeIsHit() { return part("brick").frame() == 2; }
};

// Uses the basic fixture because the dragon one has already let 100 ms pass, and this is about the
// very first frame.
TEST_F(Level7, TheDragonGameShowsItsFirstLaneAndTheButtonToPressBeforeItBegins) {
  reachDragonGame(player);
  EXPECT_EQ(room().child("fire.ff.fire1").frame(), 1);
  for (const char* hint : {"fire1.lane", "fire1.ring", "fire1.hand"}) EXPECT_TRUE(player.sees(hint)) << hint;
  EXPECT_FALSE(player.sees("fire1.hit1"));
}

TEST_F(Level7Dragon, WhileTheBeeKeepsClearOfTheLanesItGlowsAndTheStarToComeWaits) {
  const auto clear = [&] { return room().child("fire.nextStar").frame() > 1 && player.sees("brick.safe"); };
  const auto hinted = [&] { return player.sees("fire1.hand") || player.sees("fire2.hand"); };
  EXPECT_FALSE(clear());
  EXPECT_TRUE(hinted());
  press("s2", 3);
  // The glow and the star are brought up to date on a frame, not by the press itself.
  player.wait(kFrameMs);
  EXPECT_TRUE(clear());
  EXPECT_EQ(room().child("fire.nextStar").frame(), 2);
  EXPECT_FALSE(hinted());
  press("s4", 1);
  player.wait(kFrameMs);
  EXPECT_FALSE(clear());
  EXPECT_TRUE(hinted());

  dodgeDragon(player, 1);
  player.wait(300 + kFrameMs);  // the next lane comes, and the bee is back at home in it
  EXPECT_FALSE(clear());
  press("s3", 3);
  player.wait(kFrameMs);
  EXPECT_EQ(room().child("fire.nextStar").frame(), 3);
  // Three steps and seven more make ten, one beyond the nine that are free in this direction.
  press("s3", 7);  // into the hedge
  player.wait(kFrameMs);
  EXPECT_TRUE(beeIsHit());
  EXPECT_FALSE(clear());
}

TEST_F(Level7Dragon, TenPassesInTurnWinAndOnlyThenCanThePageBeLeft) {
  player.takeEvents();
  for (int pass = 1; pass <= 9; ++pass) {
    // The number is the count of passes to reach, not how many to add, so each round of the loop
    // dodges one more.
    dodgeDragon(player, pass);
    // Odd passes belong to fire1 and even ones to fire2. Each fire holds two passes, ending on
    // frames 151 and 300, so passes 1 and 2 end on 151, 3 and 4 on 300, and 5 starts over.
    const Clip& fire = part(pass % 2 == 1 ? "fire1" : "fire2");
    EXPECT_EQ(fire.frame(), (pass - 1) % 4 < 2 ? 151 : 300) << pass;
    EXPECT_FALSE(player.sees("back_btn"));
    player.wait(300);
    EXPECT_EQ(part("brick").position(), kHome);
    EXPECT_EQ(room().child("fire.stars").frame(), pass + 1);
  }
  EXPECT_FALSE(room().gap[15]);
  dodgeDragon(player);
  EXPECT_EQ(interstitials(), 0);
  EXPECT_FALSE(player.sees("powerOff"));
  player.tap({"back_btn", "hit8"});
  EXPECT_FALSE(player.sees("ff"));
  player.back();
}

TEST_F(Level7Dragon, EveryPassHitsAnIdleBeeAfterALongWarningAndStartsTheCountAgain) {
  // Counts 0 to 3 cover both passes of both fires.
  for (int passes = 0; passes < 4; ++passes) {
    SCOPED_TRACE(passes);
    dodgeDragon(player, passes);
    player.wait(3300);
    EXPECT_EQ(count(), std::to_string(passes));
    EXPECT_FALSE(beeIsHit());
    waitFor([&] { return beeIsHit(); });
    player.wait(300);
    EXPECT_EQ(count(), "0");
    EXPECT_FALSE(beeIsHit());
    EXPECT_TRUE(room().child("fire.ouch").playing());
    // After the hit fire1 has just begun again while fire2 rests on its first frame, whichever of
    // them made the hit.
    EXPECT_TRUE(part("fire1").playing() && part("fire1").frame() < 5);
    EXPECT_TRUE(!part("fire2").playing() && part("fire2").frame() == 1);
  }
}

TEST_F(Level7Dragon, TheHedgesAreHitsAndTheResetUndoesLatePresses) {
  // From home there are nine free steps along s1 and s3 and six along s2 and s4; the next one is a
  // hit.
  for (const auto& [arrow, safeSteps] : {std::pair{"s1", 9}, {"s2", 6}, {"s3", 9}, {"s4", 6}}) {
    SCOPED_TRACE(arrow);
    press(arrow, safeSteps);
    // The extra millisecond makes sure that a full frame has passed despite rounding.
    player.wait(kFrameMs + 1);
    EXPECT_FALSE(beeIsHit());
    press(arrow, 1);
    player.wait(kFrameMs + 1);
    EXPECT_TRUE(beeIsHit());
    // Presses made while the bee is hit must not shift the place it starts from again.
    press(arrow, 3);
    player.wait(300);
    EXPECT_EQ(part("brick").position(), kHome);
  }
}

TEST_F(Level7Dragon, AHitJustBeforeAPassEndsLeavesBothFiresRunningAndTheGameCanStillBeWon) {
  press("s2", 6);
  // The pass ends on frame 151, so the hit on the seventh step comes just before the other fire is
  // due to start.
  waitFor([&] { return part("fire1").frame() >= 146; });
  press("s2", 1);
  player.wait(600);
  EXPECT_EQ(count(), "0");
  EXPECT_TRUE(part("fire1").playing() && part("fire2").playing());
  dodgeDragon(player);
  EXPECT_TRUE(room().gap[21]);
}

TEST_F(Level7, TheFruitGameIsDarkUntilTheDragonGameIsWon) {
  player.tap({"hit6", "ccc7"});
  player.wait(2000);
  EXPECT_TRUE(player.sees("powerOff"));
  EXPECT_FALSE(player.canTap("s1"));
  EXPECT_FALSE(room().open[21]);
}

TEST_F(Level7, MissedFruitFallsAgainAndCatchesAreKeptAcrossVisits) {
  const auto caught = [&] {
    return std::vector{room().open[21], room().open[22], room().open[23], room().open[24]};
  };
  const auto basket = [&] { return room().child("puzz.puz.box").frame(); };
  winDragonGame();
  player.tap({"hit6", "ccc7"});
  press("s2", 1);
  EXPECT_EQ(basket(), 1);
  press("s1", 5);
  // The basket stops at both ends: s2 leaves it on 1, and five presses of s1 take it to 4, not 6.
  EXPECT_EQ(basket(), 4);
  player.wait(3000);
  // Flags 21 to 24 stand for lanes 1 to 4. The basket waited in lane 4, so the other three fruit
  // were missed and fall again.
  EXPECT_THAT(caught(), testing::ElementsAre(false, false, false, true));
  press("s2", 2);
  player.wait(1300);
  press("s1", 1);
  player.wait(1300);

  player.tap({"back_btn", "ccc7", "back_btn"});  // left while the first fruit falls towards the basket
  player.wait(2000);
  // Nothing is caught while the player is away, so the first fruit is still open.
  EXPECT_THAT(caught(), testing::ElementsAre(false, true, true, true));

  player.takeEvents();
  player.tap("ccc7");
  EXPECT_TRUE(room().child("puzz.puz.c8").playing());
  EXPECT_TRUE(player.sees("dishes.d4"));
  EXPECT_FALSE(player.sees("dishes.d1"));
  player.wait(700);
  player.expectPage("zoom18");
  EXPECT_EQ(interstitials(), 0);
  EXPECT_FALSE(player.canTap("ccc7"));
  player.tap("thing7");
}

// A child who sees the fruit in the basket takes it as caught, and may move the basket on at once.
TEST_F(Level7, AFruitIsNeverShownInTheBasketBeforeItCounts) {
  winDragonGame();
  player.tap({"hit6", "ccc7"});
  const Clip& basket = room().child("puzz.puz.box");
  for (int lane = 1; lane <= 4; ++lane) {
    SCOPED_TRACE(lane);
    press(basket.frame() < lane ? "s1" : "s2", std::abs(lane - basket.frame()));
    // Lane n has fruit clip n + 4 and flag 20 + n: lane 1 is c5 and flag 21.
    const Clip& fruit = room().child(numbered("puzz.puz.c", lane + 4));
    for (int frames = 0; !room().open[20 + lane]; ++frames) {
      ASSERT_LT(frames, 200) << "the fruit is never caught";
      if (fruit.bounds().overlaps(basket.bounds())) {
        // Moves the basket off as soon as the two touch, and the catch must still count a frame
        // later. In lane 4 it has to move down, since s1 would leave it where it is.
        press(lane < 4 ? "s1" : "s2", 1);
        player.wait(kFrameMs);
        EXPECT_TRUE(room().open[20 + lane]) << "shown in the basket, and not caught";
        break;
      }
      player.wait(kFrameMs);
    }
  }
}

TEST_F(Level7, AMissedFruitBumpsOntoTheGroundAndACaughtOneDoesNot) {
  const auto bump = [&](int fruit) -> Clip& { return room().child(numbered("puzz.puz.c", fruit) + ".bump"); };
  const auto bumping = [&] {
    std::vector<int> fruits;
    for (int fruit = 5; fruit <= 8; ++fruit) fruits.push_back(bump(fruit).playing() ? 1 : 0);
    return fruits;
  };
  winDragonGame();
  player.tap({"hit6", "ccc7"});
  // The basket stands in the first lane, so c5 is caught and does not bump, while c6, c7 and c8
  // reach the ground one after another.
  ASSERT_EQ(room().child("puzz.puz.box").frame(), 1);
  waitFor([&] { return bump(6).playing(); });
  EXPECT_THAT(bumping(), testing::ElementsAre(0, 1, 0, 0));
  EXPECT_TRUE(room().open[21]);
  waitFor([&] { return bump(8).playing(); });
  EXPECT_THAT(bumping(), testing::ElementsAre(0, 1, 1, 1));
  waitFor([&] { return !bump(6).playing(); });
  // The bump plays once and rests on its last frame.
  EXPECT_EQ(bump(6).frame(), bump(6).length());
}

}  // namespace
}  // namespace parlow
