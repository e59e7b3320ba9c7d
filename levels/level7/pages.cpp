/*
 * Defines the nursery's views and redraws them from the progress flags. Pages arm targets and lead
 * to close-ups until the matching lock, use or game is done. restoreRoom runs for every page, so a
 * step that must outlast its page needs a flag that is read there. The jigsaw has two clips, the
 * picture in its close-up and the photo elsewhere, both drawn from use[4] to use[7].
 */
#include "levels/level7/level7.h"

namespace parlow {

void level7::addPages() {
  everyPage([this] { restoreRoom(); });

  page("bg1", "", [this] {
    armHotspots({"zoom1", "zoom2", "zoom4", "zoom21", "zoom7", "zoom18", "zoom25", "zoom15", "zoom24",
                 "zoom22", "zoom11", "zoom28", "zoom30"});
  });
  // The flowers stay buds until they are visited, so that their lock's answer cannot be read from afar.
  page("zoom1", "bg1", [this] {
    gap[5] = true;
    show("flowers", 2);
  });
  page("zoom2", "bg1", [this] { closeUp("ccc", "zoom3", open[1]); });
  page("zoom3", "zoom2");  // the flower lock
  page("zoom4", "bg1", [this] { closeUp("ccc1", "zoom5"); });
  page("zoom5", "zoom4", [this] { closeUp("ccc2", "zoom6", open[2]); });
  page("zoom6", "zoom5");  // the vegetable lock
  page("zoom7", "bg1", [this] { closeUp("ccc3", "zoom8", open[3]); });
  page("zoom8", "zoom7", [this] {
    armTarget(1);
    if (use[1]) show("swap", 2);
  });
  page("zoom11", "bg1", [this] { closeUp("ccc5", "zoom12", use[2]); });
  page("zoom12", "zoom11", [this] { armTarget(2); });
  page("zoom15", "bg1", [this] { closeUp("ccc6", "zoom17", open[5]); });
  page("zoom17", "zoom15");  // the caterpillar lock
  // Needs all four fruit and gap[15], the power won in the dragon game.
  page("zoom18", "bg1", [this] { closeUp("ccc7", "zoom19", fruitCaught()); });
  // The fruit game, which ends with its page.
  page("zoom19", "zoom18", [this] { followFruitGame(child("puzz.puz")); });
  page("zoom21", "bg1", [this] { showLatest(child("blue"), {{gap[1], 2}}); });
  page("zoom22", "bg1", [this] { closeUp("ccc8", "zoom23", use[3]); });
  page("zoom23", "zoom22", [this] { armTarget(3); });
  page("zoom24", "bg1", [this] { armPickUp(11); });
  page("zoom25", "bg1", [this] { closeUp("ccc10", "zoom26", jigsawWhole()); });
  page("zoom26", "zoom25", [this] {
    for (int target = 4; target <= 7; ++target) armTarget(target);
    showJigsawPieces(child("picture"));
  });
  page("zoom28", "bg1", [this] { armTarget(10); });
  // Reached through the playhouse prop, which leads here from its frame 7, so zoom11 has no
  // close-up for it.
  page("zoom29", "zoom11");  // the tree lock
  page("zoom30", "bg1", [this] { gap[30] = true; });

  // Nothing leads to these.
  page("zoom9", "bg1", [this] {
    gap[7] = true;
    closeUp("ccc4", "zoom22");
  });
  sparePages("zoom", {10, 13, 14, 16, 20, 27});
}

void level7::restoreRoom() {
  // On zoom21 the pillow is the clip "blue", which that page sets itself.
  if (gap[1] && label() != "zoom21") show("pilow", 2);
  if (gap[5]) show("flowers", 2);
  if (open[1]) show("drow", 2);
  if (open[2]) show("box", 2);
  if (use[2]) show("vvi", 7);
  if (use[3]) show("been", 12);
  if (use[3]) show("bee", 12);
  showLatest(child("sw"), {{use[1], 2}, {open[3], 3}});
  showLatest(child("fire"), {{open[5], 2}, {gap[21], 5}});
  child("powerOff").setVisible(!gap[15]);
  // Dish n shows the fruit of open[20 + n], so dish 3 waits for open[23].
  for (int dish = 1; dish <= 4; ++dish) child("dishes.d", dish).setVisible(open[20 + dish]);
  if (fruitCaught()) show("balls", 5);
  // A whole jigsaw gets frame 3. A partial one gets frame 2 with only the laid pieces opaque: with
  // just use[5] set, s2 shows and the other three are transparent. With none laid, the photo is
  // left as it is.
  jigsawWhole() ? show("photo", 3) : showJigsawPieces(child("photo"));
}

}  // namespace parlow
