/*
 * Sets out what each item does on its target, and which solved puzzles release items from the
 * strip. A use mostly starts a clip at the frame after its resting one, and the clip's prop steps
 * on from there.
 */
#include "engine/effects.h"
#include "levels/level4/level4.h"

namespace parlow {

using namespace effects;

void level4::addUses() {
  const auto feed = [this](int pony) -> Use {
    // Pony 1 is target 3, so the four ponies fill use[3] to use[6], which poniesFed() reads.
    return {.item = 25,
            .target = 2 + pony,
            .needs = when(carrots.gvarr),
            .effects = {useOnePiece(carrots), toFrame(numbered("horse", pony), 2)}};
  };
  const auto glassTo = [](int frame) { return toFrame("panel13_mc.glass", frame); };
  const auto roll = [this](int lane, bool withAd = false) -> Use {
    // The count comes before the check for 5 and before the lane reaches its fork, which compares
    // kk3 too. Hiding the target keeps a lane from counting twice, so the fifth ball is the last,
    // whatever the order of lanes.
    return {.item = 16,
            .target = 12 + lane,
            .effects = {lendItem(), count(kk3), hideTarget(), toFrame(numbered("panel12_mc.bol.b", lane), 2),
                        onlyIf([withAd] { return withAd; }, {interstitial()}),
                        onlyIf([this] { return kk3 == 5; }, {useUp()})}};
  };
  constexpr bool kWithAd = true;

  // Only the first fizzy ball needs a condition: targets 11 and 12 appear at glass frames 11 and
  // 18, which follow it.
  uses({
      {.item = 18, .target = 1, .effects = {toFrame("lock", 2), interstitial(), useUp()}},
      {.item = 17, .target = 2, .effects = {toFrame("box1", 2), useUp()}},
      feed(1),
      feed(2),
      feed(3),
      feed(4),
      {.item = 20,
       .target = 7,
       .effects = {hideBackButton(), hideOptions(), toFrame("fdoor", 2), interstitial(), useUp()}},
      {.item = 19, .target = 8, .effects = {hideTarget(), toFrame("panel4_mc.box", 2), useUp()}},
      {.item = 15, .target = 9, .effects = {hideTarget(), glassTo(2), useUp()}},
      {.item = 24,
       .target = 10,
       .needs = when(fizzyBalls.gvarr),
       .effects = {useOnePiece(fizzyBalls), glassTo(4)}},
      {.item = 24, .target = 11, .effects = {useOnePiece(fizzyBalls), glassTo(12)}},
      {.item = 24, .target = 12, .effects = {useOnePiece(fizzyBalls), glassTo(19)}},
      roll(1, kWithAd),
      roll(2),
      roll(3),
      roll(4),
      roll(5, kWithAd),
  });

  releases({
      {1, [this] { return rosettesSolved(); }, {7}},
      {2, when(open[23]), {6}},
      {3, when(open[17]), {21, 22, 23}},
  });
}

}  // namespace parlow
