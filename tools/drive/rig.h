#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/stage/stage.h"

namespace parlow {

class MemoryStorage : public Storage {
 public:
  std::optional<std::string> read(std::string_view name) override;
  bool write(std::string_view name, std::string_view bytes) override;
  void setAside(std::string_view name) override;

  std::map<std::string, std::string, std::less<>> files;
};

// A child that a finger can reach, and a point at which it does.
struct Target {
  Clip* clip;
  Point at;
};

// A stage on a virtual clock, under a host that only notes what it is asked to do.
class Rig : private Host, private AdClient, private Storage {
 public:
  static constexpr Pointer::Id kFinger = 0;

  // The package and the storage must outlive the rig.
  Rig(const Package& package, Registry classes, std::string_view rootClass, Storage& storage, uint64_t seed);

  Stage& stage() { return stage_; }
  void tap(Point at);

  std::string screen() const { return std::string(stage_.root().label()); }
  Clip* level() const { return stage_.root().find("cont_mc1.bgClip"); }
  std::string page() const { return level() != nullptr ? std::string(level()->label()) : ""; }
  bool exited() const { return exited_; }
  // What the game has asked of the host since the last call.
  std::vector<std::string> takeEvents() { return std::exchange(events_, {}); }

  // Whether it has a press, click or pointer-over handler.
  static bool answersAFinger(const Clip& clip);
  // Every such child that a finger can reach now.
  std::vector<Target> targets();
  // Whether a tap at the point is meant for the clip, and not for a handler further inside it.
  bool reaches(const Clip& clip, Point at);
  // Such a point, as near its middle as may be.
  std::optional<Point> reach(const Clip& clip);

 private:
  Storage& storage() override { return *this; }
  AdClient& ads(AdClient& standIn) override;
  void playSound(std::string_view name, bool /*looped*/) override { note("sound ", name); }
  void stopSounds() override { note("stop sounds"); }
  void openLink(std::string_view address) override { note("link ", address); }
  void takeOverScreen() override {}
  void exit() override;
  void console(std::string_view line) override { note("console ", line); }

  void showBanner(std::string_view unit) override;
  bool ready(Format format) override { return ads_->ready(format); }
  void load(Format format, std::string_view unit) override;
  void show(Format format) override;

  std::optional<std::string> read(std::string_view name) override { return storage_.read(name); }
  bool write(std::string_view name, std::string_view bytes) override;
  void setAside(std::string_view name) override { storage_.setAside(name); }

  bool liesUnderABlocker(const Clip& clip, const Box& box);
  void note(std::string_view what, std::string_view detail = "") { events_.emplace_back(what) += detail; }

  Storage& storage_;
  AdClient* ads_ = nullptr;
  std::vector<std::string> events_;
  bool exited_ = false;
  Stage stage_;
};

}  // namespace parlow
