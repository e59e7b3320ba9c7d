#pragma once

#include <optional>

#include "engine/paged_level.h"
#include "widgets/host.h"

namespace parlow {

class Room;

// One step of a row of the use table. effects.h has the usual ones.
using Effect = std::function<void(Room&)>;

// An item that is gathered in pieces, which share one icon.
struct CountedItem {
  int item;
  int pieces;
  std::string field;   // the icon's text field that shows the count
  int gcout = 0;       // pieces held
  bool gvarr = false;  // all pieces were found
};

// What the two room engines share: selecting an icon, examine panels, the use table and hosting puzzles.
class Room : public PagedLevel, public WidgetHost {
 public:
  // The progress flags. Each level's header says what its own stand for.
  Flags th;    // item taken (first engine)
  Flags temp;  // item taken (second engine)
  Flags use;   // target served
  Flags open;  // puzzle solved; in levels 2 and 4 also a clue seen or a step made
  Flags gap;   // clue seen or step made
  Flags a;     // step made (second engine)
  Flags b;     // target served (second engine)

  void armPickUp(Clip& pickUp) override { PagedLevel::armPickUp(pickUp); }
  void armTarget(Clip& target) override;
  void block(bool blocked) override;

  // Takes the item out of the strip for good.
  void release(int item);
  void showIcon(int item) override;
  // Changes the number of pieces held, and shows it.
  void countPieces(CountedItem& counted, int by);

  // The selected item; 0 for none.
  int selection() const { return dummy; }
  // The item whose panel is open; 0 for none.
  int examined() const { return examined_ != nullptr ? examined_->item : 0; }
  // While a row of the use table runs: its item and its target.
  int usedItem() const { return usedItem_; }
  Clip& usedTarget() const { return *usedTarget_; }

  bool& flag(Flag which) override;
  int& counter(Counter which) override { return counters_.at(which); }
  std::span<const int> orderClue() const override { return clarray; }
  void clearGlows() override { strip.fillnull(); }
  void revealPage(const std::string& label) override {
    label == this->label() ? showAfresh() : gotoAndStop(label);
  }

 protected:
  // The item's icon opens this examine panel.
  struct Panel {
    int item;
    int number = 0;            // of the panel and its close button, if not the item's
    std::optional<Point> in;   // where it stands when open, if not where the level's panels do
    std::optional<Point> out;  // the same when closed
    Condition opensWhen;
    Action opening;  // before it shows
    Action closing;  // sets the icon from the flags, before `spentWhen` is tested
    // If this holds at the close, the item is used up, and so are those of `spends`.
    Condition spentWhen;
    std::vector<int> spends;
  };

  struct PanelStyle {
    std::string_view suffix;  // after "panel<N>" and "close<N>"
    std::string_view blocker;
    Point in;
    Point out;
    double seconds = 0.5;
    bool keepsSelection = false;  // through opening and closing
  };

  Room(int number, const Fittings& fittings, const PanelStyle& panelStyle);

  void panels(std::vector<Panel> table) { panels_ = std::move(table); }
  // A panel's `closing`: sends the icon, or its child `part`, to the frame of the last flag that is set.
  Action iconShows(int item, std::string part, std::vector<FlagFrame> states);
  // The same for both the icon and the content, panel<item>.obj<item>.
  Action iconAndContentShow(int item, std::vector<FlagFrame> states);
  // The pieces of a counted item, by the names of their pick-ups, each with its flag.
  void pieces(CountedItem& counted, const std::vector<std::pair<std::string, bool*>>& pickUps);
  // Runs for each ordinary item taken, after its flag is set and before its icon is placed.
  void onTake(std::function<void(int item)> script) { onTake_ = std::move(script); }

  // For the engines.
  void addItems(std::string_view stem, Flags& taken, int count);
  void addUse(int item, std::string target, Condition needs, std::vector<Effect> effects);
  // The once-only start of a play.
  void startPlay();
  // Ends the selection.
  void stobjfixed();
  void dropSelection() { dummy = 0; }
  virtual void panelOpened(int /*item*/) {}

  std::vector<int> clarray;  // the order clue: a value for each of some items, in the order they were taken

 private:
  struct UseRow {
    int item;
    std::string target;
    Condition needs;
    std::vector<Effect> effects;
  };

  void foresee(Outlook& outlook) const override;
  void selectfun(int item);
  void hitobject(Clip& target);
  Clip& clipOf(const Panel& panel, std::string_view stem, const Clip& parent) const;
  void openPanel(const Panel& panel);
  void closePanel(const Panel& panel);
  void coverPage(bool covered);

  const PanelStyle panelStyle_;
  const std::string_view sequenceBlocker_;
  std::vector<Panel> panels_;
  std::vector<UseRow> uses_;
  std::function<void(int)> onTake_;
  std::array<int, 2> counters_{};
  bool gamestart = false;
  bool blocked_ = false;  // a sequence is playing
  int dummy = 0;          // the selected item
  const Panel* examined_ = nullptr;
  int usedItem_ = 0;
  Clip* usedTarget_ = nullptr;
};

}  // namespace parlow
