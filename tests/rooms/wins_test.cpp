// A puzzle counts once its winning tap has passed, though the player leaves it before it answers.

#include <gmock/gmock.h>

#include "engine/room.h"
#include "tests/rooms/level3_guide.h"
#include "tests/rooms/level4_guide.h"
#include "tests/rooms/level5_guide.h"
#include "tests/rooms/level6_guide.h"
#include "tests/rooms/level8_guide.h"
#include "tests/rooms/level9_guide.h"

namespace parlow {
namespace {

using Errand = void (*)(Player&);

struct Win {
  std::string puzzle;
  int level;
  std::vector<Errand> before;  // what the puzzle needs done
  Errand answer;               // reaches the puzzle and ends on its winning tap
  std::string leave;           // tapped at once after it: the back button or the panel's close button
  double delayMs;              // until the puzzle answers
  std::string shows;           // the page it returns to, or in the panel the clip that shows the reward
  int frame;                   // of that clip; 0 for a page
  std::string icon;  // in the panel's strip icon, the part that shows the puzzle, or "" for all of it
  int iconFrame;     // its frame once solved
  std::string reward;
  int item;
  std::vector<int> spent;
};

void PrintTo(const Win& win, std::ostream* out) { *out << win.puzzle; }

long adRequests(const std::vector<std::string>& events) {
  return std::ranges::count_if(events, [](const std::string& event) {
    return event == "interstitial show" || event == "interstitial load";
  });
}

class AWin : public testing::TestWithParam<Win> {};

TEST_P(AWin, CountsThoughThePuzzleIsLeftAtOnceAndItsRewardWaits) {
  const Win& win = GetParam();
  Player player;
  player.enterLevel(win.level);
  for (const Errand errand : win.before) errand(player);
  player.takeEvents();
  win.answer(player);
  const std::string puzzlePage = player.page();
  const int examined = player.level<Room>().examined();
  player.tapAtOnce(win.leave);
  EXPECT_EQ(adRequests(player.takeEvents()), 1);
  if (win.frame == 0) {
    EXPECT_NE(puzzlePage, win.shows);
    EXPECT_EQ(player.page(), win.shows);  // where the player went, and where the puzzle returns
  } else {
    EXPECT_EQ(player.level<Room>().examined(), 0);
  }

  player.wait(win.delayMs - 1);
  EXPECT_FALSE(player.canTap(win.reward));
  player.wait(1);
  if (win.frame != 0) {
    const Clip& icon = player.level().strip.icon(examined);
    EXPECT_EQ((win.icon.empty() ? icon : icon.child(win.icon)).frame(), win.iconFrame);
    player.wait(Player::kPaceMs);
    player.select(examined);
    EXPECT_EQ(player.level().child(win.shows).frame(), win.frame);
  }
  player.expectPage(win.frame == 0 ? win.shows : puzzlePage);
  player.tap(win.reward);
  EXPECT_TRUE(player.holds(win.item));
  for (const int item : win.spent) EXPECT_FALSE(player.holds(item)) << item;
  EXPECT_EQ(adRequests(player.takeEvents()), 0);
}

const Win kWins[] = {
    {"amz1", 6, {}, circus::answerHatLock, "back_btn", 100, "zoom2", 0, "", 0, "thing3", 3, {2}},
    {"puzzlea2", 3, {}, attic::answerBalloonLock, "back_btn", 200, "z5", 0, "", 0, "stobj4", 4, {7}},
    {"pppz1", 9, {}, bedroom::answerWindowTiles, "back_btn", 300, "zoom1", 0, "", 0, "thing1", 1, {}},
    {"sol4",
     4,
     {farmhouse::fetchTiltToys, farmhouse::fetchShowCard, farmhouse::fetchWater},
     farmhouse::answerPondBox,
     "close14_mc",
     300,
     "panel14_mc.box",
     3,
     "obj14",
     2,
     "thing2",
     2,
     {21, 22, 23}},
    {"wordpuz",
     8,
     {[](Player& player) { beach_hut::playThrough(player, beach_hut::fetchCase); }},
     beach_hut::answerCase,
     "close6",
     100,
     "panel6.obj6",
     2,
     "",
     2,
     "thing7",
     7,
     {}},
    {"puzzleb1",
     5,
     {sweetShop::fetchTins, sweetShop::tapTinsOpen, sweetShop::readPaper},
     sweetShop::answerTill,
     "close13",
     200,
     "panel13.obj18",
     3,
     "",
     2,
     "stobj27",
     27,
     {26}},
    {"puzzleb3",
     5,
     {sweetShop::fetchTins, sweetShop::tapTinsOpen, sweetShop::fetchTreats},
     sweetShop::answerLunchBox,
     "close14",
     200,
     "panel14.obj19",
     3,
     "",
     3,
     "hand2",
     17,
     {11, 22, 28}},
};

INSTANTIATE_TEST_SUITE_P(Rooms, AWin, testing::ValuesIn(kWins),
                         [](const testing::TestParamInfo<Win>& info) { return info.param.puzzle; });

}  // namespace
}  // namespace parlow
