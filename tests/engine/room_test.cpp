// What all rooms share, tried in level 2.

#include <gmock/gmock.h>

#include "engine/room.h"
#include "platform/stage/scene.h"
#include "tests/rooms/level2_guide.h"
#include "tests/support/restless.h"

namespace parlow {
namespace {

using testing::ElementsAre;

class Engine : public testing::Test {
 protected:
  Engine() { player.enterLevel(2); }

  Room& room() { return player.level<Room>(); }

  // Items 2, 6, 10, 7 and 1 fill the first page of the strip.
  void takeFive() {
    player.tap({"hit8", "thing2", "thing6", "back_btn", "hit9", "thing10", "back_btn", "hit11", "thing7",
                "back_btn", "hit12", "thing1", "back_btn"});
  }

  std::vector<int> iconsInSight() {
    checkStrip(player);
    std::vector<int> items;
    for (int slot = 1; slot <= Strip::kSlots; ++slot) {
      const int item = room().strip.objectId(slot);
      if (item != 0 && player.sees(numbered("stobj", item))) items.push_back(item);
    }
    return items;
  }

  Player player;
};

TEST_F(Engine, TheStripPagesOnlyWhereThereIsSomethingAndClosesItsGaps) {
  EXPECT_EQ(room().child("next_inv").alpha(), 0.58);
  takeFive();
  EXPECT_FALSE(player.canTap("next_inv") || player.canTap("prev_inv"));
  player.tap({"hit7", "zs411", "thing9", "back_btn", "hit5", "zs41", "thing5", "back_btn"});
  EXPECT_THAT(iconsInSight(), ElementsAre(2, 6, 10, 7, 1));

  player.select(7);
  player.tap({"next_inv", "hit11"});
  EXPECT_THAT(iconsInSight(), ElementsAre(9, 5));
  EXPECT_FALSE(player.canTap("next_inv"));
  player.tap("hitstobj5");  // the selection lasted through both kinds of paging
  EXPECT_THAT(iconsInSight(), ElementsAre(5));
  player.tap("prev_inv");
  EXPECT_THAT(iconsInSight(), ElementsAre(2, 6, 10, 1, 9));
}

TEST_F(Engine, AnOpenPanelCoversThePageAndTheOptionsButLeavesTheStripToSelectFrom) {
  takeFive();
  player.tap("hit9");
  player.select(6);
  EXPECT_FALSE(player.sees("stobj6") || player.canTap("back_btn") || player.canTap("options"));
  player.select(2);
  EXPECT_EQ(room().examined(), 6);
  EXPECT_TRUE(room().strip.icon(2).glow() && room().strip.slot(1).glow());

  player.tap("hitstobj9");  // the wrong item only ends the selection
  EXPECT_FALSE(room().use[9] || room().selection() != 0 || room().strip.icon(2).glow());
  player.use(10, "hitstobj9");
  player.select(7);
  player.closePanel();
  EXPECT_EQ(room().selection(), 0);
  EXPECT_EQ(room().strip.icon(6).child("obj6").frame(), 3);  // kept: the gift box is still inside
  EXPECT_TRUE(player.sees("stobj6") && player.canTap("options"));
}

TEST_F(Engine, ASecondTapOnAClosingPanelDoesNotCloseTheNextOne) {
  takeFive();
  player.select(2);
  player.tapAtOnce("close2_mc");
  player.tapAtOnce("stobj6");
  player.tapAtOnce("close2_mc");
  player.wait(500);
  EXPECT_EQ(room().examined(), 6);
  EXPECT_FALSE(player.canTap("hit1"));
}

TEST_F(Engine, BackLeadsToThePagesParentHoweverItWasReached) {
  study::openToyChest(player);  // the puzzle's own return left its entry on the stack
  player.tap({"hit14", "zss5", "back_btn"});
  EXPECT_EQ(player.page(), "zoom19");
  player.back();
  EXPECT_EQ(player.page(), "bg1");
  EXPECT_FALSE(player.sees("back_btn"));
}

TEST_F(Engine, APropWhosePageWasLeftNoLongerMovesTheLevel) {
  player.tap({"hit7", "zs411", "thing9", "back_btn", "hit10", "zss3"});
  player.use(9, "hitstobj4");
  player.wait(700);  // the blocker has lifted, and the jump is 280 ms away
  player.tapAtOnce("back_btn");
  player.tapAtOnce("back_btn");
  player.wait(1000);
  EXPECT_EQ(player.page(), "bg1");
  player.tap({"hit10", "thing17"});
}

TEST_F(Engine, ALevelStartedAgainIsFreshButItsTimeGoesOn) {
  takeFive();
  player.tap({"options", "levelSelectBtn"});
  const int seconds = Mainclass::of(player.root()).progress().timeCount[2];
  player.enterLevel(2);
  player.tap({"hit8", "back_btn", "hit8", "back_btn"});  // no showing of the room view starts a second timer
  EXPECT_TRUE(player.sees("thing2") && iconsInSight().empty());
  EXPECT_EQ(Mainclass::of(player.root()).progress().timeCount[2], seconds + 2);
}

// A host draws ahead what rastersAhead lists, so every picture that one tap shows should be listed there, if
// it is not on the screen already.
TEST_F(Engine, WhatATapShowsHasBeenForeseen) {
  const ScreenSize screen{1280, 720};
  Stage& stage = player.rig().stage();
  const auto unforeseenAfter = [&](std::string_view name) {
    std::set<Raster> known;
    for (const Raster& raster : rastersAhead(stage, screen)) known.insert(raster);
    for (const SceneItem& item : compose(stage, screen)) {
      if (item.raster() != nullptr) known.insert(*item.raster());
    }
    player.tapAtOnce(name);
    int unforeseen = 0;
    for (const SceneItem& item : compose(stage, screen)) {
      unforeseen += item.raster() != nullptr && known.count(*item.raster()) == 0;
    }
    player.wait(Player::kPaceMs);
    return unforeseen;
  };
  // A close-up with its back button and magnifying glasses; a thing taken into the strip; the same thing
  // examined, which covers the page and marks its slot; the next page of the strip.
  for (const std::string_view name :
       {"hit12",    "thing1",   "stobj1", "close1_mc", "back_btn", "hit8",    "thing2",
        "thing6",   "back_btn", "hit9",   "thing10",   "back_btn", "hit11",   "thing7",
        "back_btn", "hit7",     "zs411",  "thing9",    "next_inv", "prev_inv"}) {
    EXPECT_EQ(unforeseenAfter(name), 0) << "after a tap on " << name;
  }
}

}  // namespace
}  // namespace parlow
