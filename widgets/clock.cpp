// A clock: the areas hit1 and hit2 step the hands b1 and b2, and press the keys c1 and c2.
// Frame 2 is the opened clock with its two pick-ups.

#include "widgets/widget.h"

namespace parlow {
namespace {

constexpr int kHours = 12;

class Clock : public WidgetOf<ClockRules> {
 public:
  using WidgetOf::WidgetOf;

 private:
  void created() override {
    armAfter(100, [this] { arm(areas_, [this](Clip& area) { press(area.number()); }); });
    script(2, [this] {
      host().clearGlows();
      host().armPickUp(child("stobj15"));
      host().armPickUp(child("stobj16"));
    });
  }

  void press(int number) {
    child("c", number).gotoAndStop(2);
    for (Clip* area : clipsOf(areas_)) {
      area->on(Signal::release, [this, number] {
        if (Clip* key = find(numbered("c", number))) key->gotoAndStop(1);
      });
    }
    Clip& hand = child("b", number);
    hand.gotoAndStop(hand.frame() % kHours + 1);
    if (!showFrames({"b", 2}, rules.targets) || !preconditionsMet()) return;
    disarm(areas_);
    succeed();
  }

  const Parts areas_{"hit", 2};
};

}  // namespace

std::shared_ptr<Widget> makeWidget(const ClockRules& rules, const Contract& contract) {
  return std::make_shared<Clock>(rules, contract);
}

}  // namespace parlow
