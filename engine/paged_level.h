#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/flags.h"
#include "engine/prop.h"
#include "engine/strip.h"
#include "shell/level.h"

namespace parlow {

// What all nine rooms share: pages with a back stack, props, things to pick up, and the strip.
class PagedLevel : public Level {
 public:
  struct Fittings {
    Strip::Layout strip;
    std::string_view backButton;
    std::string_view blocker;  // covers the page and the back button while a sequence plays
    // Whether a prop's delayed steps go on after its page was left.
    bool stepsOutliveTheirPage = false;
  };

  PagedLevel(int number, const Fittings& fittings);

  Strip strip;

  // A press takes it. Its name must have been given to pickUp().
  virtual void armPickUp(Clip& pickUp);
  // A press tries the selected item on it.
  virtual void armTarget(Clip& target) = 0;
  // The gesture on the button takes the level to the page.
  void armCloseUp(Clip& button, const std::string& page, Signal gesture = Signal::click);
  // The same for a button that lies over a lock, which would otherwise look as if it worked from here:
  // it wears a magnifying glass.
  void armCloserLook(Clip& button, const std::string& page, Signal gesture = Signal::click);

  // Shows or hides the blocker. Every change of page hides it too.
  virtual void block(bool blocked) { child(fittings_.blocker).setVisible(blocked); }
  Clip& backButton() const { return child(fittings_.backButton); }
  bool stepsOutliveTheirPage() const { return fittings_.stepsOutliveTheirPage; }

 protected:
  // ---- The tables, filled by a level's constructor

  // A page and its script. `parent` is where the back button leads; a room view has none.
  void page(const std::string& label, std::string parent, Action script = {});
  // Pages that nothing leads to: stem + number.
  void sparePages(std::string_view stem, std::initializer_list<int> numbers);
  // Runs on every page before its own script, to set the room's props from the flags.
  void everyPage(Action script) { everyPage_ = std::move(script); }
  // The scripts of the clips whose data-class is `name`.
  PropKind& prop(const std::string& name);
  // A thing to pick up, which puts `item` into the strip. Once `taken` is set, every clip of that name is
  // hidden, wherever it appears.
  void pickUp(const std::string& name, int item, bool& taken, Action take);

  // ---- For page scripts

  // Arms hit1, hit2, ... to lead to these pages.
  void armHotspots(const std::vector<std::string>& bg1array, std::string_view stem = "hit");
  // Jumps to the page to show a result there. If it is showing already, its scripts run again.
  void reveal(std::string_view page) { label() == page ? enterFrame() : gotoAndStop(page); }
  // Takes a thing without a press on it. Nothing happens if it is taken already.
  void take(const std::string& name);

  // Runs after the page's props are set and before its own script.
  virtual void enterPage(bool /*roomView*/) {}
  virtual void backfun();
  void clearBackStack() { backarray.clear(); }

  void created() override;
  void adopted(Clip& descendant) override;
  void foresee(Outlook& outlook) const override;
  void foreseeStrip(Outlook& outlook) const;

 private:
  struct Page {
    std::string parent;
    Action script;
  };

  struct PickUp {
    int item;
    bool* taken;
    Action take;
  };

  void enterFrame() final;

  const Fittings fittings_;
  std::map<std::string, Page, std::less<>> pages_;
  Action everyPage_;
  std::list<PropKind> props_;
  std::map<std::string, PickUp, std::less<>> pickUps_;
  // Every close-up pushes its parent each time it shows, so only the top is ever read.
  std::vector<std::string> backarray;
  std::vector<std::string> oneTapAway_;  // pages
};

}  // namespace parlow
