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

// A label that would have to shrink below this share of its size to fit its place takes two lines, each of
// them at most kTwoLineShare of its size, so that both stand where the one line would.
constexpr double kLeastShare = 0.7;
constexpr double kTwoLineShare = 0.75;
// From the middle of the two lines to the middle of each, in their own size.
constexpr double kTwoLineGap = 0.55;

// Where such a label breaks: the space nearest its middle, counted in characters (the earlier of two as
// near). None if it has no space. The hosts break it alike, whatever their type measures.
std::optional<size_t> lineBreak(std::string_view text);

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
