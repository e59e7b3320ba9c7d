#pragma once

// The constants that make one puzzle of a kind. table.cpp has those of all 47.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "widgets/host.h"

namespace parlow {

// Where a solved puzzle sends the player.
struct Return {
  enum Whose { level, widget };

  std::string frame;  // a label, or a frame number
  std::string clip;   // the path of the clip that jumps; empty for `whose` itself
  Whose whose = level;
};

struct Contract {
  std::vector<Flag> needs;  // a right answer does nothing until these are set
  bool anyWillDo = false;   // one of `needs` is enough
  std::optional<Flag> done;
  bool guarded = false;  // never arms once `done` is set
  int release = 0;       // the argument of WidgetHost::runRelease; 0 for none
  Return to;
  int delay = 0;  // ms from the winning tap to the success; 0 for at once
};

// A target that any frame meets.
constexpr int kAny = 0;

struct DialRules {
  std::string prefix = "s";
  int first = 1;  // the number of the first part
  int faces = 0;
  std::vector<int> targets;
  bool byOrderClue = false;  // the host's order clue replaces `targets`, which then only counts the parts
};

struct ClockRules {
  std::vector<int> targets;  // of the two hands
};

struct ColourBallRules {};

struct SwapRules {
  struct Row {
    std::string prefix;
    std::vector<int> start;  // empty: shuffled
    std::vector<int> targets;
  };

  std::vector<Row> rows;  // only a win in the first asks for an interstitial
  bool glows = false;
};

struct SlideRules {
  std::vector<std::vector<int>> neighbours;  // of each cell
  std::vector<int> start;
  std::vector<int> targets;
};

struct KeyRules {
  std::string prefix = "s";
  int keys = 0;
  std::vector<int> sequence;
  bool hasReset = false;
};

struct TokenMazeRules {
  int cells = 0;
  int pathLength = 0;  // the path runs through cells 1 to this one, and on to 1
  int item = 0;        // that opened the maze, and comes back after a wrong step
  std::string container;
};

struct LineMazeRules {
  int checkpoints = 0;  // r1 to this one
  int firstTrap = 0;
  int lastTrap = 0;
  Point home;
};

struct CatcherRules {
  struct Faller {
    std::string name;
    int endFrame;
    Flag caught;
  };

  std::vector<Faller> fallers;  // by the box's position
};

struct SteeringRules {
  int passes = 0;
  int walls = 0;
  Point home;
};

struct WidgetRules {
  std::string name;
  std::variant<DialRules, ClockRules, ColourBallRules, SwapRules, SlideRules, KeyRules, TokenMazeRules,
               LineMazeRules, CatcherRules, SteeringRules>
      kind;
  Contract contract;
};

}  // namespace parlow
