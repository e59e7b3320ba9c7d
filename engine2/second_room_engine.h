#pragma once

#include "engine/room.h"
#include "engine2/shake_detector.h"

namespace parlow {

// The engine of levels 3 and 5: a room view "bg1" and close-ups "z<N>", pick-ups stobj<N>, icons obj<N>,
// targets by name, panels that appear at once, one consume table, and things to shake.
class SecondRoomEngine : public Room {
 public:
  using Room::armPickUp;
  using Room::armTarget;
  void armPickUp(int item) { armPickUp(child("stobj", item)); }
  // Arms a target of the page, or hides it once it is `served`.
  void armTarget(std::string_view name, bool served = false) { served ? hide(name) : armTarget(child(name)); }

  // Releases the items of every row of the consume table whose trigger holds, each row once.
  void moveinventory();
  void runRelease(int /*number*/) override { moveinventory(); }

 protected:
  // A row of the use table. It acts while `once` is unset, and sets it before its effects run.
  struct Use {
    int item;
    std::string target;
    bool* once;
    Condition needs;
    std::vector<Effect> effects;
  };

  struct Consume {
    Condition trigger;
    std::vector<int> items;
    bool fired = false;
  };

  // `items` is the number of icons and `panelPoint` where an open panel stands. An item stays selected when
  // its panel opens, except `unselectedItem`.
  SecondRoomEngine(int number, int items, Point panelPoint, int unselectedItem);

  void uses(std::vector<Use> table);
  void consumes(std::vector<Consume> table) { consumes_ = std::move(table); }
  // The effect that ends most rows: moveinventory().
  Effect consume();

  // Arms a close-up button of the page, or hides it once what lies behind it is `done`.
  void closeUp(std::string_view button, const std::string& page, bool done = false);

  // From now on each shake moves the content of a panel one frame on, up to `lastFrame`.
  void shakefun(Clip& content, int lastFrame);

 private:
  void enterPage(bool roomView) override;
  void panelOpened(int item) override;

  const int unselectedItem_;
  std::vector<Consume> consumes_;
  ShakeDetector shakes_;  // one for all that can be shaken
};

}  // namespace parlow
