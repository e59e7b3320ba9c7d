#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/desktop/files.h"
#include "platform/desktop/painter.h"
#include "platform/desktop/speaker.h"

namespace parlow {

// The desktop host: one SDL window and its event loop.
class Window : public Host {
 public:
  // With `windowed` the window stays a resizable one when the game asks for the whole screen.
  static Result<std::unique_ptr<Window>> open(const Package& package, bool windowed);

  // Until the game exits or the window is closed.
  void run(Stage& stage);

  Storage& storage() override { return storage_; }
  void playSound(std::string_view name, bool looped) override { speaker_.play(name, looped); }
  void stopSounds() override { speaker_.stop(); }
  void openLink(std::string_view address) override;
  void takeOverScreen() override;
  void exit() override { running_ = false; }
  void console(std::string_view line) override;

 private:
  Window(const Package& package, bool windowed, SDL_Window* window);

  void handle(const SDL_Event& event, Stage& stage);
  void handleWindowEvent(const SDL_WindowEvent& event, Stage& stage);
  Point onStage(int x, int y) const;
  void present(Stage& stage);
  void sampleSensor(Stage& stage);
  int msToSleep(const Stage& stage) const;

  const Package& package_;
  const bool windowed_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Cursor, SDL_FreeCursor> hand_;
  Owned<SDL_Sensor, SDL_SensorClose> accelerometer_;
  FolderStorage storage_;
  Speaker speaker_;
  std::optional<Painter> painter_;
  bool wantsFullScreen_ = false;
  bool running_ = true;
  bool active_ = true;
  bool exposed_ = true;  // the window has lost its pixels
  Uint64 clock_ = 0;     // SDL's time, as far as the stage has been advanced
  Uint64 lastSample_ = 0;
};

}  // namespace parlow
