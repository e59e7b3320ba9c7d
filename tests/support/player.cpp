/*
 * Plays the game as a user would, by touches, waits and device signals, and throws PlayFailure
 * when a wanted clip is out of reach or the game complains. Taps by name end in tapAt, and
 * touches, signals and waits go through did, which collects the game's events and reports the
 * input to onInput. The AtOnce methods let no time pass; tap adds kPaceMs and a pause. The helpers
 * for levels, strips and dials are built from these.
 */
#include "tests/support/player.h"

#include <sstream>

#include "game/game.h"
#include "platform/desktop/files.h"

namespace parlow {
namespace {

constexpr Box kBanner{186, 550, 728, 90};

Registry classesFor(const Player::Setup& setup) {
  Registry classes = gameClasses(setup.config);
  // Runs after the game's own classes are in, so a test can put its own in their place.
  if (setup.classes) setup.classes(classes);
  return classes;
}

// Letter wheels, language rows and the maze token may be smaller than other things; controls are larger.
double smallestSide(const Clip& clip) {
  const std::string& name = clip.name();
  if (clip.length() == 26 || name == "item1" || clip.parent()->name() == "langbox") return 52;
  const bool control = !clip.path().starts_with("cont_mc1") || name.starts_with("close") ||
                       name.starts_with("back_") || name.ends_with("_inv");
  return control ? 80 : 64;
}

}  // namespace

const Package& realPackage() {
  // Loaded once in the run; a failure is kept as well and thrown at each call.
  static Result<Package> package = loadFile(besideProgram("parlow.pack"), Package::read);
  if (!package) throw PlayFailure(package.problem());
  return *package;
}

Player::Player(const Setup& setup)
    : rig_(realPackage(), classesFor(setup), kRootClass,
           setup.storage != nullptr ? *setup.storage : ownStorage_, setup.seed) {
  events_ = rig_.takeEvents();  // a damaged store may rightly complain here
}

void Player::expect(bool condition, const std::string& otherwise) {
  if (!condition) throw PlayFailure(otherwise + " (screen '" + screen() + "', page '" + page() + "')");
}

void Player::did(const std::string& command, std::initializer_list<double> numbers) {
  for (std::string& event : rig_.takeEvents()) {
    // A console line fails at the input that caused it, before that input is reported.
    expect(!event.starts_with("console"), event);
    events_.push_back(std::move(event));
  }
  if (!onInput) return;
  std::ostringstream line;
  line << command;
  for (const double number : numbers) line << ' ' << number;
  onInput(line.str());
}

void Player::pause(std::string_view after) {
  if (onPause) onPause(after);
}

std::vector<Clip*> Player::named(std::string_view name) {
  const std::string_view last = name.substr(name.rfind('.') + 1);
  // The leading dot makes the first part match whole: box.lb8 does not find langbox.lb8.
  const std::string tail = "." + std::string(name);
  std::vector<Clip*> clips;
  root().visit([&](Clip& clip) {
    if (clip.name() == last && ("." + clip.path()).ends_with(tail)) clips.push_back(&clip);
  });
  return clips;
}

Clip* Player::reachable(std::string_view name) {
  for (Clip* clip : named(name)) {
    if (Rig::answersAFinger(*clip) && rig_.reach(*clip)) return clip;
  }
  return nullptr;
}

// Asks for no reach: a clip that lies under another one still counts.
bool Player::sees(std::string_view name) {
  return std::ranges::any_of(
      named(name), [](const Clip* clip) { return clip->shown() && clip->bounds().overlaps(Stage::kBounds); });
}

void Player::wait(double ms) {
  rig_.stage().advance(ms);
  did("wait", {ms});
}

void Player::down(Point at) {
  rig_.stage().pointer().down(Rig::kFinger, at);
  did("down", {at.x, at.y});
}

void Player::move(Point at) {
  rig_.stage().pointer().move(Rig::kFinger, at);
  did("move", {at.x, at.y});
}

void Player::up(Point at) {
  rig_.stage().pointer().up(Rig::kFinger, at);
  did("up", {at.x, at.y});
}

void Player::tapAt(Point at) {
  rig_.tap(at);
  did("tap", {at.x, at.y});
}

void Player::send(Signal signal) {
  rig_.stage().send(signal);
  did(signal == Signal::backKey ? "back" : signal == Signal::activate ? "activate" : "deactivate");
}

void Player::accelerate(Acceleration sample) {
  rig_.stage().accelerate(sample);
  did("accel", {sample.x, sample.y, sample.z});
  wait(100);
}

// Counts what a finger can really reach of the clip: not what others cover, nor the banner's place.
void Player::checkSize(const Clip& clip) {
  constexpr int kProbes = 12;
  const double side = smallestSide(clip);
  const Box box = clip.bounds().intersected(Stage::kBounds);
  // Each of the 144 probes stands for its share of the box on the stage. A box of 100 by 100 with
  // side 80 gives 69.4 a probe and needs 5760, so 83 probes must hit; counting stops at the full
  // 6400.
  const double probeArea = box.width * box.height / (kProbes * kProbes);
  double area = 0;
  for (int i = 0; i < kProbes * kProbes && area < side * side; ++i) {
    const int row = i / kProbes;
    const Point at{box.x + (i % kProbes + 0.5) * box.width / kProbes,
                   box.y + (row + 0.5) * box.height / kProbes};
    if (!kBanner.contains(at) && rig_.reaches(clip, at)) area += probeArea;
  }
  expect(std::min(box.width, box.height) >= side - 0.5 && area >= 0.9 * side * side,
         clip.path() + " is too small for a finger, covered, or in the banner's place");
}

void Player::tapAtOnce(const Clip& clip) {
  const std::optional<Point> at = rig_.reach(clip);
  expect(at.has_value(), "cannot reach " + clip.path());
  // Comes before the tap, which may take the clip away.
  if (checksSizes) checkSize(clip);
  tapAt(*at);
}

void Player::tapAtOnce(std::string_view name) {
  const Clip* clip = reachable(name);
  expect(clip != nullptr, "cannot tap " + std::string(name));
  tapAtOnce(*clip);
}

void Player::tap(std::string_view name) {
  tapAtOnce(name);
  wait(kPaceMs);
  pause(name);
}

void Player::tap(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) tap(name);
}

void Player::drag(const std::vector<Point>& route) {
  constexpr double kStride = 48;
  down(route.front());
  for (size_t leg = 1; leg < route.size(); ++leg) {
    const Point from = route[leg - 1];
    const Point to = route[leg];
    // A leg of 100 units makes ceil(2.08) = 3 moves, the last one exactly on its end. A leg of no
    // length makes none.
    const int strides = static_cast<int>(std::ceil(std::hypot(to.x - from.x, to.y - from.y) / kStride));
    for (int i = 1; i <= strides; ++i) {
      move({std::lerp(from.x, to.x, 1.0 * i / strides), std::lerp(from.y, to.y, 1.0 * i / strides)});
    }
  }
  pause("drag");
  up(route.back());
}

void Player::enterLevel(int number) {
  // One step may lead to the next, as the preloader does to playPage and playPage to the level
  // strip. The level must be unlocked, for a locked tile does not answer and the loop below waits
  // until it does.
  if (screen().empty()) wait(4500);
  if (screen() == "playPage") tap("play_btn");
  if (screen() == "escapepage") tap("nextbtnn");
  const std::string tile = numbered("levl", number);
  while (!canTap(tile)) {
    // nextlevel moves the strip towards the lower levels, whose tiles lie to the left of the
    // middle at 550. Presses are ignored during the slide, hence the wait.
    tapAtOnce(named(tile).at(0)->bounds().x < 550 ? "nextlevel" : "prevlevel");
    wait(1100);
  }
  tap(tile);
}

void Player::select(int item) {
  const Strip& strip = level().strip;
  expect(strip.holds(item), numbered("does not hold item ", item));
  // refid counts from 1 and pages from 0, so the first kShown items are on page 0.
  const int page = (strip.refid(item) - 1) / Strip::kShown;
  while (strip.page() != page) tapAtOnce(strip.page() < page ? strip.layout().next : strip.layout().previous);
  tapAtOnce(strip.icon(item));
  wait(kPaceMs);
  pause(strip.icon(item).name());
}

void Player::use(int item, std::string_view target) {
  select(item);
  tap(target);
}

void Player::closePanel() {
  for (const Target& target : rig_.targets()) {
    // The name is copied, since the tap may drop the clip that owns it, and the search ends there
    // because the tap may change what is in reach.
    if (target.clip->name().starts_with("close")) return tap(std::string(target.clip->name()));
  }
  expect(false, "no panel is open");
}

void Player::back() { tap(std::string(level().backButton().name())); }

void Player::backToRoom() {
  while (level().backButton().visible()) back();
}

void Player::turnTo(std::string_view part, int frame) {
  // A part that no longer answers ends the turning without failure, as when the last dial opens
  // the lock.
  for (int taps = 0; canTap(part) && reachable(part)->frame() != frame; ++taps) {
    expect(taps < 100, std::string(part) + numbered(" never shows frame ", frame));
    tapAtOnce(part);
  }
}

void Player::setDials(const std::string& prefix, const std::vector<int>& frames, int first) {
  // turnTo passes over parts out of reach in silence, so a wrong prefix would go unnoticed without
  // this.
  expect(canTap(numbered(prefix, first)), "cannot tap " + numbered(prefix, first));
  for (const int frame : frames) {
    // 0 leaves a dial as it is: {3, 0, 2} sets the first and the third.
    if (frame != 0) turnTo(numbered(prefix, first), frame);
    ++first;
  }
}

void Player::awaitAnswer(std::string_view entered) {
  pause(entered);
  wait(kPaceMs);
  pause("solved");
}

void Player::turnDials(const std::string& prefix, const std::vector<int>& frames, int first) {
  setDials(prefix, frames, first);
  awaitAnswer("dials");
}

}  // namespace parlow
