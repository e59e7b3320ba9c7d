#include "levels/level9/level9.h"

namespace parlow {
namespace {

constexpr int kTiles = 24;
// The frames of the picture board's tiles outside its puzzle, where they show their backs.
constexpr int kJumble[kTiles] = {4,  3,  2,  1,  20, 9,  8,  7,  6,  5,  12, 14,
                                 13, 10, 11, 19, 24, 17, 16, 15, 18, 23, 22, 21};

void jumble(Prop& board) {
  int tile = 0;
  for (const int frame : kJumble) board.child("s", ++tile).gotoAndStop(frame);
}

void arrange(Prop& board) {
  for (int tile = 1; tile <= kTiles; ++tile) board.child("s", tile).gotoAndStop(kTiles + 1 - tile);
}

}  // namespace

void level9::addProps() {
  // In the room.
  prop("pictureBoard").dress(1, jumble).offers(2, {"thing1"});
  prop("modelBoard").dress(1, arrange);
  prop("digitTower").offers(2, {"thing2"});
  prop("gate").offers(6, {"thing9", "thing10"});
  prop("moonTower").offers(2, {"thing11"});
  prop("bedsideTable").offers(2, {"thing3"});
  prop("skyCabinet").offers(2, {"thing6"});
  prop("doll").opener(1, "pm", 2, &gap[4]).offers(2, {"thing8"});
  prop("pillow").opener(1, "pil", 2, &gap[5]).offers(2, {"thing13"});
  prop("teddy").blocks(2, 4).steps(2, 4).offers(4, {"thing7"});
  // The change of page ends the blocking.
  prop("gateLock").on(2, [this](Prop&) { block(true); }).steps(2, 5).jumps(5, "zoom4");
  prop("doorLock").blocks(2, 6).steps(2, 6).jumps(6, "zoom24");
  prop("door").on(7, [this](Prop&) { show("panel_stop_mc"); }).finale(7, 100);

  // In the panels. A clue opens on its frame 2, and its icon with it.
  const auto clue = [this](const std::string& name, int item, std::string opener, bool& seen) -> PropKind& {
    return prop(name).opener(1, std::move(opener), 2, &seen).turnsIcon(2, item).on(2, [this](Prop&) {
      dropChains();
    });
  };
  clue("binoculars", 1, "mun", gap[0]);
  clue("storyBook", 2, "bk", gap[2]).opener(2, "bk1", 3);
  clue("scroll", 5, "nunq", gap[1]);
  clue("letter", 10, "bb", gap[6]);
  prop("moonflower")
      .target(1, "hitstobj1")
      .blocks(2, 9)
      .steps(2, 9)
      .sets(9, gap[3])
      .opener(9, "cv", 10)
      .offers(10, {"thing5"});
}

}  // namespace parlow
