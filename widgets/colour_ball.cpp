// A ball that `btn` turns through six colours. A colour lights once the level's colour keys have been
// pressed in order up to it. The ball's frame 7 is the opened ball with its pick-up.

#include "widgets/widget.h"

namespace parlow {
namespace {

struct Colour {
  const char* lamp;
  int step;  // its place in the order of the keys
};

// By the ball's frame, from 1.
constexpr Colour kColours[] = {{},         {"yellow", 5}, {"blue", 4}, {"orange", 6},
                               {"red", 2}, {"voilet", 3}, {"green", 1}};
constexpr int kSteps = 6;
constexpr int kOpened = 7;

class ColourBall : public WidgetOf<ColourBallRules> {
 public:
  using WidgetOf::WidgetOf;

 private:
  void created() override {
    armAfter(100, [this] { child("btn").onPress([this] { turnBall(); }); });
    child("ball").script(kOpened, [this] { host().armPickUp(child("ball.stobj10")); });
  }

  bool& stepDone(int step) const { return host().flag({Flag::a, 13 + step}); }

  void turnBall() {
    if (host().counter(WidgetHost::countv) == 0) {
      for (int step = 1; step <= kSteps; ++step) stepDone(step) = false;
    }
    Clip& ball = child("ball");
    if (ball.frame() == kOpened) return;
    ball.gotoAndStop(ball.frame() % kSteps + 1);
    const Colour& colour = kColours[ball.frame()];
    for (int step = 1; step <= colour.step; ++step) {
      if (!stepDone(step)) return;
    }
    ball.show(colour.lamp, 2);
    if (colour.step < kSteps) return;
    child("btn").off(Signal::press);
    succeed();
  }
};

}  // namespace

std::shared_ptr<Widget> makeWidget(const ColourBallRules& rules, const Contract& contract) {
  return std::make_shared<ColourBall>(rules, contract);
}

}  // namespace parlow
