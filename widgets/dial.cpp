// A lock of dials, wheels or switches: a tap turns one of them on by one face.

#include "widgets/widget.h"

namespace parlow {
namespace {

class Dial : public WidgetOf<DialRules> {
 public:
  using WidgetOf::WidgetOf;

 private:
  void created() override {
    armAfter(100, [this] { arm(dials(), [this](Clip& dial) { turnOn(dial); }); });
  }

  void turnOn(Clip& dial) {
    dial.gotoAndStop(dial.frame() % rules.faces + 1);
    if (!showFrames(dials(), rules.byOrderClue ? host().orderClue() : rules.targets) || !preconditionsMet())
      return;
    disarm(dials());
    succeed();
  }

  Parts dials() const { return {rules.prefix, static_cast<int>(rules.targets.size()), rules.first}; }
};

}  // namespace

std::shared_ptr<Widget> makeWidget(const DialRules& rules, const Contract& contract) {
  return std::make_shared<Dial>(rules, contract);
}

}  // namespace parlow
