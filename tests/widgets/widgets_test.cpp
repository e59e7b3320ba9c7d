// The rules of the kinds, on plain boards in a level that only notes what is done to it. Each widget is also
// solved in its own room by that room's walkthrough.

#include <gmock/gmock.h>

#include <numeric>

#include "game/game.h"
#include "shell/level.h"
#include "tests/support/fixture.h"
#include "tools/drive/rig.h"
#include "widgets/host.h"

namespace parlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for a real room: widgets reach their host through these overrides, and the tests set
// the flags and the clue beforehand and read flags and calls afterwards. The calls share one list,
// so their order can be checked too.
struct HostLevel : Level, WidgetHost {
  HostLevel() : Level(1) {}

  // A flag never asked for before starts as false. The map does not move its entries, so a
  // reference handed out stays good while others are added.
  bool& flag(Flag which) override { return flags[{which.family, which.number}]; }
  int& counter(Counter which) override { return counters[which]; }
  std::span<const int> orderClue() const override { return clue; }
  void runRelease(int number) override { calls.push_back(numbered("release ", number)); }
  void armPickUp(Clip& pickUp) override { calls.push_back("arm " + pickUp.name()); }
  void showIcon(int item) override { calls.push_back(numbered("icon ", item)); }
  void clearGlows() override {}
  // Really changes the page, so a test sees a win as the label of the frame that the level stands
  // on.
  void revealPage(const std::string& label) override { gotoAndStop(label); }

  std::map<std::pair<Flag::Family, int>, bool> flags;
  std::map<Counter, int> counters;
  std::vector<int> clue;
  std::vector<std::string> calls;
};

// A row of parts, each 20 wide and of `faces` frames.
std::string parts(const std::string& prefix, int count, int faces, int y = 200) {
  // Part n starts at x = 20 n, so the parts touch without overlapping: with y = 200, part 1 covers
  // 20 to 40 and its centre is (30, 210).
  std::string svg;
  for (int n = 1; n <= count; ++n) {
    svg += "<g data-name='" + numbered(prefix, n) + numbered("' data-length='", faces) +
           numbered("' data-hit='", 20 * n) + numbered(" ", y) + " 20 20'/>";
  }
  return svg;
}

// The shell with nothing but what a level screen needs.
const std::string kShell = R"(
  <symbol id="screens" data-export="yes"><g data-name="cont_mc1"/><g data-name="banner"/><g data-name="stopPanel"/></symbol>)";

// Each test builds its board with show or showLevel, which must come before any other helper, as
// these use rig and level. A later call replaces both and begins with fresh flags, but the storage
// is kept for the whole test.
class Widgets : public testing::Test {
 protected:
  // Frame 1 of the level holds the widget, and frame 2 is the page it returns to.
  void show(const std::string& name, const std::string& board, const std::string& returnLabel = "unused") {
    showLevel("<g data-frames='1' data-name='widget' data-length='2' data-class='" + name + "'>" + board +
              "</g><g data-frames='2' data-label='" + returnLabel + "'/>");
  }

  void showLevel(const std::string& content) {
    // The old rig was built on the package that is about to be overwritten, so it goes first.
    rig.reset();
    package =
        packFixture(kShell + "<symbol id='room' data-export='yes' data-length='3'>" + content + "</symbol>");
    Registry classes = gameClasses({});
    classes.add<HostLevel>("Host", "room");
    // The fixed seed makes shuffled boards come out the same in every run.
    rig.emplace(package, classes, kRootClass, storage, 1);
    const std::shared_ptr<Clip> made = rig->stage().make("Host");
    made->setName("bgClip");
    rig->stage().root().child("cont_mc1").add(made);
    // The cast holds because "Host" is registered just above as HostLevel. The pointer owns
    // nothing: the clip tree keeps the level alive, until the next showLevel.
    level = static_cast<HostLevel*>(made.get());
    // Drops what the set-up itself asked of the host, so that a test sees only the events it
    // causes.
    rig->takeEvents();
  }

  void wait(double ms) { rig->stage().advance(ms); }
  // Paths start inside the widget, so "puz.s3" is a part within its child "puz".
  Clip& part(const std::string& path) { return level->child("widget").child(path); }
  void tap(const std::string& prefix, const std::vector<int>& numbers) {
    for (const int n : numbers) rig->tap(part(numbered(prefix, n)).bounds().centre());
  }
  std::vector<int> frames(const std::string& prefix, int count) {
    std::vector<int> all;
    for (int n = 1; n <= count; ++n) all.push_back(part(numbered(prefix, n)).frame());
    return all;
  }
  bool& flag(Flag::Family family, int number) { return level->flag({family, number}); }

  Package package;
  MemoryStorage storage;
  std::optional<Rig> rig;
  HostLevel* level = nullptr;
};

// Dials take taps from 100 ms on. Had the tap at 99 ms counted, dial 1 would have had three taps
// and be back at 1, not at 3.
TEST_F(Widgets, ADialArmsLateForgetsAnAnswerGivenTooEarlyAndReportsAfterItsDelay) {
  show("pppz5", parts("s", 3, 3), "zoom4");
  wait(99);
  tap("s", {1});
  wait(1);
  tap("s", {1, 1, 2});
  EXPECT_THAT(frames("s", 3), ElementsAre(3, 2, 1));
  // The dials already show the answer, but the flag it depends on comes only now. The second of
  // waiting shows that the flag alone does not win; another tap has to complete the answer.
  flag(Flag::gap, 6) = true;
  wait(1000);
  EXPECT_THAT(rig->takeEvents(), IsEmpty());

  // Three taps take dial 3 round from 1 through 2 and 3 to 1, which completes 3 2 1 again.
  tap("s", {3, 3, 3, 3});  // the fourth finds it disarmed
  EXPECT_THAT(frames("s", 3), ElementsAre(3, 2, 1));
  EXPECT_THAT(rig->takeEvents(), ElementsAre("interstitial load"));
  // The ad is asked for at once, but the flag, the release and the page follow 100 ms after the
  // winning tap.
  wait(99);
  EXPECT_FALSE(flag(Flag::open, 5));
  wait(1);
  EXPECT_TRUE(flag(Flag::open, 5));
  EXPECT_THAT(level->calls, ElementsAre("release 5"));
  EXPECT_EQ(level->label(), "zoom4");
}

TEST_F(Widgets, AWinCountsThoughTheWidgetIsLeftDuringItsDelay) {
  show("pppz5", parts("s", 3, 3), "zoom4");
  flag(Flag::gap, 6) = true;
  wait(100);
  tap("s", {1, 1, 2});
  // Frame 3 has neither the widget nor a label, so the widget is gone while its delay still runs.
  level->gotoAndStop(3);
  wait(99);
  EXPECT_FALSE(flag(Flag::open, 5));
  wait(1);
  EXPECT_TRUE(flag(Flag::open, 5));
  EXPECT_THAT(level->calls, ElementsAre("release 5"));
  EXPECT_EQ(level->label(), "zoom4");  // from the page the player went to
  EXPECT_THAT(rig->takeEvents(), ElementsAre("interstitial load"));
}

// Three boards, one rule each: a flag that keeps a dial from turning, an answer that wins with
// only the second of its flags set, and a clue shorter than the row.
TEST_F(Widgets, GuardsChoicesOfPreconditionAndShortOrderClues) {
  show("puzzlea8", parts("s", 2, 4));
  flag(Flag::a, 3) = true;
  wait(100);
  tap("s", {1});
  EXPECT_EQ(part("s1").frame(), 1);

  show("pz4", parts("s", 4, 10));
  flag(Flag::gap, 7) = true;
  wait(100);
  // The taps number 1, 2, 8 and 9, which take the four dials from frame 1 to 2, 3, 9 and 10.
  tap("s", {1, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4});
  EXPECT_THAT(rig->takeEvents(), ElementsAre("interstitial load"));

  show("solll2", parts("s", 4, 4));
  for (int item = 11; item <= 14; ++item) flag(Flag::th, item) = true;
  // After the tap the parts show 2 1 1 1 and agree with all three entries of the clue, yet a clue
  // that leaves the fourth part open must not win.
  level->clue = {2, 1, 1};
  wait(100);
  tap("s", {1});
  EXPECT_THAT(rig->takeEvents(), IsEmpty());
}

TEST_F(Widgets, TilesSwapInPairsWithinTheirRowAndOnlyTheFirstRowAsksForAnAd) {
  show("puzzlea7", parts("m", 3, 3, 200) + parts("ll", 3, 3, 230) + parts("kkk", 3, 3, 260), "z16");
  flag(Flag::a, 23) = true;
  // The two taps on tile 2 cancel out, and tile 1 is left waiting for a partner.
  tap("m", {2, 2, 1});
  tap("ll", {2});
  EXPECT_THAT(frames("m", 3), ElementsAre(3, 1, 2));
  // The first tap pairs with the tile 1 left waiting, although row ll was tapped in between: 3 1 2
  // becomes 1 3 2. The swap of 2 and 3 then gives 1 2 3.
  tap("m", {2, 2, 3});
  tap("ll", {3});
  // The last swap falls in the third row, so the win turns the page without asking for an ad.
  tap("kkk", {1, 2, 2, 3});
  wait(300);
  EXPECT_EQ(level->label(), "z16");
  EXPECT_THAT(rig->takeEvents(), IsEmpty());
}

TEST_F(Widgets, ShuffledTilesHoldEveryPictureOnce) {
  show("www", parts("s", 16, 16));
  wait(0);
  std::vector<int> ordered(16);
  std::iota(ordered.begin(), ordered.end(), 1);
  // Chance could also deal the ordered row, but the seed is fixed, so this cannot fail now and
  // then.
  EXPECT_NE(frames("s", 16), ordered);
  EXPECT_THAT(frames("s", 16), testing::UnorderedElementsAreArray(ordered));
}

TEST_F(Widgets, APieceSlidesOnlyIntoANeighbouringBlank) {
  show("solll3", "<g data-name='puz'>" + parts("s", 5, 5) + "</g>");
  wait(0);
  // The board starts as 3 2 1 5 4, with frame 1 as the blank. Tapping cell 1 slides its piece into
  // cell 3 and leaves the blank in cell 1.
  tap("puz.s", {3, 1, 5});  // the blank itself; then cell 5, which does not touch cell 1
  EXPECT_THAT(frames("puz.s", 5), ElementsAre(1, 2, 3, 5, 4));
}

TEST_F(Widgets, AWrongKeyCountsForNothingEvenIfTheSequenceBeginsWithIt) {
  show("sol5", parts("s", 4, 2), "zoom12");
  wait(100);
  // These are the same four taps that win at the end; here they must leave no trace.
  tap("s", {1, 2, 3, 4});  // before the clue
  flag(Flag::open, 4) = true;
  tap("s", {1, 1, 2, 1, 2});
  EXPECT_THAT(frames("s", 4), ElementsAre(1, 2, 1, 1));
  // Only key 2 is lit by now, and 3 and 4 must not complete the row from there.
  tap("s", {3, 4});
  EXPECT_FALSE(flag(Flag::open, 23));
  tap("s", {1, 2, 3, 4});
  EXPECT_EQ(level->label(), "zoom12");
}

TEST_F(Widgets, AKeyRowMayShowHowManyOfItsLitKeysCount) {
  show("sol6", parts("s", 4, 2) + "<g data-name='entered' data-length='5'/>");
  wait(100);
  const auto entered = [&](const std::vector<int>& keys) {
    tap("s", keys);
    // Frame 1 stands for no key counted, hence five frames for 0 to 4.
    return part("entered").frame() - 1;
  };
  EXPECT_EQ(entered({4, 1}), 2);
  EXPECT_EQ(entered({4}), 0);  // lit alone, as if it began the row
  EXPECT_EQ(entered({4, 1, 3, 2}), 4);
  EXPECT_EQ(entered({2}), 0);
}

TEST_F(Widgets, ALineMazeWantsItsCheckpointsInOrderAndNoTrap) {
  const auto area = [](const std::string& name, int x, int y) {
    return "<rect data-name='" + name + numbered("' x='", x) + numbered("' y='", y) +
           "' width='20' height='20'/>";
  };
  // The widget lies 100 lower than the level, so item1 at (36, -34) is found on the stage at (36,
  // 66), where the finger goes down.
  std::string board =
      "<g data-name='mc'/><g data-name='item1' transform='translate(36 -34)' data-hit='-5 -5 10 10'/>" +
      area("hit", 500, 0);
  for (int n = 1; n <= 7; ++n) board += area(numbered("r", n), 50 * n, n <= 4 ? 0 : 100);
  for (int n = 1; n <= 4; ++n) board += area(numbered("dh", n), 50 * n, 200);
  // Builds a fresh level for each route, drags item1 over the named areas and lets go on "hit", or
  // has the drag cancelled. The win is read from frame 3 of sq in the panel outside the widget.
  const auto wins = [&](const std::vector<std::string>& over, bool cancelled = false) {
    showLevel(
        "<g data-name='panel1_mc'><g data-name='box'><g data-name='sq' data-length='3'/></g></g>"
        "<g data-name='widget' data-class='solll4' transform='translate(0 100)'>" +
        board + "</g>");
    Pointer& pointer = rig->stage().pointer();
    pointer.down(0, {36, 66});
    for (const std::string& name : over) pointer.move(0, part(name).bounds().centre());
    cancelled ? pointer.cancel(0) : pointer.up(0, part("hit").bounds().centre());
    wait(400);
    const bool won = level->child("panel1_mc.box.sq").frame() == 3;
    // The item returns to its start unless the route won; the drawn line goes either way.
    EXPECT_EQ(part("item1").position() == (Point{36, -34}), !won);
    EXPECT_THAT(part("mc").line().points, IsEmpty());
    return won;
  };
  EXPECT_TRUE(wins({"r1", "r2", "r3", "r4"}));
  // Touching r2 too early does no harm as long as it is touched again after r1. In the next route
  // it is not, so r2 is missing.
  EXPECT_TRUE(wins({"r2", "r1", "r2", "r3", "r4"}));
  EXPECT_FALSE(wins({"r2", "r1", "r3", "r4"}));
  EXPECT_FALSE(wins({"r6", "r1", "r2", "r3", "r4"}));
  // A trap spoils the route even after all four checkpoints.
  EXPECT_FALSE(wins({"r1", "r2", "r3", "r4", "dh2"}));
  // The finger does reach "hit", but a cancelled drag is not a release.
  EXPECT_FALSE(wins({"r1", "r2", "r3", "r4", "hit"}, true));
}

}  // namespace
}  // namespace parlow
