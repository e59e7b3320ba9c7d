#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/stage/clip.h"
#include "platform/stage/host.h"
#include "platform/stage/pointer.h"
#include "platform/stage/random.h"
#include "platform/stage/schedule.h"

namespace parlow {

// The display tree with its clock and its input. It makes no system call: a run replays exactly from its
// seed, its input and the times at which that came.
class Stage {
 public:
  static constexpr Box kBounds{0, 0, 1100, 640};
  static constexpr double kFramesPerSecond = 30;

  // The package and the host must outlive the stage.
  Stage(const Package& package, Registry classes, Host& host, uint64_t seed);
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // ---- For the host

  // Makes the root, by its class name, and runs its first frame.
  void start(std::string_view rootClass);
  void advance(double ms);
  // In how many milliseconds advance() has work: 0 while something glides, nothing on a still stage.
  std::optional<double> nextWake() const;
  // Whether the picture has changed since the last call.
  bool takeChanged() { return std::exchange(changed_, false); }

  Pointer& pointer() { return pointer_; }
  // The back key, activation or deactivation.
  void send(Signal signal);
  // Hosts send about ten samples a second.
  void accelerate(Acceleration sample);
  void setLoadProgress(double fraction) { loadProgress_ = fraction; }
  bool listensTo(Signal signal) const;

  // ---- For the game

  Clip& root() const { return *root_; }
  Host& host() const { return host_; }
  const Package& package() const { return package_; }
  Random& random() { return random_; }
  const Schedule& schedule() const { return schedule_; }
  double loadProgress() const { return loadProgress_; }
  void console(std::string_view line) const { host_.console(line); }
  // Opens http and https addresses only.
  void openLink(std::string_view address) const;

  // A new clip of a registered class, or of a plain symbol, for Clip::add. Null if the name is unknown.
  std::shared_ptr<Clip> make(std::string_view name);

 private:
  friend class Clip;
  friend class Pointer;

  // One input event, delay or frame. Clips dropped during it are freed when it ends.
  class Turn {
   public:
    explicit Turn(Stage& stage) : stage_(stage) {}
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    ~Turn() { stage_.endTurn(); }

   private:
    Stage& stage_;
  };

  struct Listener {
    std::shared_ptr<Clip> owner;
    Signal signal;
    std::string key;
    Handler handler;
    bool ended = false;
  };

  std::shared_ptr<Clip> place(const Placement& placement, Clip& parent);
  std::shared_ptr<Clip> instantiate(const std::string& className, Clip& parent);
  TextField& missing(const Clip& parent, std::string_view path);
  void keepUntilTurnEnds(std::shared_ptr<Clip> clip) { dropped_.push_back(std::move(clip)); }
  void endTurn();
  void notify(Signal signal, const Event& event);
  void animate(Clip& clip);
  std::optional<double> nextFrameTime() const;
  void runFrame();

  const Package& package_;
  Registry classes_;
  Host& host_;
  Random random_;
  Schedule schedule_;
  Pointer pointer_{*this};
  std::shared_ptr<Clip> root_;
  std::vector<std::shared_ptr<Listener>> listeners_;
  std::vector<std::shared_ptr<Clip>> playing_;
  std::vector<std::shared_ptr<Clip>> dropped_;
  long long framesRun_ = 0;  // the number of the last frame, counted from the start of the clock
  double loadProgress_ = 1;
  bool changed_ = true;
};

// Whether the address is one that Stage::openLink opens.
bool isWebAddress(std::string_view address);

}  // namespace parlow
