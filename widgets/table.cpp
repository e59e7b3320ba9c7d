/*
 * Builds the list of puzzles once and registers a factory for each under its name. A row joins the
 * constants of one kind, held in a variant, with the contract that says which flags a win needs
 * and what it brings about. The small functions before the list only shorten its rows. When a
 * factory runs, the type held in the variant picks the makeWidget overload, and the new widget
 * refers to the row's constants instead of copying them. The list must therefore stay in place and
 * unchanged while factories or widgets exist.
 */
#include "widgets/table.h"

#include <numeric>

#include "widgets/widget.h"

namespace parlow {
namespace {

constexpr Flag th(int n) { return {Flag::th, n}; }
constexpr Flag open(int n) { return {Flag::open, n}; }
constexpr Flag gap(int n) { return {Flag::gap, n}; }
constexpr Flag a(int n) { return {Flag::a, n}; }
constexpr Flag temp(int n) { return {Flag::temp, n}; }

constexpr int kConsumeTable = 1;  // the second engine has one release function for everything

// The number of targets is also the number of dials. dials(4, {2, 3}, "s", 3) makes s3 and s4 with
// four faces each, solved when s3 shows frame 2 and s4 frame 3.
DialRules dials(int faces, std::vector<int> targets, std::string prefix = "s", int first = 1) {
  // Filled by position, so the order here must follow the fields of DialRules; byOrderClue keeps
  // its default, false.
  return {std::move(prefix), first, faces, std::move(targets)};
}

// Dials whose answer comes from the host while the puzzle is played. Each has as many faces as
// there are dials: orderDials(3, "r") makes r1 to r3 with three faces. The zeros in `targets` are
// never compared and only give the count. The host's clue must have exactly that many entries,
// since showFrames fails on unequal lengths.
DialRules orderDials(int count, std::string prefix) {
  return {
      .prefix = std::move(prefix), .faces = count, .targets = std::vector<int>(count), .byOrderClue = true};
}

// Frame 1 of a letter wheel is A.
DialRules letters(std::string_view answer) {
  std::vector<int> targets;
  for (const char letter : answer) {
    // A space gets no wheel and serves only to make the answer readable: "AB C" gives {1, 2, 3},
    // on s1 to s3. Letters must be capitals, as a small a would give 33, a face that a wheel of 26
    // never reaches.
    if (letter != ' ') targets.push_back(letter - 'A' + 1);
  }
  return dials(26, targets);
}

// The frames 1 to count in order: rising(3) is {1, 2, 3}.
std::vector<int> rising(int count) {
  std::vector<int> frames(count);
  std::iota(frames.begin(), frames.end(), 1);
  return frames;
}

// The same frames from the last to the first: falling(3) is {3, 2, 1}.
std::vector<int> falling(int count) {
  const std::vector<int> frames = rising(count);
  return {frames.rbegin(), frames.rend()};
}

// One row of tiles s1, s2 and so on, as many as there are targets. The empty start makes SwapTiles
// deal the pictures at random at each showing.
SwapRules shuffled(std::vector<int> targets) { return {.rows = {{"s", {}, std::move(targets)}}}; }

// Flags belong to the host level, so rows of different levels may use the same number. Within a
// level a shared one links puzzles: puzzlea3 and puzzlea8 both have a(3) as `done` and are
// guarded, so once either is solved neither arms again. A kAny target leaves its part free: in
// puzzlea1, r1 to r6 may show anything, while r7 to r10 must show 1, 4, 7 and 10. As an example of
// a contract, solll1 wins only with open(4) set; 500 ms later it sets open(1), runs release 2 and
// sends the level to zoom2.
std::vector<WidgetRules> makeTable() {
  // Shared by the four line mazes. It has no done flag, no release and no delay, so a win reports
  // at once and does no more than send the named clip to frame 3.
  const Contract mazeStage{.to = {"3", "panel1_mc.box.sq"}};
  // clang-format off
  return {
      // Level 2
      {"solll1", dials(4, {4, 4, 4, 4, 1, 3, 4, 2, 3, 2, 2, 3, 2, 2, 1, 1}),
       {.needs = {open(4)}, .done = open(1), .release = 2, .to = {"zoom2"}, .delay = 500}},
      {"solll2", orderDials(4, "s"),
       {.needs = {th(11), th(12), th(13), th(14)}, .done = open(2), .release = 1, .to = {"zoom5"}, .delay = 300}},
      {"solll3", SlideRules{.neighbours = {{2, 3, 4}, {1, 3, 5}, {1, 2, 4, 5}, {1, 3, 5}, {2, 3, 4}},
                            .start = {3, 2, 1, 5, 4}, .targets = {5, 4, 1, 2, 3}},
       {.needs = {th(2)}, .done = open(22), .release = 3, .to = {"zoom3"}, .delay = 300}},
      {"solll4", LineMazeRules{.checkpoints = 4, .firstTrap = 5, .lastTrap = 7, .home = {36, -34}}, mazeStage},
      {"solll5", LineMazeRules{.checkpoints = 7, .firstTrap = 8, .lastTrap = 10, .home = {32, -34}}, mazeStage},
      {"solll6", LineMazeRules{.checkpoints = 4, .firstTrap = 5, .lastTrap = 10, .home = {36.15, -34.25}}, mazeStage},
      {"solll7", LineMazeRules{.checkpoints = 1, .firstTrap = 8, .lastTrap = 10, .home = {0, -34}}, mazeStage},

      // Level 3
      {"puzzlea1", SwapRules{.rows = {{"r", {1, 2, 3, 4, 5, 6, 7, 9, 10, 8},
                                       {kAny, kAny, kAny, kAny, kAny, kAny, 1, 4, 7, 10}}}, .glows = true},
       {.needs = {a(5)}, .done = a(1), .guarded = true, .release = kConsumeTable, .to = {"z18"}, .delay = 300}},
      {"puzzlea2", dials(3, {2, 1, 3}, "v"),
       {.needs = {a(10)}, .done = a(2), .guarded = true, .release = kConsumeTable, .to = {"z5"}, .delay = 200}},
      {"puzzlea3", dials(4, {3, 2, 1, 2, 3, 4}),
       {.needs = {a(12)}, .done = a(3), .guarded = true, .to = {"z10"}, .delay = 200}},
      {"puzzlea4", dials(10, {5, 9, 4, 6}, "n"),
       {.needs = {a(22)}, .done = a(27), .guarded = true, .release = kConsumeTable, .to = {"z20"}, .delay = 200}},
      {"puzzlea5", ClockRules{.targets = {6, 12}},
       {.needs = {temp(5), temp(6)}, .done = a(6), .guarded = true, .release = kConsumeTable,
        .to = {"2", "", Return::widget}, .delay = 200}},
      {"puzzlea6", ColourBallRules{},
       {.done = a(21), .guarded = true, .release = kConsumeTable, .to = {"7", "ball", Return::widget}, .delay = 200}},
      {"puzzlea7", SwapRules{.rows = {{"m", {3, 1, 2}, rising(3)}, {"ll", {1, 3, 2}, rising(3)},
                                      {"kkk", {3, 1, 2}, rising(3)}}},
       {.needs = {a(23)}, .done = a(24), .guarded = true, .release = kConsumeTable, .to = {"z16"}, .delay = 300}},
      {"puzzlea8", dials(4, {3, 2}), {.needs = {a(12)}, .done = a(3), .guarded = true, .to = {"z10"}, .delay = 200}},
      {"puzzlea9", dials(4, {2, 3}, "s", 3),
       {.needs = {a(12)}, .done = a(31), .guarded = true, .to = {"z10"}, .delay = 200}},
      {"puzzlea10", dials(4, {1, 4}, "s", 5),
       {.needs = {a(12)}, .done = a(32), .guarded = true, .to = {"z10"}, .delay = 200}},

      // Level 4
      {"sol1", dials(3, {2, 1, 1, 1, 1, 1}),
       {.needs = {open(5)}, .done = open(14), .release = 1, .to = {"zoom5"}, .delay = 300}},
      {"sol2", dials(3, {1, 3, 3, 3, 3, 3}),
       {.needs = {open(5)}, .done = open(15), .release = 1, .to = {"zoom5"}, .delay = 300}},
      {"sol3", dials(3, {3, 2, 2, 2, 2, 2}),
       {.needs = {open(5)}, .done = open(16), .release = 1, .to = {"zoom5"}, .delay = 300}},
      {"sol4", dials(3, {1, 2, 3}),
       {.needs = {th(21), th(22), th(23)}, .done = open(17), .release = 3, .to = {"3", "panel14_mc.box"}, .delay = 300}},
      {"sol5", KeyRules{.keys = 4, .sequence = {1, 2, 3, 4}},
       {.needs = {open(4)}, .done = open(23), .release = 2, .to = {"zoom12"}}},
      {"sol6", KeyRules{.keys = 4, .sequence = {4, 1, 3, 2}},
       {.needs = {open(18), open(19), open(20), open(21)}, .done = open(22), .to = {"3", "panel11_mc.book"}}},

      // Level 5
      {"puzzleb1", dials(11, {10, 8, 7, 6}, "v"),
       {.needs = {a(13)}, .done = a(15), .release = kConsumeTable, .to = {"3", "panel13.obj18"}, .delay = 200}},
      {"puzzleb2", KeyRules{.prefix = "c", .keys = 8, .sequence = {6, 4, 1, 3, 2}, .hasReset = true},
       {.needs = {a(16)}, .done = a(17), .release = kConsumeTable, .to = {"10"}}},
      {"puzzleb3", orderDials(3, "r"),
       {.needs = {temp(11), temp(22), temp(28)}, .done = a(24), .release = kConsumeTable,
        .to = {"3", "panel14.obj19"}, .delay = 200}},

      // Level 6
      {"amz1", dials(10, {5, 8, 9, 7}), {.needs = {gap(13)}, .done = open(1), .release = 1, .to = {"zoom2"}, .delay = 100}},
      {"amz2", dials(4, {2, 3, 4, 1}),
       {.needs = {gap(2), gap(3), gap(4), gap(5), gap(6)}, .done = open(2), .release = 2, .to = {"zoom5"}, .delay = 100}},
      {"amz3", dials(4, {3, 3, kAny, 3, kAny, kAny, 3, 4, 1, kAny, kAny, kAny, kAny, 4}),
       {.needs = {gap(15)}, .done = open(3), .to = {"zoom12"}, .delay = 100}},
      {"amz4", TokenMazeRules{.cells = 20, .pathLength = 9, .item = 7, .container = "puzz"},
       {.needs = {gap(21)}, .done = open(4), .release = 4, .to = {"zoom16"}, .delay = 300}},

      // Level 7
      {"pz1", dials(5, {3, 2, 4, 1, 5}), {.needs = {gap(5)}, .done = open(1), .to = {"zoom2"}, .delay = 100}},
      {"pu2", dials(4, {2, 1, 4, 3}), {.needs = {gap(6)}, .done = open(2), .release = 2, .to = {"zoom5"}, .delay = 100}},
      {"pz3", shuffled(rising(9)), {.done = open(3), .to = {"zoom7"}, .delay = 300}},
      {"pz4", dials(10, {2, 3, 9, 10}),
       {.needs = {gap(5), gap(7), gap(30)}, .anyWillDo = true, .done = open(4), .to = {"zoom11"}, .delay = 100}},
      {"pz5", dials(10, {5, 3, 6, 10}), {.needs = {gap(8)}, .done = open(5), .release = 5, .to = {"zoom15"}, .delay = 300}},
      {"pz6", CatcherRules{{{"c5", 33, open(21)}, {"c6", 34, open(22)}, {"c7", 37, open(23)}, {"c8", 39, open(24)}}},
       {.needs = {gap(15)}, .to = {"zoom18"}}},
      {"pz7", SteeringRules{.passes = 10, .walls = 7, .home = {31.8, -101.25}},
       {.done = gap(21), .guarded = true, .to = {"5", "fire"}}},

      // Level 8
      {"letterpuz", letters("TARFIH HOVEL HIRT HOR UKET AP AND"),
       {.needs = {gap(2)}, .done = open(1), .release = 1, .to = {"zoom25"}, .delay = 100}},
      {"numpuz", dials(10, {6, 9, 3, 5}), {.needs = {gap(15)}, .done = open(2), .to = {"zoom11"}, .delay = 100}},
      {"wordpuz", letters("HALE ASHELL URTL AB ARFIS HARK OLPHN CTPUS"),
       {.done = open(3), .to = {"2", "panel6.obj6"}, .delay = 100}},
      {"www", shuffled(rising(16)), {.done = open(5), .to = {"zoom24"}, .delay = 300}},
      {"pz66", letters("ABCDE"), {.needs = {gap(16)}, .done = open(6), .release = 6, .to = {"zoom20"}, .delay = 100}},

      // Level 9, whose unnumbered flag `gap` is gap(0)
      {"pppz1", shuffled(falling(24)), {.done = open(1), .to = {"zoom1"}, .delay = 300}},
      {"pppz2", dials(10, {6, 8, 7, 5}), {.needs = {gap(0)}, .done = open(2), .release = 2, .to = {"zoom4"}, .delay = 100}},
      {"pppz3", letters("HSUVFUUVE"), {.needs = {gap(2)}, .done = open(3), .release = 3, .to = {"zoom6"}, .delay = 100}},
      {"pppz4", shuffled({1, 8, 3, 5, 7, 4, 2, 6, 9}),
       {.needs = {gap(1)}, .done = open(4), .release = 4, .to = {"2", "lev"}, .delay = 300}},
      {"pppz5", dials(3, {3, 2, 1}), {.needs = {gap(6)}, .done = open(5), .release = 5, .to = {"zoom4"}, .delay = 100}},
  };
  // clang-format on
}

}  // namespace

// The static local is built on the first call and lives until the program ends, so references to
// its rows stay valid in between.
const std::vector<WidgetRules>& widgetTable() {
  static const std::vector<WidgetRules> table = makeTable();
  return table;
}

void addWidgetClasses(Registry& classes) {
  // The loop variable must stay a reference: the factory captures it and runs after the loop has
  // ended, so a copy would be gone by then.
  for (const WidgetRules& row : widgetTable()) {
    classes.add(row.name, [&row]() -> std::shared_ptr<Clip> {
      // Each alternative of the variant needs its own makeWidget overload, or this does not
      // compile. All of them must return the same type, as std::visit requires; the result then
      // converts to the Clip pointer that the factory returns.
      return std::visit([&](const auto& kind) { return makeWidget(kind, row.contract); }, row.kind);
    });
  }
}

}  // namespace parlow
