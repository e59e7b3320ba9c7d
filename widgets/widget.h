#pragma once

#include <span>

#include "widgets/rules.h"

namespace parlow {

// What every puzzle does around its own moves: arming its parts, and reporting success to its level.
// It keeps nothing from one showing to the next.
class Widget : public Clip {
 public:
  explicit Widget(const Contract& contract) : contract_(contract) {}

 protected:
  // A numbered family of children: `count` of them, from prefix + first on.
  struct Parts {
    std::string prefix;
    int count;
    int first = 1;
  };

  Clip& level() const;
  WidgetHost& host() const;

  bool isDone() const { return contract_.done && host().flag(*contract_.done); }
  bool mayArm() const { return !contract_.guarded || !isDone(); }
  bool preconditionsMet() const;

  // Runs `arm` after `ms`, unless the guard forbids it by then.
  void armAfter(double ms, const Action& arm);
  std::vector<Clip*> clipsOf(const Parts& parts) const;
  void arm(const Parts& parts, const std::function<void(Clip& part)>& pressed) const;
  void disarm(const Parts& parts) const;
  void setFrames(const Parts& parts, std::span<const int> frames) const;
  bool showFrames(const Parts& parts, std::span<const int> targets) const;
  // Shows or hides the part's child `picked`, if its picture has one: the first tap of a pair.
  static void markPicked(const Clip& part, bool picked);

  // The winning tap: an interstitial, and after the contract's delay the report. A win always counts: the
  // report comes even if the player has left the widget by then, unless the level itself has gone.
  void succeed(bool withAd = true);
  // Done flag, release, return.
  void report();

 private:
  const Contract& contract_;
};

// One for each kind, beside the class that plays it.
std::shared_ptr<Widget> makeWidget(const DialRules& rules, const Contract& contract);
std::shared_ptr<Widget> makeWidget(const ClockRules& rules, const Contract& contract);
std::shared_ptr<Widget> makeWidget(const ColourBallRules& rules, const Contract& contract);
std::shared_ptr<Widget> makeWidget(const SwapRules& rules, const Contract& contract);
std::shared_ptr<Widget> makeWidget(const SlideRules& rules, const Contract& contract);
std::shared_ptr<Widget> makeWidget(const KeyRules& rules, const Contract& contract);
std::shared_ptr<Widget> makeWidget(const TokenMazeRules& rules, const Contract& contract);
std::shared_ptr<Widget> makeWidget(const LineMazeRules& rules, const Contract& contract);
std::shared_ptr<Widget> makeWidget(const CatcherRules& rules, const Contract& contract);
std::shared_ptr<Widget> makeWidget(const SteeringRules& rules, const Contract& contract);

// A widget with the constants of its kind.
template <class Rules>
class WidgetOf : public Widget {
 public:
  WidgetOf(const Rules& rules, const Contract& contract) : Widget(contract), rules(rules) {}

 protected:
  const Rules& rules;
};

}  // namespace parlow
