#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace parlow {

class Clip;

// Classes by name, for the assets' data-class and for Stage::make.
class Registry {
 public:
  using Factory = std::function<std::shared_ptr<Clip>()>;

  struct Entry {
    Factory make;
    std::string symbol;  // what Stage::make dresses it in
  };

  void add(const std::string& name, Factory make, std::string symbol = "") {
    entries_[name] = {std::move(make), std::move(symbol)};
  }

  template <class T>
  void add(const std::string& name, std::string symbol = "") {
    add(
        name, [] { return std::make_shared<T>(); }, std::move(symbol));
  }

  const Entry* find(std::string_view name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace parlow
