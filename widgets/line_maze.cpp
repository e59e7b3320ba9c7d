// The token `item1` is dragged over the checkpoints, in order, to the goal `hit`. A dead zone (dh1 to dh4)
// ends the drag at once; a trap spoils it.

#include "widgets/widget.h"

namespace parlow {
namespace {

constexpr int kTrapped = 8;  // more than any maze has checkpoints

class LineMaze : public WidgetOf<LineMazeRules> {
 public:
  using WidgetOf::WidgetOf;

 private:
  void created() override {
    token().onPress([this](const Event& press) { pickUp(press.at); });
  }

  Clip& token() const { return child("item1"); }

  bool touchesAny(const Parts& parts) const {
    const std::vector<Clip*> clips = clipsOf(parts);
    return std::any_of(clips.begin(), clips.end(),
                       [this](const Clip* clip) { return token().hitTest(*clip); });
  }

  void pickUp(Point at) {
    // The finger wins over a flight home that is still under way.
    token().tween({.x = token().position().x, .y = token().position().y});
    token().startDrag();
    child("mc").startLine(child("mc").fromStage(at), 4, 0x0000FF);
    listen(Signal::move, "drag", [this](const Event& move) { follow(move.at); });
    listen(Signal::release, "drag", [this] { drop(); });
    listen(Signal::cancel, "drag", [this] { flyHome(0.4); });
  }

  void follow(Point at) {
    if (touchesAny({"dh", 4})) {
      count_ = 0;
      return flyHome(0.2);
    }
    child("mc").lineTo(child("mc").fromStage(at));
    if (touchesAny({"r", rules.lastTrap - rules.firstTrap + 1, rules.firstTrap})) count_ = kTrapped;
    if (count_ < rules.checkpoints && token().hitTest(child("r", count_ + 1))) ++count_;
  }

  void drop() {
    if (count_ != rules.checkpoints || !token().hitTest(child("hit"))) return flyHome(0.4);
    endDrag();
    succeed();
  }

  void endDrag() {
    child("mc").clearLine();
    for (const Signal signal : {Signal::move, Signal::release, Signal::cancel}) unlisten(signal, "drag");
    token().stopDrag();
  }

  void flyHome(double seconds) {
    endDrag();
    token().tween({.seconds = seconds, .x = rules.home.x, .y = rules.home.y});
    delayOnStage(seconds * 1000, [this] { count_ = 0; });
  }

  int count_ = 0;  // checkpoints passed
};

}  // namespace

std::shared_ptr<Widget> makeWidget(const LineMazeRules& rules, const Contract& contract) {
  return std::make_shared<LineMaze>(rules, contract);
}

}  // namespace parlow
