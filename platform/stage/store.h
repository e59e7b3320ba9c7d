#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/stage/host.h"

namespace parlow {

// Typed values by key that last from run to run. Nothing is written until flush().
class Store {
 public:
  using Value = std::variant<int, double, std::string>;
  using Record = std::map<std::string, Value, std::less<>>;

  // A record that cannot be read is set aside, and the store starts empty.
  Store(Host& host, std::string name);

  // Nothing if the key is absent or holds another type.
  template <class T>
  std::optional<T> get(std::string_view key) const {
    const auto found = record_.find(key);
    const T* value = found == record_.end() ? nullptr : std::get_if<T>(&found->second);
    return value != nullptr ? std::optional(*value) : std::nullopt;
  }
  void set(const std::string& key, Value value) { record_[key] = std::move(value); }
  void flush();

  // The record as text: a first and a last line that show it is whole, and "key type value" lines between.
  static std::string encode(const Record& record);
  static std::optional<Record> decode(std::string_view bytes);

 private:
  Host& host_;
  std::string name_;
  Record record_;
};

}  // namespace parlow
