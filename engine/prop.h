#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/stage/clip.h"

namespace parlow {

class PagedLevel;
class Prop;

// The frame scripts of one kind of prop, put together from the habits that props share:
//
//   prop("bag").opener(1, "zs41", 2, &open[10]).offers(2, {"thing5"});
//   prop("place").target(1, "hitstobj5").steps(2, 4);
//
// A frame's scripts run in the order given. In a far view only those of dress() run.
class PropKind {
 public:
  using Script = std::function<void(Prop&)>;

  // As the frame to go to: the one after the present one.
  static constexpr int kNext = 0;
  static constexpr double kStepMs = 300;

  PropKind& on(int frame, Script script);
  // A script that only changes the prop's look.
  PropKind& dress(int frame, Script script);

  // A click on the child sets the flag, if one is given, and sends the prop to frame `to`.
  PropKind& opener(int frame, std::string child, int to, bool* flag = nullptr);
  // The same on a press, and the child then hides.
  PropKind& hitArea(int frame, std::string child, int to, bool* flag = nullptr);
  // The child is a button for a closer look, on that page.
  PropKind& leadsTo(int frame, std::string child, std::string page, Signal gesture = Signal::click);
  PropKind& offers(int frame, std::vector<std::string> pickUps);
  PropKind& target(int frame, std::string child);
  PropKind& sets(int frame, bool& flag);
  // The item's icon goes to its frame 2.
  PropKind& turnsIcon(int frame, int item);
  // The tiles s1 to s<count> show their pictures in a random order, in far views too.
  PropKind& shuffles(int frame, int count);

  // Each frame from `first` on moves to the next after `ms`, until `last` is reached.
  PropKind& steps(int first, int last, double ms = kStepMs);
  // The level's blocker is shown on frame `first` and hidden on frame `last`.
  PropKind& blocks(int first, int last);
  // The same for the back button, which is hidden meanwhile.
  PropKind& hidesBackButton(int first, int last);
  PropKind& jumps(int frame, std::string page, double ms = kStepMs);
  // The frame ends the level, which takes no more taps and hands back after `ms`.
  PropKind& finale(int frame, double ms);

 private:
  friend class Prop;

  struct Entry {
    Script script;
    bool alsoFar;
  };

  std::multimap<int, Entry> scripts_;
};

// One object of a room. It keeps nothing but its frame; all that lasts is in the level's flags.
class Prop : public Clip {
 public:
  Prop(PagedLevel& level, const PropKind& kind) : level_(level), kind_(kind) {}

  PagedLevel& level() const { return level_; }
  // A delayed step. Whether it still runs after the prop's page was left is the level's rule.
  void step(double ms, Action action);

 private:
  void enterFrame() override;

  PagedLevel& level_;
  const PropKind& kind_;
};

}  // namespace parlow
