// Four things fall, again and again, and s1 and s2 move the `box` under them. The catches are flags of the
// level, so they count from one visit to the next.

#include "widgets/widget.h"

namespace parlow {
namespace {

class Catcher : public WidgetOf<CatcherRules> {
 public:
  using WidgetOf::WidgetOf;

 private:
  void created() override {
    if (preconditionsMet()) armAfter(0, [this] { begin(); });
  }

  int positions() const { return static_cast<int>(rules.fallers.size()); }

  void begin() {
    for (int position = 1; position <= positions(); ++position) {
      const CatcherRules::Faller& faller = rules.fallers[position - 1];
      child(faller.name).script(faller.endFrame, [this, &faller, position] { land(faller, position); });
      child(faller.name).play();
    }
    child("s1").onPress([this] { moveBox(1); });
    child("s2").onPress([this] { moveBox(-1); });
  }

  void moveBox(int by) const { show("box", std::clamp(child("box").frame() + by, 1, positions())); }

  void land(const CatcherRules::Faller& faller, int position) {
    if (child("box").frame() != position) return child(faller.name).gotoAndPlay(2);
    child(faller.name).stop();
    host().flag(faller.caught) = true;
    const auto caught = [this](const CatcherRules::Faller& each) { return host().flag(each.caught); };
    if (std::all_of(rules.fallers.begin(), rules.fallers.end(), caught) && preconditionsMet()) report();
  }
};

}  // namespace

std::shared_ptr<Widget> makeWidget(const CatcherRules& rules, const Contract& contract) {
  return std::make_shared<Catcher>(rules, contract);
}

}  // namespace parlow
