// The WebAssembly side of the browser host. site/host.js calls the web_ functions, and is called back as
// Module.host. A text that is answered stays valid until the next call.

#include <emscripten.h>

#include <cstdlib>

#include "game/game.h"
#include "platform/stage/instalments.h"
#include "platform/stage/samples.h"
#include "platform/web/scene_json.h"

// clang-format off
EM_JS(int, call_host, (const char* method, const char* first, const char* second), {
  return Module.host[UTF8ToString(method)](UTF8ToString(first), UTF8ToString(second)) ? 1 : 0;
});

EM_JS(char*, read_stored, (const char* name), {
  const text = Module.host.read(UTF8ToString(name));
  if (text === null) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});

EM_JS(void, add_sound, (const char* name, const int16_t* samples, int count, int rate), {
  Module.host.addSound(UTF8ToString(name), HEAP16.subarray(samples / 2, samples / 2 + count), rate);
});
// clang-format on

namespace parlow {
namespace {

class Browser : public Host, private Storage {
 public:
  explicit Browser(Package first) : package(std::move(first)) {}

  Package package;
  std::optional<Stage> stage;
  Scene scene;  // as last handed out
  ScreenSize screen;

 private:
  static bool call(const char* method, std::string_view first = "", std::string_view second = "") {
    return call_host(method, std::string(first).c_str(), std::string(second).c_str()) != 0;
  }

  Storage& storage() override { return *this; }
  void stopSounds() override { call("stopSounds"); }
  void openLink(std::string_view address) override { call("openLink", address); }
  void takeOverScreen() override { call("takeOverScreen"); }
  void exit() override { call("exit"); }
  void console(std::string_view line) override { call("console", line); }

  void playSound(std::string_view name, bool looped) override {
    if (!call("hasSound", name)) {
      const std::vector<int16_t> samples = unpackSound(package, name);
      add_sound(std::string(name).c_str(), samples.data(), static_cast<int>(samples.size()), kSampleRate);
    }
    call(looped ? "loopSound" : "playSound", name);
  }

  std::optional<std::string> read(std::string_view name) override {
    const std::unique_ptr<char, decltype(&std::free)> text(read_stored(std::string(name).c_str()), std::free);
    return text ? std::optional<std::string>(text.get()) : std::nullopt;
  }
  bool write(std::string_view name, std::string_view bytes) override { return call("write", name, bytes); }
  void setAside(std::string_view name) override { call("setAside", name); }
};

std::optional<Browser> browser;

// The last per cent waits until the rest has proved whole.
constexpr double kUntilWhole = 0.99;

const char* answer(std::string text) {
  static std::string kept;
  kept = std::move(text);
  return kept.c_str();
}

}  // namespace

extern "C" {

// Answers what is wrong, or the empty text. `progress` is the share of the site's start already received.
EMSCRIPTEN_KEEPALIVE const char* web_start(const char* first, size_t size, const char* configuration,
                                           unsigned seed, double progress) {
  Result<Package> package = Package::read({first, size});
  if (!package) return answer("first.pack: " + package.problem());
  Result<Config> config = Config::parse(configuration);
  if (!config) return answer("parlow.conf: " + config.problem());
  browser.emplace(std::move(*package));
  browser->stage.emplace(browser->package, gameClasses(*config), *browser, seed);
  browser->stage->setLoadProgress(std::min(progress, kUntilWhole));
  browser->stage->start(kRootClass);
  return answer("");
}

// The share of the site's start received: the code, both instalments, the type and the workers.
EMSCRIPTEN_KEEPALIVE void web_progress(double fraction) {
  browser->stage->setLoadProgress(std::min(fraction, kUntilWhole));
}

EMSCRIPTEN_KEEPALIVE const char* web_complete(const char* rest, size_t size) {
  if (!Instalments::complete(browser->package, {rest, size}))
    return answer("rest.pack: the package is damaged");
  browser->stage->setLoadProgress(1);
  return answer("");
}

EMSCRIPTEN_KEEPALIVE void web_advance(double ms) { browser->stage->advance(ms); }
EMSCRIPTEN_KEEPALIVE double web_next_wake() { return browser->stage->nextWake().value_or(-1); }

EMSCRIPTEN_KEEPALIVE void web_down(int id, double x, double y) { browser->stage->pointer().down(id, {x, y}); }
EMSCRIPTEN_KEEPALIVE void web_move(int id, double x, double y) { browser->stage->pointer().move(id, {x, y}); }
EMSCRIPTEN_KEEPALIVE void web_up(int id, double x, double y) { browser->stage->pointer().up(id, {x, y}); }
EMSCRIPTEN_KEEPALIVE void web_cancel(int id) { browser->stage->pointer().cancel(id); }
EMSCRIPTEN_KEEPALIVE bool web_shows_hand() { return browser->stage->pointer().showsHand(); }

EMSCRIPTEN_KEEPALIVE void web_back() { browser->stage->send(Signal::backKey); }
EMSCRIPTEN_KEEPALIVE void web_set_active(bool active) {
  browser->stage->send(active ? Signal::activate : Signal::deactivate);
}
EMSCRIPTEN_KEEPALIVE bool web_wants_motion() { return browser->stage->listensTo(Signal::acceleration); }
EMSCRIPTEN_KEEPALIVE void web_accelerate(double x, double y, double z) {
  browser->stage->accelerate({x, y, z});
}

// The scene as JSON, or the empty text if the last one still holds.
EMSCRIPTEN_KEEPALIVE const char* web_scene(int width, int height) {
  const ScreenSize screen{width, height};
  const bool resized = std::exchange(browser->screen, screen) != screen;
  if (!browser->stage->takeChanged() && !resized) return answer("");
  const Scene before = std::exchange(browser->scene, compose(*browser->stage, screen));
  const Box changed = resized ? screen.box() : damage(before, browser->scene);
  return answer(changed.empty() ? "" : toJson(browser->scene, changed));
}

// The per cent that the preloader's train shows, or 100 once the preloader has gone. The preloader stands on
// the root's first two frames, and its train `_mc` shows the per cent as its frame.
EMSCRIPTEN_KEEPALIVE int web_shown_progress() {
  const Clip& root = browser->stage->root();
  const Clip* train = root.frame() <= 2 ? root.find("_mc") : nullptr;
  return train != nullptr ? train->frame() : 100;
}

EMSCRIPTEN_KEEPALIVE const char* web_rasters_ahead() {
  return answer(toJson(rastersAhead(*browser->stage, browser->screen)));
}

EMSCRIPTEN_KEEPALIVE const char* web_svg(int picture, double x, double y, double viewWidth, double viewHeight,
                                         int width, int height) {
  return answer(browser->package.svg(picture, {x, y, viewWidth, viewHeight}, width, height));
}

}  // extern "C"

}  // namespace parlow
