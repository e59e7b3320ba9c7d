/*
 * Keeps the held items in numbered slots and redraws the strip when they change. Adding and
 * releasing edit objectId_, move_inv closes the gaps, and layOut then places the slots and icons
 * and picks the frames from objectId_, the page, the glowing item and the examined one. The arrows
 * are set apart from that, through checkout and setArrow. start has to run first, since layOut
 * needs the home points.
 */
#include "engine/strip.h"

namespace parlow {
namespace {

// Where the slots of earlier pages wait, out of sight.
constexpr Point kParking{0.45, -428.6};

}  // namespace

void Strip::start(const std::function<void(int)>& iconPressed) {
  for (int number = 1; number <= kSlots; ++number) home_[number] = slot(number).position();
  for (const Clip::Layer& layer : level_.child(layout_.strip).layers()) {
    if (!layer.clip || !layer.clip->name().starts_with(layout_.icon)) continue;
    layer.clip->onPress([iconPressed, item = layer.clip->number()] { iconPressed(item); });
  }
  level_.child(layout_.next).onPress([this] { turnPage(1); });
  level_.child(layout_.previous).onPress([this] { turnPage(-1); });
  setArrow(layout_.previous, layout_.previousBlocker, scount1 > 0, layout_.startAlpha);
  checkout(layout_.startAlpha);
  layOut();
}

// Slot 1 empties last, because each release moves the rest down, so the loop ends with nothing
// held.
void Strip::clear() {
  while (objectId_[1] != 0) release(objectId_[1]);
  turnPage(-scount1);
}

int Strip::refid(int item) const {
  const auto found = std::find(objectId_.begin() + 1, objectId_.end(), item);
  return found == objectId_.end() ? 0 : static_cast<int>(found - objectId_.begin());
}

void Strip::addstorage(int item) {
  // Looking up item 0 finds the first empty slot, or gives 0 when the strip is full.
  const int space = refid(0);
  if (holds(item) || space == 0) return;
  objectId_[space] = item;
  showIcon(item);
  move_inv();
}

void Strip::release(int item) {
  if (!holds(item)) return;
  if (glowing_ == item) fillnull();
  objectId_[refid(item)] = 0;
  icon(item).setVisible(false);
  move_inv();
}

void Strip::showIcon(int item) {
  icon(item).setVisible(holds(item));
  if (examined_ == item) examined_ = 0;
  layOut();
}

void Strip::examine(int item) {
  examined_ = item;
  icon(item).setVisible(false);
  layOut();
}

void Strip::glow(int item) {
  if (glowing_ != 0) icon(glowing_).setGlow(std::nullopt);
  glowing_ = item;
  if (item != 0) icon(item).setGlow(layout_.iconGlow);
  layOut();
}

void Strip::move_inv() {
  // Slots 4, 0, 7 become 4, 7, 0: remove moves the items forward in order, and fill clears the
  // leftover 7 behind them.
  std::fill(std::remove(objectId_.begin() + 1, objectId_.end(), 0), objectId_.end(), 0);
  layOut();
  checkout();
}

void Strip::turnPage(int by) {
  scount1 = std::clamp(scount1 + by, 0, layout_.lastPage);
  layOut();
  setArrow(layout_.previous, layout_.previousBlocker, scount1 > 0, 0.5);
  checkout(by > 0 && scount1 >= 2 ? layout_.farPageAlpha : 0.5);
}

void Strip::layOut() const {
  // Before start both points are still default and equal, and there is nowhere to lay out to.
  const bool started = home_[1] != home_[2];
  if (!started) return;
  const int parked = kShown * scount1;
  for (int number = 1; number <= kSlots; ++number) {
    // On page 1, slots 1 to 5 are parked and slot 6 takes the home of slot 1.
    const Point place = number <= parked ? kParking : home_[number - parked];
    const int item = objectId_[number];
    const bool selected = item != 0 && item == glowing_;
    Clip& clip = slot(number);
    clip.moveTo(place);
    clip.gotoAndStop(item != 0 && item == examined_ ? kExaminedSlot : selected ? kSelectedSlot : kPlainSlot);
    clip.setGlow(selected ? std::optional(layout_.slotGlow) : std::nullopt);
    if (item != 0) icon(item).moveTo(place);
  }
}

// The next arrow is enabled while the following page holds an item.
void Strip::checkout(double disabledAlpha) const {
  // The page test has to come first: with lastPage 5, page 5 would read slot 31, past the end. As
  // the items have no gaps, the first slot of the next page tells for all of it.
  const bool more = scount1 < layout_.lastPage && objectId_[kShown * (scount1 + 1) + 1] != 0;
  setArrow(layout_.next, layout_.nextBlocker, more, disabledAlpha);
}

void Strip::setArrow(std::string_view arrow, std::string_view blocker, bool enabled,
                     double disabledAlpha) const {
  level_.child(arrow).setAlpha(enabled ? 1 : disabledAlpha);
  level_.child(blocker).setVisible(!enabled);
}

}  // namespace parlow
