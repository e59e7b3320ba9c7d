#include "levels/level2/level2.h"

namespace parlow {

level2::level2() : RoomEngine(2, Variant::early, 22, {524.1, 319.85}) {
  pieces(suns, {{"thing22", &g[22]}, {"thing23", &g[23]}});
  onTake([this](int item) {
    if (item >= 11 && item <= 14) recordOrder(item);
    if (item >= 19 && item <= 21) restoreToys();
  });
  addPages();
  addPanels();
  addUses();
  addProps();
}

// The four animals are the faces 1 to 4 of the animal lock, whose code is the order in which they were taken.
void level2::recordOrder(int item) {
  clarray.push_back(item - 10);
  strip.icon(item).gotoAndStop(2);
  strip.icon(item).setText("txt", std::to_string(clarray.size()));
}

// A place that no animal has filled yet is left blank.
void level2::showOrderClue(const Clip& cupboard) const {
  for (size_t place = 0; place < 4; ++place) {
    Clip& digit = cupboard.child("puz").child("s", static_cast<int>(place) + 1);
    digit.setVisible(place < clarray.size());
    if (place < clarray.size()) digit.gotoAndStop(clarray[place]);
  }
}

}  // namespace parlow
