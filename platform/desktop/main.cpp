/*
 * Starts the desktop program: it reads the options, loads configuration and package, opens the
 * window and runs the stage in it. The first step to fail ends the run with a message on the error
 * stream and status 1.
 */
#include <iostream>
#include <random>
#include <span>

#include "game/game.h"
#include "platform/desktop/window.h"

namespace parlow {
namespace {

constexpr std::string_view kHelp = R"(usage: parlow [--windowed] [--config FILE]

  --windowed     play in a resizable window, not on the whole screen
  --config FILE  take ad identifiers and addresses from FILE, not from parlow.conf
  --help         show this text

Escape is the back key.
)";

int fail(std::string_view problem) {
  std::cerr << "parlow: " << problem << '\n';
  return 1;
}

int run(std::span<char*> arguments) {
  bool windowed = false;
  std::filesystem::path configFile = besideProgram("parlow.conf");
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string option = arguments[i];
    if (option == "--help") {
      std::cout << kHelp;
      return 0;
    }
    if (option == "--windowed") {
      windowed = true;
    } else if (option == "--config") {
      // Steps on to the option's value, so the loop does not take the file name for an option.
      if (++i == arguments.size()) return fail("--config needs a file");
      configFile = arguments[i];
    } else {
      return fail("unknown option '" + option + "' (try --help)");
    }
  }

  Result<Config> config = loadFile(configFile, Config::parse);
  if (!config) return fail(config.problem());
  Result<Package> package = loadFile(besideProgram("parlow.pack"), Package::read);
  if (!package) return fail(package.problem());
  Result<std::unique_ptr<Window>> window = Window::open(*package, windowed);
  if (!window) return fail(window.problem());

  // Declared last, the stage is destroyed before the window and the package it was given.
  Stage stage(*package, gameClasses(*config), **window, std::random_device()());
  stage.start(kRootClass);
  (*window)->run(stage);
  return 0;
}

}  // namespace
}  // namespace parlow

int main(int argc, char** argv) {
  // run has returned by now, so its window and stage are gone before SDL shuts down.
  const int status = parlow::run({argv, static_cast<size_t>(argc)});
  SDL_Quit();
  return status;
}
