/*
 * Reads whole files, finds those beside the running program, and keeps the saves in a folder. A
 * save is replaced through a temporary file and a rename, so a failed write leaves the earlier one
 * in place.
 */
#include "platform/desktop/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace parlow {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

Result<std::string> readFile(const fs::path& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) return Problem{std::strerror(errno)};
  std::string bytes;
  std::error_code unknown;
  // The size only saves reallocations; the loop below reads to the end whatever it says.
  if (const auto size = fs::file_size(path, unknown); !unknown) bytes.reserve(size);
  char block[1 << 16];
  while (const size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
  // fread answers 0 both at the end and on an error, so the two are told apart here.
  if (std::ferror(file.get()) != 0) return Problem{std::strerror(errno)};
  return bytes;
}

fs::path besideProgram(std::string_view name) {
  std::error_code ignored;  // the name alone then stands for a file in the working folder
  return fs::read_symlink("/proc/self/exe", ignored).parent_path() / name;
}

std::optional<std::string> FolderStorage::read(std::string_view name) {
  if (std::error_code ignored; !fs::exists(fileOf(name), ignored)) return std::nullopt;
  Result<std::string> bytes = readFile(fileOf(name));
  // A save that exists but cannot be read comes back empty, which keeps it distinct from one that
  // was never written.
  return bytes ? *bytes : "";
}

bool FolderStorage::write(std::string_view name, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(folder_, error);
  const fs::path temporary = fileOf(name) += ".new" + std::to_string(getpid());
  const File file(std::fopen(temporary.c_str(), "wb"));
  // The order matters: the bytes must be on the disk before the rename puts them under the save's
  // name.
  const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                       std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
                       std::rename(temporary.c_str(), fileOf(name).c_str()) == 0;
  if (!written) {
    fs::remove(temporary, error);
    return false;
  }
  // The rename itself lasts through a power cut only once the folder is synced.
  if (const int folder = open(folder_.c_str(), O_RDONLY | O_DIRECTORY); folder >= 0) {
    fsync(folder);
    close(folder);
  }
  return true;
}

void FolderStorage::setAside(std::string_view name) {
  std::error_code error;
  fs::path aside;
  // Takes the first free number: with .damaged1 present, the file becomes .damaged2.
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = fileOf(name) += ".damaged" + std::to_string(number);
  }
  fs::rename(fileOf(name), aside, error);
}

}  // namespace parlow
