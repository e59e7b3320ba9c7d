/*
 * Carries items from the page into the strip and from there to panels and targets. A tap on an
 * icon reaches selectfun(), which selects the item and may open its panel; a press on a target
 * reaches hitobject(), which runs the first fitting row of the use table and ends the selection.
 * The selected item, the open panel and the state of the blocker are shared by these paths. Icons
 * answer only after startPlay() has given the strip its callback.
 */
#include "engine/room.h"

namespace parlow {

Room::Room(int number, const Fittings& fittings, const PanelStyle& panelStyle)
    : PagedLevel(number, fittings), panelStyle_(panelStyle), sequenceBlocker_(fittings.blocker) {}

bool& Room::flag(Flag which) {
  const std::array families = {&th, &open, &gap, &a, &temp};  // in the order of Flag::Family
  return (*families.at(which.family))[which.number];
}

// May be called on every room view; only the first call has an effect.
void Room::startPlay() {
  if (std::exchange(gamestart, true)) return;
  coverPage(false);
  startLevelTimer();
  strip.start([this](int item) { selectfun(item); });
}

// One clip may be the blocker of both sequences and panels; it shows while either needs it.
void Room::block(bool blocked) {
  blocked_ = blocked;
  PagedLevel::block(blocked || (examined_ != nullptr && sequenceBlocker_ == panelStyle_.blocker));
}

// Flags holds numbers 0 to 63, so a `count` above 63 throws here. onTake_ is read when an item is
// taken and may therefore be set after this call.
void Room::addItems(std::string_view stem, Flags& taken, int count) {
  for (int item = 1; item <= count; ++item) {
    pickUp(numbered(stem, item), item, taken[item], [this, item] {
      if (onTake_) onTake_(item);
      strip.addstorage(item);
    });
  }
}

// The counted item is held by reference and must outlive the level's use of it. With three pieces,
// the third one taken brings gcout to 3 and sets gvarr, which stays set when pieces are used
// later.
void Room::pieces(CountedItem& counted, const std::vector<std::pair<std::string, bool*>>& pickUps) {
  for (const auto& [name, taken] : pickUps) {
    pickUp(name, counted.item, *taken, [this, &counted] {
      countPieces(counted, 1);
      if (counted.gcout == counted.pieces) counted.gvarr = true;
      strip.addstorage(counted.item);
    });
  }
}

void Room::countPieces(CountedItem& counted, int by) {
  counted.gcout += by;
  strip.icon(counted.item).setText(counted.field, std::to_string(counted.gcout));
}

void Room::release(int item) {
  if (dummy == item) dropSelection();
  strip.release(item);
}

// The icon of an examined item stays away until closePanel(), which clears examined_ first and
// then shows it.
void Room::showIcon(int item) {
  if (item != examined()) strip.showIcon(item);
}

void Room::selectfun(int item) {
  dummy = item;
  strip.glow(item);
  const auto panel =
      std::find_if(panels_.begin(), panels_.end(), [=](const Panel& each) { return each.item == item; });
  // While one panel is open, another item can be selected but does not open its own. A panel
  // without `opensWhen` opens each time.
  if (panel != panels_.end() && examined_ == nullptr && (!panel->opensWhen || panel->opensWhen()))
    openPanel(*panel);
}

void Room::stobjfixed() {
  strip.fillnull();
  dropSelection();
}

Action Room::iconShows(int item, std::string part, std::vector<FlagFrame> states) {
  return [this, item, part = std::move(part), states = std::move(states)] {
    showLatest(part.empty() ? strip.icon(item) : strip.icon(item).child(part), states);
  };
}

Action Room::iconAndContentShow(int item, std::vector<FlagFrame> states) {
  return [this, item, states = std::move(states)] {
    showLatest(child("panel", item).child("obj", item), states);
    showLatest(strip.icon(item), states);
  };
}

// Item 5 with number 2 and suffix "_mc" gives "panel2_mc"; with number 0 it gives "panel5_mc".
Clip& Room::clipOf(const Panel& panel, std::string_view stem, const Clip& parent) const {
  return parent.child(numbered(stem, panel.number != 0 ? panel.number : panel.item) += panelStyle_.suffix);
}

void Room::foresee(Outlook& outlook) const {
  bool examinable = false;
  for (const Panel& panel : panels_) {
    if (!strip.holds(panel.item)) continue;
    examinable = true;
    outlook.clips.push_back(&clipOf(panel, "panel", *this));
    outlook.steps.push_back({&strip.slot(strip.refid(panel.item)), Strip::kExaminedSlot});
  }
  if (examined_ != nullptr) {
    // Closing the panel brings its item back into the strip, which can be paged meanwhile.
    foreseeStrip(outlook);
    outlook.clips.push_back(&strip.icon(examined_->item));
    outlook.steps.push_back({&strip.slot(strip.refid(examined_->item)), Strip::kPlainSlot});
    return;
  }
  // What covers the page while a panel is open.
  if (examinable) outlook.revealed.insert(outlook.revealed.end(), {&child("shade"), &shell().ophide()});
  PagedLevel::foresee(outlook);
}

void Room::coverPage(bool covered) {
  shell().ophide().setVisible(covered);
  child("shade").setVisible(covered);
  child(panelStyle_.blocker).setVisible(covered);
  // The line above may have hidden a clip that a running sequence still needs, so the blocker is
  // worked out afresh. This reads examined_, which callers must therefore change before they call.
  block(blocked_);
}

void Room::openPanel(const Panel& panel) {
  if (panel.opening) panel.opening();
  // Points into panels_, as does the close button's script, so the table must not be replaced once
  // panels can open.
  examined_ = &panel;
  coverPage(true);
  strip.examine(panel.item);
  strip.checkArrows();
  if (!panelStyle_.keepsSelection) dropSelection();

  Clip& card = clipOf(panel, "panel", *this);
  const Point in = panel.in.value_or(panelStyle_.in);
  card.tween({.seconds = panelStyle_.seconds, .x = in.x, .y = in.y});
  clipOf(panel, "close", card).onClick([this, &panel] { closePanel(panel); });
  panelOpened(panel.item);
}

void Room::closePanel(const Panel& panel) {
  if (examined_ != &panel) return;  // its button was tapped again on the way out
  examined_ = nullptr;
  coverPage(false);
  if (!panelStyle_.keepsSelection) dropSelection();
  strip.fillnull();  // also the glow of an item selected while the panel was open
  strip.showIcon(panel.item);
  if (panel.closing) panel.closing();
  if (panel.spentWhen && panel.spentWhen()) {
    release(panel.item);
    for (const int item : panel.spends) release(item);
  }
  const Point out = panel.out.value_or(panelStyle_.out);
  clipOf(panel, "panel", *this).tween({.seconds = panelStyle_.seconds, .x = out.x, .y = out.y});
}

// Order matters: the first row that fits wins, so a row with `needs` belongs before one for the
// same item and target without.
void Room::addUse(int item, std::string target, Condition needs, std::vector<Effect> effects) {
  uses_.push_back({item, std::move(target), std::move(needs), std::move(effects)});
}

void Room::armTarget(Clip& target) {
  target.onPress([this, &target] { hitobject(target); });
}

void Room::hitobject(Clip& target) {
  if (dummy == 0) return;
  const auto row = std::find_if(uses_.begin(), uses_.end(), [&](const UseRow& each) {
    return each.item == dummy && each.target == target.name() && (!each.needs || each.needs());
  });
  if (row != uses_.end()) {
    // Kept apart from the selection, because useUp() releases the item and so sets dummy to 0,
    // while later effects of the row may still ask for the item.
    usedItem_ = dummy;
    usedTarget_ = &target;
    for (const Effect& effect : row->effects) effect(*this);
  }
  // Also reached when no row fits: a failed try ends the selection too.
  stobjfixed();
}

}  // namespace parlow
