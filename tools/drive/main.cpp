// The driver: one command a line in, one line of JSON out. docs/driver.md has the protocol.

#include <iostream>
#include <nlohmann/json.hpp>
#include <span>

#include "game/game.h"
#include "platform/desktop/files.h"
#include "platform/desktop/painter.h"
#include "platform/stage/controls.h"
#include "tools/drive/rig.h"

namespace parlow {
namespace {

using Json = nlohmann::ordered_json;
using Numbers = std::vector<double>;

// In milliseconds: 86,400,000.
constexpr double kLongestWait = 24 * 60 * 60 * 1000;

// Two decimals keep the output short: 12.3456 becomes 12.35.
Json asJson(const Box& box) {
  const auto rounded = [](double value) { return std::round(value * 100) / 100; };
  return {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)};
}

// Turns each line into one reply. answer() starts reply_ as a success, the command's handler adds
// its fields, and fail() replaces the whole reply, dropping any field added before. The handlers
// capture `this`, so a copied driver would still act on the first one.
class Driver {
 public:
  explicit Driver(Rig& rig) : rig_(rig), stage_(rig.stage()) {}

  Json answer(std::string_view line) {
    line = trimmed(line);
    // Without a space find gives npos, and the whole line is the name. An empty line gives an
    // empty name, which is answered as an unknown command.
    const std::string command(line.substr(0, line.find(' ')));
    const std::string_view rest = trimmed(line.substr(command.size()));
    reply_ = {{"ok", true}};
    // The one command that takes text, so it bypasses the reading of numbers, and a file name may
    // contain spaces.
    command == "shot" ? shot(std::string(rest)) : run(command, rest);
    return reply_;
  }

 private:
  struct Command {
    size_t arguments;
    std::function<void(const Numbers&)> run;
  };

  void fail(const std::string& error) { reply_ = {{"ok", false}, {"error", error}}; }

  void run(const std::string& name, std::string_view arguments) {
    const auto command = commands_.find(name);
    if (command == commands_.end()) return fail("unknown command '" + name + "'");
    Numbers numbers;
    for (const std::string_view word : split(arguments, ' ')) {
      // Several spaces in a row leave empty words between them.
      if (word.empty()) continue;
      const std::optional<double> number = parseReal(word);
      if (!number) return fail("'" + std::string(word) + "' is not a number");
      numbers.push_back(*number);
    }
    // The handlers index their numbers unchecked, so the count has to be right before one runs.
    if (numbers.size() != command->second.arguments) {
      return fail(name + " takes " + std::to_string(command->second.arguments) + " numbers");
    }
    command->second.run(numbers);
  }

  void wait(double ms) {
    ms<0 || ms> kLongestWait ? fail("wait takes from 0 ms to a day") : stage_.advance(ms);
  }

  void state() {
    reply_.update({{"screen", rig_.screen()}, {"page", rig_.page()}, {"exited", rig_.exited()}});
  }

  void targets() {
    // ordered_json keeps its members in a vector, so adding another key to reply_ while the list
    // is being filled could leave this reference dangling.
    Json& list = reply_["targets"] = Json::array();
    for (const auto& [clip, at] : rig_.targets()) {
      list.push_back({{"path", clip->path()}, {"x", at.x}, {"y", at.y}, {"box", asJson(clip->bounds())}});
    }
  }

  void tree() {
    Json& list = reply_["nodes"] = Json::array();
    stage_.root().visit([&](Clip& clip) {
      // Only text fields have a text; other clips report an empty one, so that all nodes have the
      // same keys.
      const auto* field = dynamic_cast<const TextField*>(&clip);
      list.push_back({{"path", clip.path()},
                      {"class", clip.className()},
                      {"frame", clip.frame()},
                      {"visible", clip.shown()},
                      {"alpha", clip.alpha()},
                      {"box", asJson(clip.bounds())},
                      {"text", field != nullptr ? field->text() : ""}});
    });
  }

  void shot(const std::string& file) {
    // The stage is painted only when a shot is asked for, so the other commands cost no drawing.
    painter_.paint(stage_);
    if (!painter_.writePng(file)) fail("cannot write '" + file + "'");
  }

  Rig& rig_;
  Stage& stage_;
  // Uses stage_, so it must be declared after it: members are initialised in the order of their
  // declaration.
  Painter painter_{stage_.package(), {1100, 640}};
  Json reply_;
  const std::map<std::string, Command> commands_ = {
      {"wait", {1, [this](auto& n) { wait(n[0]); }}},
      {"tap",
       {2,
        [this](auto& n) {
          rig_.tap({n[0], n[1]});
        }}},
      {"down",
       {2,
        [this](auto& n) {
          // The three commands down, move and up act on the same finger, so a drag can be spread
          // over several lines, with waits in between.
          stage_.pointer().down(Rig::kFinger, {n[0], n[1]});
        }}},
      {"move",
       {2,
        [this](auto& n) {
          stage_.pointer().move(Rig::kFinger, {n[0], n[1]});
        }}},
      {"up",
       {2,
        [this](auto& n) {
          stage_.pointer().up(Rig::kFinger, {n[0], n[1]});
        }}},
      {"accel",
       {3,
        [this](auto& n) {
          stage_.accelerate({n[0], n[1], n[2]});
        }}},
      {"back", {0, [this](auto&) { stage_.send(Signal::backKey); }}},
      {"activate", {0, [this](auto&) { stage_.send(Signal::activate); }}},
      {"deactivate", {0, [this](auto&) { stage_.send(Signal::deactivate); }}},
      {"state", {0, [this](auto&) { state(); }}},
      {"targets", {0, [this](auto&) { targets(); }}},
      {"tree", {0, [this](auto&) { tree(); }}},
      {"events", {0, [this](auto&) { reply_["events"] = rig_.takeEvents(); }}},
  };
};

// Problems go to the error stream, as standard output carries only the JSON replies.
int fail(std::string_view problem) {
  std::cerr << "drive: " << problem << '\n';
  return 1;
}

int run(std::span<char*> arguments) {
  uint64_t seed = 1;
  std::unique_ptr<Storage> storage = std::make_unique<MemoryStorage>();
  std::filesystem::path configFile = besideProgram("parlow.conf");
  // Options come in pairs of name and value, after the program's own name. An option without its
  // value gets an empty one and ends in the usage message.
  for (size_t i = 1; i < arguments.size(); i += 2) {
    const std::string option = arguments[i];
    const std::string value = i + 1 < arguments.size() ? arguments[i + 1] : "";
    // strtoull would also take a sign or leading spaces, so only digits are let through: "-1" is
    // refused.
    if (option == "--seed" && !value.empty() && value.find_first_not_of("0123456789") == std::string::npos) {
      seed = std::strtoull(value.c_str(), nullptr, 10);
    } else if (option == "--save-dir" && !value.empty()) {
      storage = std::make_unique<FolderStorage>(value);
    } else if (option == "--config" && !value.empty()) {
      configFile = value;
    } else {
      return fail("bad option '" + option + "'; usage: drive [--seed N] [--save-dir DIR] [--config FILE]");
    }
  }
  Result<Config> config = loadFile(configFile, Config::parse);
  if (!config) return fail(config.problem());
  Result<Package> package = loadFile(besideProgram("parlow.pack"), Package::read);
  if (!package) return fail(package.problem());

  // The package and the storage are declared before the rig, so they are destroyed after it.
  Rig rig(*package, gameClasses(*config), kRootClass, *storage, seed);
  Driver driver(rig);
  for (std::string line; std::getline(std::cin, line);) {
    // Replacing invalid UTF-8 matters because a reply may quote the input, and dump would
    // otherwise throw and end the session. std::endl flushes each reply, so a program at the other
    // end of a pipe does not wait for it.
    std::cout << driver.answer(line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  return 0;
}

}  // namespace
}  // namespace parlow

int main(int argc, char** argv) {
  try {
    // An exception from a command ends the session with status 1; only failures reported through
    // Driver::fail let it go on.
    return parlow::run({argv, static_cast<size_t>(argc)});
  } catch (const std::exception& error) {
    return parlow::fail(error.what());
  }
}
