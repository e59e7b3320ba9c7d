#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlow {

// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);

std::string_view trimmed(std::string_view text);

inline std::string_view withoutByteOrderMark(std::string_view text) {
  return text.substr(text.starts_with("\xEF\xBB\xBF") ? 3 : 0);
}

// The number, if the whole text is one.
std::optional<int> parseInt(std::string_view text);
std::optional<double> parseReal(std::string_view text);

// "07:05". The minutes may have more digits.
std::string minutesAndSeconds(int seconds);

// A member of a numbered family: numbered("hit", 3) is "hit3".
inline std::string numbered(std::string_view stem, int number) {
  return std::string(stem) + std::to_string(number);
}

}  // namespace parlow
