#include "levels/level5/level5.h"

namespace parlow {
namespace {

// The lunch box's code is the order in which these were taken.
struct Treat {
  int item;
  int face;           // that shows it on the lunch box's dials
  const char* field;  // of its icon, for its rank
};

constexpr Treat kTreats[] = {{11, 1, "atxt1"}, {28, 2, "atxt3"}, {22, 3, "atxt2"}};

}  // namespace

level5::level5() : SecondRoomEngine(5, 32, {550.15, 323.1}, 1) {
  for (int candy = 1; candy <= 3; ++candy) {
    pickUp(numbered("stobj", 13 + candy), candies.item, temp[13 + candy],
           [this, candy] { takeCandy(candy); });
  }
  pieces(hands, {{"hand1", &bt[1]}, {"hand2", &bt[2]}, {"hand3", &bt[3]}});
  onTake([this](int item) { recordOrder(item); });
  addPages();
  addPanels();
  addUses();
  addConsumes();
  addRoomProps();
  addPanelProps();
}

// A bucket that was dug up and left behind comes along with the next step back.
void level5::backfun() {
  SecondRoomEngine::backfun();
  if (a[1]) take("stobj9");
}

// The icon counts the candies, and shows the latest; with the third it shows them all.
void level5::takeCandy(int candy) {
  countPieces(candies, 1);
  strip.icon(candies.item).show("shrt", candy);
  strip.icon(candies.item).child("allThree").setVisible(temp.all(14, 16));
  strip.addstorage(candies.item);
}

void level5::recordOrder(int item) {
  for (const Treat& treat : kTreats) {
    if (treat.item != item) continue;
    clarray.push_back(treat.face);
    const int rank = static_cast<int>(clarray.size());
    hide(numbered("panel14.missing", rank));  // the tag by that rosette on the lunch box
    strip.icon(item).setText(treat.field, std::to_string(rank));
  }
}

}  // namespace parlow
