// A token that steps from cell to cell by pairs of taps. A wrong step closes the maze.

#include "widgets/widget.h"

namespace parlow {
namespace {

constexpr int kEmpty = 1;
constexpr int kToken = 2;

class TokenMaze : public WidgetOf<TokenMazeRules> {
 public:
  using WidgetOf::WidgetOf;

 private:
  void created() override {
    show("s1", kToken);
    armAfter(0, [this] { arm(cells(), [this](Clip& cell) { tap(cell); }); });
  }

  // A pair need not start where the token stands, and one that starts off the path is simply used up.
  void tap(Clip& cell) {
    Clip* from = std::exchange(pending_, nullptr);
    markPicked(from != nullptr ? *from : cell, from == nullptr);
    if (from == nullptr) {
      pending_ = &cell;
    } else if (from->number() <= rules.pathLength) {
      cell.number() == from->number() % rules.pathLength + 1 ? step(*from, cell) : giveUp();
    }
  }

  void step(Clip& from, Clip& to) {
    from.gotoAndStop(kEmpty);
    to.gotoAndStop(kToken);
    if (child("s", rules.pathLength).frame() != kToken || !preconditionsMet()) return;
    disarm(cells());
    succeed();
  }

  void giveUp() {
    host().showIcon(rules.item);
    level().show(rules.container, 1);
  }

  Parts cells() const { return {"s", rules.cells}; }

  Clip* pending_ = nullptr;
};

}  // namespace

std::shared_ptr<Widget> makeWidget(const TokenMazeRules& rules, const Contract& contract) {
  return std::make_shared<TokenMaze>(rules, contract);
}

}  // namespace parlow
