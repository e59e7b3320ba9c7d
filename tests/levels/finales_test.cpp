// From the start of a level's finale until the shell's next screen, nothing on the level screen takes a tap.

#include <gmock/gmock.h>

#include "tests/rooms/level1_guide.h"
#include "tests/rooms/level2_guide.h"

namespace parlow {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

struct Finale {
  int level;
  void (*reach)(Player&);  // up to the tap that opens the way out
  std::string opener;      // that tap
  double startsMs;         // from it to the finale
  double lastsMs;          // from the finale to the shell's next screen
  std::vector<std::string> controls;
};

void PrintTo(const Finale& finale, std::ostream* out) { *out << "level" << finale.level; }

std::vector<std::string> inReach(Player& player) {
  std::vector<std::string> paths;
  for (const Target& target : player.rig().targets()) paths.push_back(target.clip->path());
  return paths;
}

// Level 2: with one sun in the door and the other selected beside the second hollow.
void toTheLastHollow(Player& player) {
  for (const auto errand : {study::fetchStar, study::fetchHeart, study::fetchFlower, study::fetchMoon,
                            study::fetchFirstSun, study::solveMazeBox}) {
    errand(player);
  }
  player.tap({"box.thing23", "close1_mc", "hit14", "zss4"});
  player.use(22, "hitstobj6");
  player.tap({"back_btn", "zss5"});
  player.select(22);
}

class AFinale : public testing::TestWithParam<Finale> {};

TEST_P(AFinale, LeavesNothingToTapAndTheControlsWhereTheyWereDoNothing) {
  const Finale& finale = GetParam();
  Player player;
  player.enterLevel(finale.level);
  finale.reach(player);
  struct Control {
    std::string name;
    std::weak_ptr<Clip> clip;
    Point at;
    int frame;
  };
  std::vector<Control> controls;
  for (const std::string& name : finale.controls) {
    Clip* clip = player.reachable(name);
    ASSERT_NE(clip, nullptr) << name;
    controls.push_back({name, clip->weak_from_this(), *player.rig().reach(*clip), clip->frame()});
  }
  player.takeEvents();
  player.tapAtOnce(finale.opener);
  player.wait(finale.startsMs);

  std::vector<std::string> events = player.takeEvents();
  for (double waited = 0; waited < finale.lastsMs; waited += 50) {
    ASSERT_EQ(player.screen(), "addlevel") << waited;
    EXPECT_THAT(inReach(player), IsEmpty()) << waited;
    for (const Control& control : controls) {
      player.tapAt(control.at);
      EXPECT_THAT(player.takeEvents(), IsEmpty()) << control.name;
      const std::shared_ptr<Clip> clip = control.clip.lock();
      ASSERT_NE(clip, nullptr) << control.name;
      EXPECT_EQ(clip->frame(), control.frame) << control.name;
    }
    player.wait(50);
    std::ranges::move(player.takeEvents(), std::back_inserter(events));
  }
  EXPECT_EQ(player.screen(), "escapepage");
  EXPECT_THAT(events, Not(Contains("stop sounds")));  // the tune plays on
}

const Finale kFinales[] = {
    {1,
     [](Player& player) { toyroom::playUpTo(player, nullptr); },
     "door_inhit",
     0,
     700,
     {"home_mc", "pause_mc", "mute_mc", "walk_mc", "options"}},
    {2, toTheLastHollow, "hitstobj7", 300, 300, {"back_btn", "options"}},
};

INSTANTIATE_TEST_SUITE_P(Levels, AFinale, testing::ValuesIn(kFinales), testing::PrintToStringParamName());

// The door takes 300 ms to open, in which the options panel can still be opened.
TEST(Finale, AlsoShutsOutTheOptionsPanelOpenedOnTheWayOut) {
  Player player;
  player.enterLevel(2);
  toTheLastHollow(player);
  player.tapAtOnce("hitstobj7");
  player.wait(100);
  player.tapAtOnce("options");
  player.wait(199);
  ASSERT_THAT(inReach(player), Contains("optionsPanel.menuBtn"));
  std::vector<std::pair<std::string, Point>> buttons;  // the panel's, as it slides in
  for (const Target& target : player.rig().targets()) buttons.emplace_back(target.clip->path(), target.at);
  player.wait(1);
  player.takeEvents();
  EXPECT_THAT(inReach(player), IsEmpty());
  for (const auto& [button, at] : buttons) {
    player.tapAt(at);
    EXPECT_THAT(player.takeEvents(), IsEmpty()) << button;
    ASSERT_EQ(player.screen(), "addlevel") << button;
  }
  player.wait(300);
  EXPECT_EQ(player.screen(), "escapepage");
}

}  // namespace
}  // namespace parlow
