/*
 * Fits the shared room to levels whose clips follow one numbering scheme. The constructor names
 * the clips of the strip and panels by variant and registers the pick-ups, and uses() turns each
 * row's target number into a clip name and a flag. A room view starts play after a short delay,
 * and freefun() takes spent items out of the strip.
 */
#include "engine/room_engine.h"

#include "engine/effects.h"

namespace parlow {

RoomEngine::RoomEngine(int number, Variant variant, int items, Point panelPoint)
    : Room(number,
           {.strip = {.strip = "storagedevice",
                      .slot = "pos",
                      .icon = "stobj",
                      .next = "next_inv",
                      .nextBlocker = "nhit",
                      .previous = "prev_inv",
                      .previousBlocker = "phit",
                      .startAlpha = 0.58,
                      .farPageAlpha = variant == Variant::last ? 0.5 : 0.58},
            .backButton = "back_btn",
            .blocker = variant == Variant::early ? "panel_stop_mc" : "stop_mc"},
           {.suffix = variant == Variant::early ? "_mc" : "",
            .blocker = "panel_stop_mc",
            .in = panelPoint,
            .out = variant == Variant::early ? Point{580, 1500} : Point{-1789.4, 353.7}}) {
  addItems("thing", th, items);
}

void RoomEngine::enterPage(bool roomView) {
  if (roomView) delay(10, [this] { startPlay(); });
}

void RoomEngine::uses(std::vector<Use> table) {
  for (Use& row : table) {
    // Put first, so the row's other effects already see the target as served. A row for target 3
    // sets use[3] and answers to "hitstobj3".
    row.effects.insert(row.effects.begin(), effects::setFlag(use[row.target]));
    addUse(row.item, numbered("hitstobj", row.target), std::move(row.needs), std::move(row.effects));
  }
}

void RoomEngine::freefun(int number) {
  for (const Release& row : releases_) {
    // Rows may share a number, so the search goes on after a match. Each row needs a trigger, as
    // calling an empty one throws.
    if (row.number != number || !row.trigger()) continue;
    for (const int item : row.items) release(item);
  }
}

void RoomEngine::closeUp(std::string_view button, const std::string& page, bool done) {
  // A hidden button is not armed, so its page is not among those foreseen either.
  done ? hide(button) : armCloserLook(child(button), page);
}

}  // namespace parlow
