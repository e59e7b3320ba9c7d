#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace parlow {

// Integers in seven-bit groups, the sign in the lowest bit, so that small numbers take one byte.
inline void appendVarint(std::string& bytes, int value) {
  uint32_t rest = (static_cast<uint32_t>(value) << 1) ^ static_cast<uint32_t>(value >> 31);
  for (; rest >= 0x80; rest >>= 7) bytes += static_cast<char>(rest | 0x80);
  bytes += static_cast<char>(rest);
}

inline std::optional<int> takeVarint(std::string_view& bytes) {
  uint32_t folded = 0;
  for (int shift = 0; shift < 32 && !bytes.empty(); shift += 7) {
    const auto byte = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    folded |= static_cast<uint32_t>(byte & 0x7F) << shift;
    if (byte < 0x80) return static_cast<int>((folded >> 1) ^ (0 - (folded & 1)));
  }
  return std::nullopt;
}

}  // namespace parlow
