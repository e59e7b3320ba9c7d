/*
 * Ties carried items to the targets that take them, and lists the flags on which the inventory
 * lets items go. A use names its own b flag, which the pages and restoreRoom read later, and moves
 * a clip to the frame from which its prop carries on. The scissors and the hands serve several
 * targets, so freefun and frfun settle them afterwards.
 */
#include "engine/effects.h"
#include "levels/level5/level5.h"

namespace parlow {

using namespace effects;

void level5::addUses() {
  // Hollow n goes with flag b[6 + n], so hollow 3 has b[9]; the z17 page, restoreRoom and frfun
  // count on the same numbering.
  const auto placeHand = [this](int hollow, int frame) -> Use {
    return {17,
            numbered("hdhit", hollow),
            &b[6 + hollow],
            when(hands.gvarr),
            {hideTarget(), toFrame(numbered("pz_draw.hand_mc", hollow), frame), [this](Room&) {
               countPieces(hands, -1);
               frfun();
             }}};
  };

  uses({
      {2, "h_hit", &b[1], {}, {hideTarget(), toFrame("showel_mc", 2), consume()}},
      {23, "key_hit", &b[3], {}, {hideTarget(), toFrame("draw_mc", 2), interstitial(), consume()}},
      {32, "window_hit", &b[11], {}, {hideTarget(), toFrame("window_mc", 5), consume(), interstitial()}},
      {30,
       "door_hit",
       &b[13],
       {},
       {hideTarget(), hideBackButton(), toFrame("door_mc", 2), interstitial(), consume()}},
      {25, "coin_hit", &b[4], {}, {hideTarget(), toFrame("panel1.obj1", 2), consume()}},
      {27, "rnd_hit", &b[5], {}, {hideTarget(), toFrame("panel15.obj20", 2), consume()}},
      {10, "st1_hit", &b[15], {}, {hideTarget(), toFrame("panel11.obj31", 3), consume()}},
      {13, "box_hit", &b[2], {}, {lendItem(), hideTarget(), toFrame("panel9.obj12", 2)}},
      {13, "billow_hit", &b[14], {}, {lendItem(), hideTarget(), toFrame("panel16.obj29", 2)}},
      placeHand(1, 2),
      placeHand(2, 2),
      placeHand(3, 3),
  });
}

void level5::addConsumes() {
  // The scissors, item 13, wait for both cuts, a[2] and a[28]. The three tins go together on
  // temp[23], because only one of them holds the key.
  consumes({
      {when(temp[26]), {1}},  {when(b[1]), {2}},         {when(temp[15]), {3}},
      {when(temp[14]), {4}},  {when(temp[16]), {5}},     {when(temp[23]), {6, 7, 8}},
      {when(temp[13]), {9}},  {when(b[15]), {10}},       {when(a[24]), {11, 22, 28}},
      {when(temp[20]), {12}}, {when(a[2], a[28]), {13}}, {when(temp[22]), {14}},
      {when(b[10]), {17}},    {when(temp[27]), {18}},    {when(bt[2]), {19}},
      {when(a[17]), {20}},    {when(b[3]), {23}},        {when(temp[25]), {24}},
      {when(b[4]), {25}},     {when(a[15]), {26}},       {when(b[5]), {27}},
      {when(bt[3]), {29}},    {when(b[13]), {30}},       {when(temp[32]), {31}},
      {when(b[11]), {32}},
  });
}

// Shortly after the third hand is placed, the cabinet opens.
void level5::frfun() {
  delay(100, [this] {
    // frfun runs after each hand, so the first two calls stop here. b[10] has to be set before
    // moveinventory, since the row for item 17 waits for it.
    if (!b.all(7, 9)) return;
    b[10] = true;
    moveinventory();
    reveal("z18");
    shell().interAdFun();
  });
}

// The scissors come back from a cut, and are used up by the second.
void level5::freefun() {
  showIcon(13);
  if (a[2] && a[28]) moveinventory();
}

}  // namespace parlow
