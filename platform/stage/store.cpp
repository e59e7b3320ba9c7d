/*
 * Keeps a record of typed values in memory and turns it to and from the text that the host's
 * storage holds. The constructor reads and decodes that text once; from then on the values live in
 * the record until flush() encodes all of it again. The type word that spelled() puts before a
 * value is what parseValue() chooses the type by, so the two must change together.
 */
#include "platform/stage/store.h"

#include <algorithm>
#include <cstdio>

#include "platform/stage/text.h"

namespace parlow {
namespace {

constexpr std::string_view kHead = "parlow-store 1\n";
constexpr std::string_view kTail = "end\n";

std::string spelled(int value) { return "int " + std::to_string(value); }

std::string spelled(double value) {
  char digits[32];
  // Seventeen significant digits bring a finite double back exactly: 0.1 is written as
  // 0.10000000000000001.
  std::snprintf(digits, sizeof digits, "%.17g", value);
  return std::string("real ") + digits;
}

std::string spelled(std::string text) {
  // A line break inside a value would cut its line in two, so "a\nb" comes back as "a b".
  std::replace(text.begin(), text.end(), '\n', ' ');
  return "text " + text;
}

std::optional<Store::Value> parseValue(std::string_view typed) {
  if (typed.starts_with("int ")) return parseInt(typed.substr(4));
  if (typed.starts_with("real ")) return parseReal(typed.substr(5));
  if (typed.starts_with("text ")) return std::string(typed.substr(5));
  return std::nullopt;
}

}  // namespace

Store::Store(Host& host, std::string name) : host_(host), name_(std::move(name)) {
  const std::optional<std::string> bytes = host_.storage().read(name_);
  if (!bytes) return;
  if (std::optional<Record> record = decode(*bytes)) {
    record_ = std::move(*record);
  } else {
    host_.console("the store '" + name_ + "' cannot be read and was set aside");
    host_.storage().setAside(name_);
  }
}

void Store::flush() {
  if (!host_.storage().write(name_, encode(record_)))
    host_.console("the store '" + name_ + "' could not be written");
}

std::string Store::encode(const Record& record) {
  std::string bytes(kHead);
  for (const auto& [key, value] : record) {
    // decode() ends the key at the first blank, so a key must hold neither a blank nor a line
    // break. The text itself may hold blanks.
    bytes += key + ' ' + std::visit([](const auto& typed) { return spelled(typed); }, value) + '\n';
  }
  return bytes += kTail;
}

std::optional<Store::Record> Store::decode(std::string_view bytes) {
  // The line break before the last line may be the one that ends the first, so an empty record,
  // "parlow-store 1\nend\n", still counts as whole.
  if (!bytes.starts_with(kHead) || !bytes.ends_with("\n" + std::string(kTail))) return std::nullopt;
  Record record;
  // What lies between ends in a line break, so the last piece is empty; it has no blank and is
  // passed over.
  for (const std::string_view line :
       split(bytes.substr(kHead.size(), bytes.size() - kHead.size() - kTail.size()), '\n')) {
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos) continue;
    // A value that does not parse costs only its own key.
    if (std::optional<Value> value = parseValue(line.substr(blank + 1))) {
      record[std::string(line.substr(0, blank))] = std::move(*value);
    }
  }
  return record;
}

}  // namespace parlow
