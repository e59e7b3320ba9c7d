// Two fires cross the board in turn, and s1 to s4 steer the `brick` clear of them and of the walls.
// Enough passes in a row without a hit solve it.

#include "widgets/widget.h"

namespace parlow {
namespace {

// What follows the pass that ends on a frame of a fire.
struct HandOver {
  const char* fire;
  int endFrame;
  const char* next;
  int startFrame;
};

constexpr HandOver kHandOvers[] = {{"fire1", 151, "fire2", 2},
                                   {"fire2", 151, "fire1", 152},
                                   {"fire1", 300, "fire2", 152},
                                   {"fire2", 300, "fire1", 2}};
constexpr Point kArrows[] = {{}, {-10, 0}, {0, -10}, {10, 0}, {0, 10}};
constexpr double kPauseMs = 300;

// The pause after a hit and the pause after a pass do not cancel each other.
class Steering : public WidgetOf<SteeringRules> {
 public:
  using WidgetOf::WidgetOf;

 private:
  void created() override {
    if (mayArm()) armAfter(100, [this] { begin(); });
  }

  Clip& brick() const { return child("brick"); }
  int& passes() const { return host().counter(WidgetHost::cnt1); }

  void begin() {
    for (const HandOver& handOver : kHandOvers) {
      child(handOver.fire).script(handOver.endFrame, [this, &handOver] { endPass(handOver); });
    }
    child("fire1").play();
    arm({"s", 4}, [this](const Clip& arrow) {
      const Point by = kArrows[arrow.number()];
      brick().moveTo({brick().position().x + by.x, brick().position().y + by.y});
    });
    watch();
  }

  void watch() {
    listen(Signal::frame, "watch", [this] {
      std::vector<Clip*> dangers = clipsOf({"p", rules.walls});
      dangers.push_back(find("fire1.hit1"));  // a fire has its hit area only on the frames on which it burns
      dangers.push_back(find("fire2.hit2"));
      const auto touched = [this](const Clip* danger) {
        return danger != nullptr && brick().hitTest(*danger);
      };
      if (std::any_of(dangers.begin(), dangers.end(), touched)) hit();
    });
  }

  void hit() {
    brick().gotoAndStop(2);
    unlisten(Signal::frame, "watch");
    delayOnStage(kPauseMs, [this] {
      show("fire2", 1);
      child("fire1").gotoAndPlay(2);
      setPasses(0);
      sendBrickHome();
      watch();
    });
  }

  void endPass(const HandOver& handOver) {
    child(handOver.fire).stop();
    show("t_txt");
    setPasses(passes() + 1);
    if (passes() == rules.passes) return report();
    delayOnStage(kPauseMs, [this, &handOver] {
      sendBrickHome();
      child(handOver.next).gotoAndPlay(handOver.startFrame);
    });
  }

  void setPasses(int count) const {
    passes() = count;
    setText("t_txt", std::to_string(count));
  }

  void sendBrickHome() const {
    brick().gotoAndStop(1);
    brick().moveTo(rules.home);
  }
};

}  // namespace

std::shared_ptr<Widget> makeWidget(const SteeringRules& rules, const Contract& contract) {
  return std::make_shared<Steering>(rules, contract);
}

}  // namespace parlow
