/*
 * Cuts, trims, parses and spells short texts. split() and trimmed() answer views, so the caller's
 * text must outlive what they return, while the parsers answer a number or nothing and never a
 * partial result.
 */
#include "platform/stage/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace parlow {

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // Each round cuts one piece off the front. "a,,b" gives "a", "" and "b", and an empty text gives
  // one empty piece, so the list is never empty.
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::optional<size_t> lineBreak(std::string_view text) {
  // In UTF-8 every byte of a character after its first has the form 10xxxxxx; counting the others
  // counts characters.
  const auto isLead = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; };
  const auto characters = std::count_if(text.begin(), text.end(), isLead);
  std::optional<size_t> best;
  long bestDistance = 0;
  long before = 0;  // characters before this byte
  for (size_t at = 0; at < text.size(); ++at) {
    // A space at either end is no candidate, since it would leave one of the lines empty.
    if (text[at] == ' ' && at > 0 && at + 1 < text.size()) {
      // Twice the distance from the middle of the space to the middle of the text, which keeps it
      // in whole numbers. In "ab cd e", seven characters, the spaces score |5 - 7| = 2 and |11 -
      // 7| = 4, so the first wins.
      const long distance = std::abs(2 * before + 1 - static_cast<long>(characters));
      if (!best || distance < bestDistance) best = at, bestDistance = distance;
    }
    if (isLead(text[at])) ++before;
  }
  return best;
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int> parseInt(std::string_view text) {
  int value = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // from_chars stops at the first character that does not fit, so "12x" ends early and is refused;
  // a number too large for an int sets the error.
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

std::optional<double> parseReal(std::string_view text) {
  // strtod needs a closing zero, which a view does not promise.
  const std::string terminated(text);
  char* end = nullptr;
  const double value = std::strtod(terminated.c_str(), &end);
  // strtod also takes "inf" and "nan" and answers infinity on overflow; none of these passes. An
  // empty text needs its own test, because there the end is also the start.
  if (text.empty() || end != terminated.c_str() + terminated.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::string minutesAndSeconds(int seconds) {
  const auto twoDigits = [](int number) { return numbered(number < 10 ? "0" : "", number); };
  // 425 seconds are 7 and 5, hence "07:05"; 6000 give "100:00".
  return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

}  // namespace parlow
