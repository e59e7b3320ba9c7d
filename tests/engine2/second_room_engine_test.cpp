// What sets the second engine apart from the first, as level 3 shows it.

#include "engine2/second_room_engine.h"

#include <gtest/gtest.h>

#include "tests/rooms/level3_guide.h"
#include "tests/support/restless.h"

namespace parlow {
namespace {

// Googletest builds a new fixture for each test, so every test enters level 3 with its own player.
class SecondEngine : public testing::Test {
 protected:
  SecondEngine() { player.enterLevel(3); }

  SecondRoomEngine& room() { return player.level<SecondRoomEngine>(); }
  int sackFrame() { return room().child("panel3.obj3").frame(); }
  // The leap between the two readings makes the shake: x goes from 0.1 to 0.8.
  void shake() {
    player.accelerate({0.1, 0.2, -1});
    player.accelerate({0.8, 0.1, -0.9});
  }
  // Leaves items 3 and 12 in the strip, in that order, with panel 3 open.
  void examineSack() {
    player.tap({"hit4", "stobj3", "stobj12"});
    player.select(3);
  }

  Player player;
};

TEST_F(SecondEngine, APanelAppearsAtOnceAndItsItemStaysSelected) {
  player.tap({"hit4", "stobj3"});
  // No time passes after this tap, so the checks below would catch a panel that slides or fades
  // in.
  player.tapAtOnce("inventory.obj3");
  EXPECT_EQ(room().child("panel3").position(), (Point{559.85, 325.65}));
  EXPECT_FALSE(player.sees("inventory.obj3") || player.canTap("stobj12") || player.canTap("back_btn"));
  player.tapAtOnce("close3");
  EXPECT_FALSE(player.sees("panel3"));
  EXPECT_EQ(room().selection(), 3);
  EXPECT_FALSE(room().strip.icon(3).glow());

  player.tap({"back_btn", "hit7", "mgnet_hit"});  // it fits no row
  EXPECT_EQ(room().selection(), 0);
  EXPECT_TRUE(player.holds(3));
}

TEST_F(SecondEngine, OneItemIsNotSelectedByItsPanel) {
  player.tap({"hit1", "stobj21"});
  player.select(21);
  EXPECT_EQ(room().examined(), 21);
  EXPECT_EQ(room().selection(), 0);
}

TEST_F(SecondEngine, AnotherIconIsOnlySelectedWhileAPanelIsOpen) {
  examineSack();
  player.select(12);
  EXPECT_EQ(room().examined(), 3);
  player.closePanel();
  EXPECT_EQ(room().selection(), 12);
  EXPECT_FALSE(room().strip.icon(12).glow() || room().strip.slot(room().strip.refid(12)).glow());
}

TEST_F(SecondEngine, AContainerIsConsumedAtTheCloseAfterItWasEmptied) {
  examineSack();
  // Each tap moves the sack on by one frame, from 1 to 6, and the icon shows the same frame after
  // the close.
  for (int taps = 0; taps < 5; ++taps) player.tap("bag_hit");
  player.closePanel();
  EXPECT_EQ(room().strip.icon(3).frame(), 6);

  player.select(3);
  player.tap("stobj9");
  // Item 9 lands in slot 3 behind the sack and item 12. Once the sack is consumed, the gap closes
  // and it moves to slot 2.
  EXPECT_EQ(room().strip.refid(9), 3);
  player.closePanel();
  EXPECT_FALSE(player.holds(3));
  EXPECT_EQ(room().strip.refid(9), 2);
  checkStrip(player);
}

TEST_F(SecondEngine, OneRowConsumesSeveralItemsAndLeavesTheRest) {
  player.tap({"hit4", "stobj12", "back_btn"});
  attic::stackBlocks(player);
  attic::setClock(player);
  const Strip& strip = room().strip;
  // Item 12 was taken before the blocks and the clock and has moved up to slot 1; the 0 marks slot
  // 4 as empty.
  EXPECT_EQ((std::vector{strip.objectId(1), strip.objectId(2), strip.objectId(3), strip.objectId(4)}),
            (std::vector{12, 15, 16, 0}));
}

TEST_F(SecondEngine, ShakesCountFromTheFirstTapEvenWithThePanelClosed) {
  examineSack();
  shake();
  // A shake before the first tap leaves the sack on frame 1.
  EXPECT_EQ(sackFrame(), 1);
  player.tap("bag_hit");
  shake();
  // The tap leads to frame 2 and the shake to 3; below, another tap gives 4, and the shake with
  // the panel closed gives 5.
  EXPECT_EQ(sackFrame(), 3);
  player.tap({"bag_hit", "close3"});
  shake();
  EXPECT_EQ(sackFrame(), 5);
}

}  // namespace
}  // namespace parlow
