#pragma once

#include <filesystem>

#include "platform/stage/host.h"
#include "platform/stage/result.h"

namespace parlow {

Result<std::string> readFile(const std::filesystem::path& path);

// Reads a file and hands it to a parser that answers a Result. A problem names the file.
template <class Parser>
auto loadFile(const std::filesystem::path& path, Parser parse) -> decltype(parse(std::string_view())) {
  Result<std::string> bytes = readFile(path);
  if (!bytes) return Problem{path.string() + ": " + bytes.problem()};
  auto parsed = parse(*bytes);
  if (!parsed) return Problem{path.string() + ": " + parsed.problem()};
  return parsed;
}

// The package and the default configuration stand next to the programs.
std::filesystem::path besideProgram(std::string_view name);

// Each name is a file "<name>.save" in one folder, which is made when it is first needed.
class FolderStorage : public Storage {
 public:
  explicit FolderStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::optional<std::string> read(std::string_view name) override;
  bool write(std::string_view name, std::string_view bytes) override;
  void setAside(std::string_view name) override;

 private:
  std::filesystem::path fileOf(std::string_view name) const {
    return folder_ / (std::string(name) + ".save");
  }

  std::filesystem::path folder_;
};

}  // namespace parlow
