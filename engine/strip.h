#pragma once

#include <array>
#include <string_view>

#include "platform/stage/clip.h"

namespace parlow {

// The inventory strip of every level: 30 slots, shown five at a time, and an icon for each item.
// The held items always fill the lowest slots, and each icon stands on its slot.
class Strip {
 public:
  static constexpr int kSlots = 30;
  static constexpr int kShown = 5;
  // The frames of a slot.
  static constexpr int kPlainSlot = 1, kSelectedSlot = 2, kExaminedSlot = 3;

  struct Layout {
    // The names of the level's children, and the stems of the strip's.
    std::string_view strip, slot, icon;
    std::string_view next, nextBlocker, previous, previousBlocker;
    int lastPage = 5;
    double startAlpha = 0.5;    // of both arrows, until something changes
    double farPageAlpha = 0.5;  // of the disabled next arrow, on arriving at pages 2 and 3
    Glow iconGlow{.blur = 5, .strength = 4};
    Glow slotGlow{.blur = 7, .strength = 5};
  };

  Strip(Clip& level, const Layout& layout) : level_(level), layout_(layout) {}

  // Records the slots' home points and arms the arrows and icons. Once, before anything else.
  void start(const std::function<void(int item)>& iconPressed);
  // Back to empty, on the first page.
  void clear();

  Clip& icon(int item) const { return level_.child(layout_.strip).child(layout_.icon, item); }
  Clip& slot(int number) const { return level_.child(layout_.strip).child(layout_.slot, number); }
  // The slot that holds the item; 0 if none does.
  int refid(int item) const;
  bool holds(int item) const { return refid(item) != 0; }
  // The item in the slot; 0 if it is empty.
  int objectId(int slot) const { return objectId_.at(slot); }
  int page() const { return scount1; }
  const Layout& layout() const { return layout_; }

  // Puts the item into the first empty slot, unless it is held already.
  void addstorage(int item);
  // Takes the item out for good, if it is held, and closes the gap.
  void release(int item);
  // The icon of an item that is not held stays hidden.
  void showIcon(int item);
  // Hides the icon while its item is examined, until showIcon. Its slot shows a magnifying glass.
  void examine(int item);

  // Enables the next arrow by what the following page holds, and dims it if it has nothing.
  void checkArrows() const { checkout(); }

  // Makes the item's icon and slot glow, and no others.
  void glow(int item);
  void fillnull() { glow(0); }

 private:
  void move_inv();
  void turnPage(int by);
  void layOut() const;
  void checkout(double disabledAlpha = 0.5) const;
  void setArrow(std::string_view arrow, std::string_view blocker, bool enabled, double disabledAlpha) const;

  Clip& level_;
  const Layout layout_;
  std::array<int, kSlots + 1> objectId_{};  // by slot, from 1
  std::array<Point, kSlots + 1> home_{};    // where the assets put each slot; only the first five show
  int scount1 = 0;                          // the page that shows
  int glowing_ = 0;
  int examined_ = 0;
};

}  // namespace parlow
