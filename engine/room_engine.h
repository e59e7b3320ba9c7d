#pragma once

#include "engine/room.h"

namespace parlow {

// The engine of levels 2, 4 and 6 to 9: a room view "bg1" and close-ups "zoom<N>", pick-ups thing<N>,
// targets hitstobj<N>, icons stobj<N>, and panels that slide in.
class RoomEngine : public Room {
 public:
  using Room::armPickUp;
  using Room::armTarget;
  void armPickUp(int item) { armPickUp(child("thing", item)); }
  // Arms a target of the page, or hides it once it is served.
  void armTarget(int target) {
    use[target] ? child("hitstobj", target).setVisible(false) : armTarget(child("hitstobj", target));
  }

  void runRelease(int number) override { freefun(number); }

 protected:
  enum class Variant {
    early,  // levels 2 and 4: panels panel<N>_mc, and panel_stop_mc blocks during sequences too
    late,   // levels 6 to 8: panels panel<N> that come from the left, and stop_mc blocks during sequences
    last,   // level 9: as late, with strip arrows that always fade alike
  };

  // A row of the use table. It sets use[target] before its effects run.
  struct Use {
    int item;
    int target;
    Condition needs;
    std::vector<Effect> effects;
  };

  // What freefun(number) uses up, once its puzzle is solved.
  struct Release {
    int number;
    Condition trigger;
    std::vector<int> items;
  };

  // `items` is the number of icons, and `panelPoint` where an open panel stands.
  RoomEngine(int number, Variant variant, int items, Point panelPoint);

  void uses(std::vector<Use> table);
  void releases(std::vector<Release> table) { releases_ = std::move(table); }

  // Arms a close-up button of the page, or hides it once what lies behind it is `done`.
  void closeUp(std::string_view button, const std::string& page, bool done = false);

 private:
  void enterPage(bool roomView) override;
  void freefun(int number);

  std::vector<Release> releases_;
};

}  // namespace parlow
