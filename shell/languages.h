#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/stage/package.h"
#include "platform/stage/store.h"

namespace parlow {

struct Language {
  std::string_view larr;   // its name in the picker
  std::string_view larr1;  // the label of its flag's frame
  std::string_view table;
};

constexpr int kLanguageCount = 33;

// By language index, from 1.
extern const std::array<Language, kLanguageCount + 1> kLanguages;

// The value of a key ("IDS_TR_PLAY=") in a string table; empty if no line holds the key.
std::string_view lookUp(std::string_view table, std::string_view key);
std::string_view lookUp(const Package& package, int language, std::string_view key);

// The player's choice in the picker.
struct LanguageChoice {
  int strloc = 1;                   // the language index
  std::optional<std::string> loc1;  // the name that the closed picker shows
  std::optional<int> loc2;          // the frame of its flag

  // A stored value of the wrong type or out of range counts as absent.
  static LanguageChoice storedIn(const Store& store);
  // Saves a choice that the player has made.
  void loadcook(Store& store) const;
};

}  // namespace parlow
