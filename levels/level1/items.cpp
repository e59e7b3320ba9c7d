// Taking, counting, selecting and examining items.

#include "levels/level1/level1.h"

namespace parlow {

using namespace toyroom;

namespace {

constexpr Point kPanelOpen{541, 316.65};
constexpr Point kPanelAway{355.45, 1000};

// The purse has panel1, with close1 and pobj1 in it, and the box panel2.
int panelNumber(int item) { return item == kPurse ? 1 : 2; }
std::string panelOf(int item) { return numbered("panel", panelNumber(item)); }
std::string partOf(int item, std::string_view stem) {
  return panelOf(item) + "." + numbered(stem, panelNumber(item));
}

}  // namespace

void level1::addItems() {
  // Coins, stars and batteries are left out because addPieces handles them.
  for (const Item item : {kPurse, kBall, kNumberOne, kBox, kHeartKey, kNumberTwo, kLargeRing, kMiddleRing,
                          kSmallRing, kNumberThree, kMoonKey}) {
    pickUp(numbered("sobj", item), item, t[item], [this, item] {
      playSound("click");
      if (item == kNumberTwo) release(kBox);  // which held nothing else
      strip.addstorage(item);
    });
  }
  addPieces(coins, "coin");
  addPieces(stars, "star");
  addPieces(batteries, "battry");
}

// The callback keeps a reference to the Pieces, which stays good because a new play is assigned
// into the same object. Three coins take one slot, since addstorage ignores an item that is
// already held.
void level1::addPieces(Pieces& pieces, std::string_view stem) {
  for (int n = 1; n <= pieces.total; ++n) {
    pickUp(numbered(stem, n), pieces.item, pieces.taken[n], [this, &pieces] {
      ++pieces.found;
      countPieces(pieces, 1);
      playSound("click");
      strip.addstorage(pieces.item);
      restoreRoom();
    });
  }
}

// Changes held and leaves found alone. With coins 1 and 3 taken and 1 placed, just the third held
// clip shows.
void level1::countPieces(Pieces& pieces, int by) {
  pieces.held += by;
  strip.icon(pieces.item).setText("txt", std::to_string(pieces.held));
  for (int n = 1; n <= coins.total; ++n) {
    strip.icon(kCoins).child("held", n).setVisible(coins.taken[n] && !coins.placed[n]);
  }
}

// A touch is a pointer-over too, and its pointer-out comes with the next touch elsewhere.
void level1::armTooltip(const Pieces& pieces) {
  Clip& icon = strip.icon(pieces.item);
  // The count is read when the tooltip opens, not when it is armed: 1 gives "1 coin" and 2 gives
  // "2 coins". The box keeps its x and takes the icon's height.
  icon.on(Signal::over, [this, &pieces, &icon] {
    Clip& box = child("coin_box");
    box.moveTo({box.position().x, icon.position().y});
    box.setText("coin_txt",
                std::to_string(pieces.held) + " " + (pieces.held == 1 ? pieces.one : pieces.many));
    showTooltip(true);
  });
  icon.on(Signal::out, [this] { showTooltip(false); });
}

void level1::showTooltip(bool shown) const { child("coin_box").setVisible(shown); }

void level1::release(Item item) {
  rpos[item] = true;
  // strip.release would put out the glow by itself, but leave dumobj naming an item that is gone.
  if (dumobj == item) select(0);
  strip.release(item);
}

// The glow and the selection only ever change together.
void level1::select(int item) {
  dumobj = item;
  strip.glow(item);
}

void level1::takeobj(int item) {
  select(item);
  playSound("click");
  // While a panel is open, another item can be selected but opens no second panel.
  if (pc || (item != kPurse && item != kBox)) return;

  coverPage(true);
  strip.examine(item);
  child(panelOf(item)).moveTo(kPanelOpen);
  child(partOf(item, "close")).onPress([this, item] { closePanel(static_cast<Item>(item)); });
}

void level1::coverPage(bool covered) {
  pc = covered;
  shell().ophide().setVisible(covered);
  child("panel_stop_mc").setVisible(covered);
}

// The icon comes back looking as the panel was left.
void level1::closePanel(Item item) {
  coverPage(false);
  select(0);
  // Releasing first lets showIcon find the purse gone and keep its icon hidden.
  if (item == kPurse && coins.allFound()) release(kPurse);
  strip.showIcon(item);
  strip.icon(item).child("inobj", item).gotoAndStop(child(partOf(item, "pobj")).frame());
  for (int n = 1; n <= coins.total; ++n) {
    if (Clip* coin = strip.icon(item).find(numbered("inobj1.c", n))) coin->setVisible(!coins.taken[n]);
  }
  child(panelOf(item)).moveTo(kPanelAway);
}

// Play has to be reset before this: with all coins still found, closePanel would mark the purse as
// used up in the new play.
void level1::resetPanels() {
  for (const Item item : {kPurse, kBox}) {
    show(partOf(item, "pobj"), 1);
    closePanel(item);
  }
}

}  // namespace parlow
