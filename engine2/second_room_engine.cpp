/*
 * Turns a level's use and consume tables into actions, and arms its close-ups and shakes. A use
 * sets its flag, then runs its effects, among which consume releases the items of the rows whose
 * trigger now holds. The flags and the shaken clips are kept by pointer or reference, so they have
 * to outlive the rows and listeners.
 */
#include "engine2/second_room_engine.h"

#include "engine/effects.h"

namespace parlow {

SecondRoomEngine::SecondRoomEngine(int number, int items, Point panelPoint, int unselectedItem)
    : Room(number,
           {.strip = {.strip = "inventory",
                      .slot = "pos",
                      .icon = "obj",
                      .next = "next_inv",
                      .nextBlocker = "next_hit",
                      .previous = "prev_inv",
                      .previousBlocker = "prev_hit",
                      .lastPage = 4},
            .backButton = "back_btn",
            .blocker = "stop_panel",
            .stepsOutliveTheirPage = true},
           {.blocker = "stop_panel",
            .in = panelPoint,
            .out = {537.2, 1289.9},
            .seconds = 0,
            .keepsSelection = true}),
      unselectedItem_(unselectedItem) {
  addItems("stobj", temp, items);
}

void SecondRoomEngine::enterPage(bool roomView) {
  if (roomView) startPlay();
}

void SecondRoomEngine::panelOpened(int item) {
  if (item == unselectedItem_) dropSelection();
}

void SecondRoomEngine::uses(std::vector<Use> table) {
  for (Use& row : table) {
    // The flag goes in front of the effects, so a consume among them already finds it set. once
    // must not be null.
    row.effects.insert(row.effects.begin(), effects::setFlag(*row.once));
    addUse(
        row.item, std::move(row.target),
        [once = row.once, needs = std::move(row.needs)] { return !*once && (!needs || needs()); },
        std::move(row.effects));
  }
}

Effect SecondRoomEngine::consume() {
  return [this](Room&) { moveinventory(); };
}

void SecondRoomEngine::moveinventory() {
  for (Consume& row : consumes_) {
    if (row.fired || !row.trigger()) continue;
    // Marked before the releases, so that a nested call would pass over this row.
    row.fired = true;
    for (const int item : row.items) release(item);
  }
}

void SecondRoomEngine::closeUp(std::string_view button, const std::string& page, bool done) {
  done ? hide(button) : armCloserLook(child(button), page, Signal::press);
}

void SecondRoomEngine::shakefun(Clip& content, int lastFrame) {
  content.listen(Signal::acceleration, "shake", [this, &content, lastFrame](const Event& sample) {
    // From frame 1 with lastFrame 3, the second shake reaches frame 3 and ends the listening.
    if (!shakes_.feed(sample.acceleration)) return;
    if (content.frame() < lastFrame) content.nextFrame();
    if (content.frame() >= lastFrame) content.unlisten(Signal::acceleration, "shake");
  });
}

}  // namespace parlow
