#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stage/package.h"

namespace parlow {

// Every sound is mono at this rate.
constexpr int kSampleRate = 22050;

// A sound as a file of the package: twelve bits a sample, each stored as its difference from the straight
// line through the two before. Soft music comes to about one byte a sample and compresses further.
DataFile packSound(std::string_view name, std::span<const int16_t> samples);

// Empty if the package has no such sound.
std::vector<int16_t> unpackSound(const Package& package, std::string_view name);

}  // namespace parlow
