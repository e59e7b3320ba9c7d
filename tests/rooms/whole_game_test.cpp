/*
 * Tests the game as a whole in three ways: one player goes through the rooms in a row and its
 * progress is read back from storage, the widget table is compared with the real package, and
 * Monkey feeds random input to a room. A Monkey turn is one act and one wait, and its choices are
 * drawn from one seeded Random, so that a failing seed can be tried again.
 */
#include <gtest/gtest.h>

#include "platform/stage/scene.h"
#include "tests/rooms/guides.h"
#include "tests/support/answers.h"
#include "tests/support/environment.h"
#include "widgets/table.h"

namespace parlow {
namespace {

TEST(WholeGame, IsPlayedFromThePreloaderToTheEndScreenAndAllOfItIsThereAfterARestart) {
  MemoryStorage storage;
  Player player({.storage = &storage});
  for (const RoomGuide& guide : roomGuides()) {
    player.enterLevel(guide.level);
    guide.walkthrough(player);
  }
  const std::string total = player.root().field("totalscore_mc").text();
  player.tap("nextbtnn1");
  EXPECT_EQ(player.screen(), "compage");

  Player restarted({.storage = &storage});
  const Progress& found = Mainclass::of(restarted.root()).progress();
  for (int level = 1; level <= kLevels; ++level) {
    // ASSERT stops the test here, because the next line divides by the count. A count of 400 must
    // score 12500.
    ASSERT_GT(found.timeCount[level], 0) << level;
    EXPECT_EQ(found.gameScore[level], 5000000 / found.timeCount[level]) << level;
  }
  EXPECT_EQ(std::to_string(found.overallScore()), total);
}

TEST(WholeGame, PlacesAllFortySevenWidgets) {
  EXPECT_EQ(widgetTable().size(), 47U);
  for (const WidgetRules& row : widgetTable()) {
    EXPECT_TRUE(std::ranges::any_of(realPackage().symbols, [&](const Symbol& symbol) {
      return std::ranges::count(symbol.placements, row.name, &Placement::className) > 0;
    })) << row.name;
  }
}

// Does anything that a finger, a key or a sensor can, with no wish to finish.
class Monkey {
 public:
  Monkey(Player& player, uint64_t seed) : player_(player), random_(seed) {}

  void act() {
    const double whim = random_.next();
    if (whim < 0.62) {
      tapSomething();
    } else if (whim < 0.72) {
      player_.tapAt(anywhere());
    } else if (whim < 0.84) {
      stroke();
    } else if (whim < 0.94) {
      player_.accelerate({between(-2, 2), between(-2, 2), between(-2, 2)});
    } else if (whim < 0.99) {
      enterAnswer(player_);
    } else {
      player_.send(whim < 0.992 ? Signal::backKey : whim < 0.996 ? Signal::activate : Signal::deactivate);
    }
    // The cube favours short waits: a draw of 0.5 gives 112.5 ms, and none is longer than 900.
    player_.wait(std::pow(random_.next(), 3) * 900);
    // Reuses whim, so about one turn in fifty composes a picture, and each of those comes after
    // tapSomething.
    if (whim < 0.02) compose(player_.rig().stage(), {1280, 720});
  }

 private:
  double between(double low, double high) { return std::lerp(low, high, random_.next()); }
  // Braces fix the order of the two draws, x first, so a seed gives the same points whatever the
  // compiler.
  Point anywhere() { return {between(-20, 1120), between(-20, 660)}; }

  // The ways out of a room are taken seldom, or it would never get deep into one.
  void tapSomething() {
    const std::vector<Target> targets = player_.rig().targets();
    if (targets.empty()) return;
    // next() must stay below 1, or the index would reach the size: with 5 targets a draw of 0.99
    // gives 4.
    const Target& target = targets[static_cast<size_t>(between(0, static_cast<double>(targets.size())))];
    const bool leaves = target.clip->name() == "menuBtn" || target.clip->name() == "levelSelectBtn";
    if (!leaves || random_.next() < 0.02) player_.tapAt(target.at);
  }

  void stroke() {
    const Clip* token = player_.reachable("item1");
    player_.down(token != nullptr ? token->bounds().centre() : anywhere());
    while (random_.next() < 0.7) {
      player_.move(anywhere());
      player_.wait(between(0, 200));
    }
    // Ends the touch in either case, so that no finger stays down for the next turn.
    random_.next() < 0.2 ? player_.rig().stage().pointer().cancel(Rig::kFinger) : player_.up(anywhere());
  }

  Player& player_;
  Random random_;
};

class RandomInput : public testing::TestWithParam<int> {};

// The player fails on any line of the development console, and the sanitizers on everything else.
// PARLOW_INPUTS=1000000 in the environment shares that many among the rooms.
TEST_P(RandomInput, NeverUpsetsTheGame) {
  // The 1 makes up for the division rounding down, so the levels together get at least the number
  // asked for.
  const int inputs = fromEnvironment("PARLOW_INPUTS", 27000) / kLevels + 1;
  // Seeds step by kLevels from the level's own number, so no two levels share one. The count in
  // done runs on from game to game, and a game ends after 15000 turns at the latest.
  for (int done = 0, seed = GetParam(); done < inputs; seed += kLevels) {
    SCOPED_TRACE(numbered("seed ", seed));
    Player player({.seed = static_cast<uint64_t>(seed), .config = {.fullID = seed % 2 == 0 ? "" : "cards"}});
    player.enterLevel(GetParam());
    player.checksSizes = false;
    Monkey monkey(player, seed);
    for (int turn = 0; turn < 15000 && done < inputs; ++turn, ++done) monkey.act();
  }
}

INSTANTIATE_TEST_SUITE_P(FromLevel, RandomInput, testing::Range(1, kLevels + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace parlow
