#pragma once

#include <stdexcept>

#include "engine/paged_level.h"
#include "platform/stage/controls.h"
#include "tools/drive/rig.h"

namespace parlow {

// The package that the build made.
const Package& realPackage();

// Why a play cannot go on.
struct PlayFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Plays the real game as a finger does. It may look at the display tree, but changes it only by input.
// A tap that cannot reach its target, and any line on the development console, is a PlayFailure.
class Player {
 public:
  struct Setup {
    uint64_t seed = 1;
    Config config;
    Storage* storage = nullptr;              // else one of its own
    std::function<void(Registry&)> classes;  // changes the game's classes
  };

  // What a child takes between two taps. Every panel has slid by then.
  static constexpr double kPaceMs = 520;

  Player() : Player(Setup{}) {}
  explicit Player(const Setup& setup);

  // ---- Looking

  Rig& rig() { return rig_; }
  Clip& root() { return rig_.stage().root(); }
  template <class Level = PagedLevel>
  Level& level() {
    auto* found = dynamic_cast<Level*>(rig_.level());
    if (found == nullptr) throw PlayFailure("no level is being played");
    return *found;
  }
  std::string screen() const { return rig_.screen(); }
  std::string page() const { return rig_.page(); }
  // `name` is the end of a path: "hit3", "box.zs44". Of several such clips, one that a finger can reach.
  Clip* reachable(std::string_view name);
  bool canTap(std::string_view name) { return reachable(name) != nullptr; }
  // Whether a clip of that name is shown on the screen, in reach or not.
  bool sees(std::string_view name);
  bool holds(int item) { return level().strip.holds(item); }
  // What the game has asked of its host since the last call.
  std::vector<std::string> takeEvents() { return std::exchange(events_, {}); }

  void expect(bool condition, const std::string& otherwise);
  void expectPage(const std::string& label) { expect(page() == label, "expected the page " + label); }

  // ---- Input

  void wait(double ms);
  void down(Point at);
  void move(Point at);
  void up(Point at);
  void tapAt(Point at);
  void send(Signal signal);
  // One sample, and the tenth of a second until the next.
  void accelerate(Acceleration sample);

  // Taps, checks that the target is large enough for a child's finger, and takes a child's time.
  void tap(std::string_view name);
  void tap(std::initializer_list<std::string_view> names);
  // The same, but no time passes.
  void tapAtOnce(std::string_view name);
  void tapAtOnce(const Clip& clip);
  // A drag along straight lines through the points.
  void drag(const std::vector<Point>& route);

  // ---- Habits

  // From wherever the shell stands, by its buttons.
  void enterLevel(int number);
  // Pages the strip to the item and taps its icon.
  void select(int item);
  void use(int item, std::string_view target);
  // Taps the close button of the open panel.
  void closePanel();
  void back();
  void backToRoom();
  // Taps the part until it shows the frame, or takes no more taps.
  void turnTo(std::string_view part, int frame);
  // The same for prefix + first, prefix + first + 1, ...; a frame of 0 skips its part. No time passes.
  void setDials(const std::string& prefix, const std::vector<int>& frames, int first = 1);
  // A child's time after the last tap of an answer (`entered` names the moment before), for it to take effect.
  void awaitAnswer(std::string_view entered);
  // setDials, and awaitAnswer.
  void turnDials(const std::string& prefix, const std::vector<int>& frames, int first = 1);

  // ---- For the tools

  // Tells of each moment worth a picture.
  void pause(std::string_view after);
  std::function<void(std::string_view after)> onPause;
  // Tells of each input, as a command of the driver.
  std::function<void(const std::string& command)> onInput;
  bool checksSizes = true;

 private:
  std::vector<Clip*> named(std::string_view name);
  void did(const std::string& command, std::initializer_list<double> numbers = {});
  void checkSize(const Clip& clip);

  MemoryStorage ownStorage_;
  Rig rig_;
  std::vector<std::string> events_;
};

}  // namespace parlow
