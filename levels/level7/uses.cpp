/*
 * Ties the nursery's items to numbered targets. The four jigsaw pieces share one list of effects
 * and may be laid in any order, and the last one laid leads back to zoom25.
 */
#include "engine/effects.h"
#include "levels/level7/level7.h"

namespace parlow {

using namespace effects;

void level7::addUses() {
  const Effect showPieces = [this](Room&) { showJigsawPieces(child("picture")); };
  const Effect testJigsaw = [this](Room&) {
    // Runs after every piece, so the first three calls end at the check. The delay leaves the
    // finished picture in view for a moment before the page changes.
    delay(300, [this] {
      if (!jigsawWhole()) return;
      gotoAndStop("zoom25");
      shell().interAdFun();
    });
  };
  // One list fits all four pieces because showPieces redraws from the use flags, not from the
  // piece laid; the flag has to be set before it runs.
  const std::vector<Effect> layPiece = {showPieces, hideTarget(), testJigsaw, useUp()};

  uses({
      {.item = 3, .target = 1, .effects = {toFrame("swap", 2), hideTarget(), useUp(), interstitial()}},
      {.item = 5, .target = 2, .effects = {toFrame("bero", 3), useUp(), interstitial()}},
      {.item = 9, .target = 3, .effects = {toFrame("bee", 3), useUp(), interstitial()}},
      {.item = 11, .target = 4, .effects = layPiece},
      {.item = 10, .target = 5, .effects = layPiece},
      {.item = 8, .target = 6, .effects = layPiece},
      {.item = 4, .target = 7, .effects = layPiece},
      {.item = 12, .target = 8, .effects = {toFrame("vvi.doll", 2), hideTarget(), useUp()}},
      {.item = 14, .target = 9, .effects = {toFrame("panel15.obj15", 3), useUp()}},
      {.item = 16, .target = 10, .effects = {toFrame("window", 3), blockInput(), useUp(), interstitial()}},
  });

  releases({
      {2, when(open[2]), {2}},
      {5, when(open[5]), {6}},
  });
}

}  // namespace parlow
