/*
 * Runs the game on the desktop with SDL: open() checks for a display and creates the window, and
 * run() repeats one turn until running_ is cleared. A turn shows the picture, sleeps until an
 * event or the stage's next wake, advances the stage by the time that has passed and only then
 * hands on the input. The sleep, the advance and the sensor's samples are all measured from
 * clock_. Mouse and finger positions are turned into the stage's own coordinates before the
 * pointer gets them.
 */
#include "platform/desktop/window.h"

#include <iostream>

namespace parlow {
namespace {

constexpr int kDisplayFrameMs = 16;
constexpr int kSampleMs = 100;

std::filesystem::path dataFolder() {
  const Owned<char, SDL_free> path(SDL_GetPrefPath("", "Parlow"));
  return path ? path.get() : ".";
}

SDL_Sensor* openAccelerometer() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(i);
  }
  SDL_QuitSubSystem(SDL_INIT_SENSOR);  // while it runs, SDL polls instead of sleeping
  return nullptr;
}

// Without a display SDL falls back on drivers that show nothing.
bool hasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy";
}

}  // namespace

Result<std::unique_ptr<Window>> Window::open(const Package& package, bool windowed) {
  // Fingers have events of their own in handle(), so a touch must not arrive a second time as a
  // mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !hasDisplay())
    return Problem{"there is no display to open a window on"};
  // X11 takes plain pixels; loading a graphics driver for them costs more memory than the whole game.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(Stage::kBounds.width),
                 static_cast<int>(Stage::kBounds.height)};
  if (!windowed) SDL_GetDisplayBounds(0, &place);
  SDL_Window* window = SDL_CreateWindow(
      "Parlow", place.x, place.y, place.w, place.h,
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (windowed ? 0 : SDL_WINDOW_BORDERLESS));
  if (window == nullptr) return Problem{std::string("cannot open a window: ") + SDL_GetError()};
  return std::unique_ptr<Window>(new Window(package, windowed, window));
}

Window::Window(const Package& package, bool windowed, SDL_Window* window)
    : package_(package),
      windowed_(windowed),
      window_(window),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)),
      accelerometer_(openAccelerometer()),
      storage_(dataFolder()),
      speaker_(package) {}

void Window::openLink(std::string_view address) {
  if (SDL_OpenURL(std::string(address).c_str()) != 0) console(SDL_GetError());
}

void Window::takeOverScreen() {
  SDL_DisableScreenSaver();
  wantsFullScreen_ = !windowed_;
}

void Window::console(std::string_view line) { std::cerr << "parlow: " << line << '\n'; }

void Window::run(Stage& stage) {
  clock_ = SDL_GetTicks64();
  while (running_) {
    present(stage);
    // SDL waits for the window manager here, so the first picture goes out before.
    if (std::exchange(wantsFullScreen_, false))
      SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_Event event;
    bool pending = SDL_WaitEventTimeout(&event, msToSleep(stage)) != 0;
    const Uint64 now = SDL_GetTicks64();
    // Time moves before the input is handled, so that events meet the stage as it is now. With
    // clock_ at 1000 and now at 1016 the stage gains 16 ms, and clock_ becomes 1016.
    stage.advance(static_cast<double>(now - std::exchange(clock_, now)));
    for (; pending; pending = SDL_PollEvent(&event) != 0) handle(event, stage);
    sampleSensor(stage);
    stage.advance(0);  // what the input put off by no time belongs in the same picture
  }
}

// -1 is until the next event.
int Window::msToSleep(const Stage& stage) const {
  std::optional<double> wake = stage.nextWake();
  // A wake of 0 is taken as the next display frame; a sleep of 0 ms would keep the loop spinning.
  if (wake == 0) wake = kDisplayFrameMs;
  if (accelerometer_ && stage.listensTo(Signal::acceleration))
    wake = std::min<double>(wake.value_or(kSampleMs), kSampleMs);
  if (!wake) return -1;
  // Time spent since clock_, such as on painting, comes off the sleep: 16 ms less 5 leaves 11.
  // Rounding up avoids waking just before the moment, and the floor of 0 keeps an overdue wake
  // from becoming negative, which would mean waiting without end.
  return std::max(static_cast<int>(std::ceil(*wake)) - static_cast<int>(SDL_GetTicks64() - clock_), 0);
}

void Window::sampleSensor(Stage& stage) {
  float axes[3];
  if (!accelerometer_ || clock_ - lastSample_ < kSampleMs ||
      SDL_SensorGetData(accelerometer_.get(), axes, 3) != 0)
    return;
  // Only a successful read gets here, so after a failed one the next turn tries again. SDL
  // measures in metres per second squared, and the division turns 9.80665 into 1.
  lastSample_ = clock_;
  stage.accelerate(
      {axes[0] / SDL_STANDARD_GRAVITY, axes[1] / SDL_STANDARD_GRAVITY, axes[2] / SDL_STANDARD_GRAVITY});
}

Point Window::onStage(int x, int y) const {
  int width = 1;
  int height = 1;
  // Mouse positions come in window units, which differ from pixels on a high-density display, so
  // the window's size is the right divisor. In a window 800 wide, x = 400 becomes half of the
  // stage's width.
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {x * Stage::kBounds.width / width, y * Stage::kBounds.height / height};
}

void Window::handle(const SDL_Event& event, Stage& stage) {
  Pointer& pointer = stage.pointer();
  // SDL gives these as fractions of the window from 0 to 1, so no window size is needed.
  const auto finger = [&] {
    return Point{event.tfinger.x * Stage::kBounds.width, event.tfinger.y * Stage::kBounds.height};
  };
  switch (event.type) {
    case SDL_QUIT: return exit();
    case SDL_WINDOWEVENT: return handleWindowEvent(event.window, stage);
    case SDL_FINGERDOWN: return pointer.down(event.tfinger.fingerId, finger());
    case SDL_FINGERMOTION: return pointer.move(event.tfinger.fingerId, finger());
    case SDL_FINGERUP: return pointer.up(event.tfinger.fingerId, finger());
    case SDL_MOUSEMOTION: return pointer.move(Pointer::kMouse, onStage(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        pointer.down(Pointer::kMouse, onStage(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        pointer.up(Pointer::kMouse, onStage(event.button.x, event.button.y));
      return;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
        stage.send(Signal::backKey);
      return;
    default: return;
  }
}

void Window::handleWindowEvent(const SDL_WindowEvent& event, Stage& stage) {
  if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) exposed_ = true;
  // exchange() answers with the old value, so only a real change sends a signal. As active_ starts
  // true, the first focus after opening sends none.
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED && !std::exchange(active_, true))
    stage.send(Signal::activate);
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST && std::exchange(active_, false)) {
    // The release of the button may now go to another window, so the press is given up here.
    stage.pointer().cancel(Pointer::kMouse);
    stage.send(Signal::deactivate);
  }
}

void Window::present(Stage& stage) {
  SDL_Cursor* cursor = stage.pointer().showsHand() ? hand_.get() : SDL_GetDefaultCursor();
  if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
  if (!stage.takeChanged() && !exposed_) return;
  SDL_Surface* target = SDL_GetWindowSurface(window_.get());
  if (target == nullptr) return;
  const ScreenSize size{target->w, target->h};
  if (!painter_ || painter_->size() != size) painter_.emplace(package_, size);

  Box area = painter_->paint(stage);
  // An exposed window needs all its pixels back, even where the painter redrew nothing.
  if (std::exchange(exposed_, false)) area = size.box();
  if (!area.empty()) {
    // This wraps the painter's pixels without copying them, so it must not outlive the painter's
    // image.
    const Owned<SDL_Surface, SDL_FreeSurface> image(SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(painter_->image()), size.width, size.height, 32,
        cairo_image_surface_get_stride(painter_->image()), SDL_PIXELFORMAT_XRGB8888));
    SDL_Rect rect{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                  static_cast<int>(area.height)};
    SDL_BlitSurface(image.get(), &rect, target, &rect);
    SDL_UpdateWindowSurfaceRects(window_.get(), &rect, 1);
  }
  // Comes after the update, so that the new picture is on its way before work on later ones is
  // queued.
  if (!area.empty()) painter_->drawAhead(stage);
}

}  // namespace parlow
