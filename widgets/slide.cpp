// The cells of `puz` hold four pieces and a blank: a tapped piece next to the blank slides there.

#include "widgets/widget.h"

namespace parlow {
namespace {

constexpr int kBlank = 1;

class Slide : public WidgetOf<SlideRules> {
 public:
  using WidgetOf::WidgetOf;

 private:
  void created() override {
    armAfter(0, [this] {
      setFrames(cells(), rules.start);
      arm(cells(), [this](Clip& cell) { tap(cell); });
    });
  }

  void tap(Clip& cell) {
    if (cell.frame() == kBlank) return;
    for (const int number : rules.neighbours[cell.number() - 1]) {
      Clip& neighbour = child(cells().prefix, number);
      if (neighbour.frame() != kBlank) continue;
      neighbour.gotoAndStop(cell.frame());
      cell.gotoAndStop(kBlank);
      break;
    }
    if (!showFrames(cells(), rules.targets) || !preconditionsMet()) return;
    disarm(cells());
    succeed();
  }

  Parts cells() const { return {"puz.s", static_cast<int>(rules.start.size())}; }
};

}  // namespace

std::shared_ptr<Widget> makeWidget(const SlideRules& rules, const Contract& contract) {
  return std::make_shared<Slide>(rules, contract);
}

}  // namespace parlow
