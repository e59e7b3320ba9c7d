#pragma once

// The whole porting boundary. A host implements Host, gives the Stage its input and the passing of time,
// and draws the Scene (scene.h) whenever the stage has changed.

#include <optional>
#include <string>
#include <string_view>

namespace parlow {

// Files that outlast the run, by name.
class Storage {
 public:
  virtual ~Storage() = default;

  // Nothing if there is no such file. One that is there but cannot be read counts as empty, so as damaged.
  virtual std::optional<std::string> read(std::string_view name) = 0;
  // All or nothing: after a failure or a kill at any moment the file holds the old bytes or the new.
  virtual bool write(std::string_view name, std::string_view bytes) = 0;
  // Moves a damaged file out of the way, so that the next write does not destroy it.
  virtual void setAside(std::string_view name) = 0;
};

class AdClient {
 public:
  enum Format { interstitial, rewardedVideo };

  virtual ~AdClient() = default;

  // 728 x 90, at the bottom centre.
  virtual void showBanner(std::string_view unit) = 0;
  virtual bool ready(Format format) = 0;
  virtual void load(Format format, std::string_view unit) = 0;
  virtual void show(Format format) = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  virtual Storage& storage() = 0;
  // A host with an ad network answers with its own client.
  virtual AdClient& ads(AdClient& standIn) { return standIn; }

  // `name` is a sound of the package (samples.h).
  virtual void playSound(std::string_view name, bool looped) = 0;
  virtual void stopSounds() = 0;

  // Only ever called with an http or https address (Stage::openLink).
  virtual void openLink(std::string_view address) = 0;

  // Full screen, the stage stretched to fit it exactly, and the screen kept awake.
  virtual void takeOverScreen() = 0;
  virtual void exit() = 0;

  // A line for the development console; the player never sees it.
  virtual void console(std::string_view line) = 0;
};

}  // namespace parlow
