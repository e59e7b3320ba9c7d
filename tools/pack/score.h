#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace parlow::pack {

// Plays a score (docs/assets.md) into samples. `path` only names it in a refusal.
std::vector<int16_t> renderScore(const std::string& path, std::string_view score);

}  // namespace parlow::pack
