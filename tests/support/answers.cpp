/*
 * Solves puzzle widgets by looking up their rules and tapping as a finger would. enterAnswer finds
 * the widget in reach and visits its rules with Solver, whose overloads read the state from the
 * frames of the parts and tap towards the answer. No time passes meanwhile; solveWidget then waits
 * for the puzzle to report.
 */
#include "tests/support/answers.h"

#include <deque>

#include "widgets/table.h"

namespace parlow {
namespace {

const WidgetRules* rulesOf(const Clip& clip) {
  const auto row = std::ranges::find(widgetTable(), clip.className(), &WidgetRules::name);
  return row == widgetTable().end() ? nullptr : &*row;
}

class Solver {
 public:
  // Shares ownership of the widget, since a solving tap may take it off the stage while the loops
  // still ask it for parts.
  Solver(Player& player, Clip& widget) : player_(player), widget_(widget.shared_from_this()) {}

  bool operator()(const DialRules& rules) {
    const std::span<const int> targets =
        rules.byOrderClue ? player_.level<WidgetHost>().orderClue() : rules.targets;
    tap(rules.prefix, rules.first);  // a lock that stands on its answer is only tested again after a tap
    int number = rules.first;
    // Targets {3, kAny, 2} from first = 1 turn part 1 to frame 3, skip part 2 and turn part 3 to
    // frame 2. A refused tap ends the turning, so a lock that has opened cannot hang the loop.
    for (const int target : targets) {
      while (target != kAny && frame(rules.prefix, number) != target && tap(rules.prefix, number)) continue;
      ++number;
    }
    return true;
  }

  bool operator()(const ClockRules& rules) {
    tap("hit", 1);
    for (const int hand : {1, 2}) {
      while (frame("b", hand) != rules.targets[hand - 1] && tap("hit", hand)) continue;
    }
    return true;
  }

  bool operator()(const SwapRules& rules) {
    for (const SwapRules::Row& row : rules.rows) {
      const int count = static_cast<int>(row.targets.size());
      clearPendingTap(row.prefix);
      for (int place = 1; place <= count; ++place) {
        for (int from = 1; from <= count; ++from) {
          // Targets {2, 3, 1} over tiles {1, 2, 3}: place 1 swaps with 2, giving {2, 1, 3}, then
          // place 2 with 3, giving {2, 3, 1}.
          if (from != place && frame(row.prefix, from) == row.targets[place - 1] && tap(row.prefix, from))
            tap(row.prefix, place);
        }
      }
    }
    return true;
  }

  // Breadth first, over the 120 arrangements.
  bool operator()(const SlideRules& rules) {
    const int count = static_cast<int>(rules.targets.size());
    std::vector<int> start;
    for (int cell = 1; cell <= count; ++cell) start.push_back(frame("puz.s", cell));
    std::map<std::vector<int>, std::vector<int>> routes{{start, {}}};
    for (std::deque queue(1, start); !queue.empty(); queue.pop_front()) {
      // The blank is the part on frame 1. Its index counts from 0, while cells count from 1, hence
      // the cell - 1 below.
      const auto blank = std::ranges::find(queue.front(), 1) - queue.front().begin();
      for (const int cell : rules.neighbours[blank]) {
        std::vector<int> next = queue.front();
        std::swap(next[blank], next[cell - 1]);
        // An arrangement reached before has a route at most as long, so it is not entered again.
        if (!routes.emplace(next, routes[queue.front()]).second) continue;
        routes[next].push_back(cell);
        queue.push_back(next);
      }
    }
    for (const int cell : routes[rules.targets]) tap("puz.s", cell);
    return true;
  }

  // The last key twice is wrong in any state, and so starts the sequence afresh.
  bool operator()(const KeyRules& rules) {
    for (int i = 0; i < 2; ++i) tap(rules.prefix, rules.sequence.back());
    for (const int key : rules.sequence) tap(rules.prefix, key);
    return true;
  }

  bool operator()(const TokenMazeRules& rules) {
    // Taps go in pairs: pathLength 3 gives 1, 2, then 2, 3.
    for (int cell = 1; cell < rules.pathLength && tap("s", cell); ++cell) tap("s", cell + 1);
    return true;
  }

  bool operator()(const auto& /*others*/) { return false; }

 private:
  int frame(const std::string& prefix, int number) const {
    const Clip* part = widget_->find(numbered(prefix, number));
    return part != nullptr ? part->frame() : 0;
  }

  // Whether the part still took a tap.
  bool tap(const std::string& prefix, int number) {
    const Clip* part = widget_->onStage() ? widget_->find(numbered(prefix, number)) : nullptr;
    if (part == nullptr || !part->handles(Signal::press) || !player_.rig().reach(*part)) return false;
    player_.tapAtOnce(*part);
    return true;
  }

  // Tiles 1 and 2 swap at the second tap, unless a tap was already waiting: then the tap on 2 is.
  void clearPendingTap(const std::string& prefix) {
    tap(prefix, 1);
    // If nothing was waiting, the taps swap 1 and 2 and the frame changes. Otherwise the tap on 1
    // used up the waiting one, 2 now waits, and a second tap on it lets go.
    const int first = frame(prefix, 1);
    tap(prefix, 2);
    if (frame(prefix, 1) == first) tap(prefix, 2);
  }

  Player& player_;
  std::shared_ptr<Clip> widget_;
};

}  // namespace

Clip* widgetInReach(Player& player) {
  for (const Target& target : player.rig().targets()) {
    // A finger reaches a part, so the widget is sought from that part upwards through its parents.
    for (Clip* clip = target.clip; clip != nullptr; clip = clip->parent()) {
      if (rulesOf(*clip) != nullptr) return clip;
    }
  }
  return nullptr;
}

bool enterAnswer(Player& player) {
  Clip* widget = widgetInReach(player);
  return widget != nullptr && std::visit(Solver(player, *widget), rulesOf(*widget)->kind);
}

void solveWidget(Player& player) {
  player.expect(enterAnswer(player), "no puzzle with a known answer is in reach");
  player.awaitAnswer("answer");
}

}  // namespace parlow
