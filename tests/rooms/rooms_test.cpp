// What every room must pass.

#include <gtest/gtest.h>

#include "tests/support/environment.h"
#include "tests/support/restless.h"

namespace parlow {

// PrintToStringParamName prints the guide through this, so it names the cases of the suite: level
// 6 gives "level6".
void PrintTo(const RoomGuide& guide, std::ostream* out) { *out << "level" << guide.level; }

namespace {

class EveryRoom : public testing::TestWithParam<RoomGuide> {
 protected:
  static void expectFinished(Player& player) {
    const int level = GetParam().level;
    EXPECT_EQ(player.screen(), level == kLevels ? "scorepage" : "escapepage");
    EXPECT_GT(Mainclass::of(player.root()).progress().gameScore[level], 0);
  }
};

TEST_P(EveryRoom, IsPlayedToTheEndByTapsAndItsScoreIsSaved) {
  MemoryStorage storage;
  Player player({.storage = &storage});
  player.enterLevel(GetParam().level);
  // A weak pointer does not keep the level alive, so it shows at the end whether anything still
  // holds the finished one.
  const std::weak_ptr<Clip> level = player.level().weak_from_this();
  GetParam().walkthrough(player);
  expectFinished(player);
  EXPECT_TRUE(level.expired());

  // Has only the storage in common with the first player, so scores that match must have been
  // saved.
  Player restarted({.storage = &storage});
  EXPECT_EQ(Mainclass::of(restarted.root()).progress().gameScore,
            Mainclass::of(player.root()).progress().gameScore);
}

// PARLOW_SEEDS=200 in the environment runs more seeds.
TEST_P(EveryRoom, IsFinishedByARestlessPlayer) {
  for (int seed = 1; seed <= fromEnvironment("PARLOW_SEEDS", 3); ++seed) {
    SCOPED_TRACE(numbered("seed ", seed));
    // Each seed gets a new game, so a seed that fails can be played again without those before it.
    Player player({.seed = static_cast<uint64_t>(seed)});
    player.enterLevel(GetParam().level);
    playRestlessly(player, GetParam(), seed);
    expectFinished(player);
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, EveryRoom, testing::ValuesIn(roomGuides()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace parlow
