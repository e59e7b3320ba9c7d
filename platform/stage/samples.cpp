/*
 * Packs sixteen-bit samples as varints of the error of a straight-line guess, and unpacks them by
 * adding each error to a guess made the same way.
 */
#include "platform/stage/samples.h"

#include "platform/stage/varint.h"

namespace parlow {
namespace {

constexpr int kStep = 16;  // of a sixteen-bit sample, per stored unit
constexpr int64_t kLimit = INT16_MAX / kStep;

std::string fileName(std::string_view sound) { return "sounds/" + std::string(sound); }

struct Predictor {
  int last = 0;
  int beforeLast = 0;

  // After 10 and 11 the guess is 12, so samples of 160, 176 and 192 are stored as 10, -9 and 0.
  int guess() const { return 2 * last - beforeLast; }
  void saw(int value) { beforeLast = std::exchange(last, value); }
};

}  // namespace

DataFile packSound(std::string_view name, std::span<const int16_t> samples) {
  DataFile file{fileName(name), ""};
  Predictor predictor;
  for (const int16_t sample : samples) {
    const auto value = static_cast<int>(std::lround(static_cast<double>(sample) / kStep));
    appendVarint(file.bytes, value - predictor.guess());
    predictor.saw(value);
  }
  return file;
}

std::vector<int16_t> unpackSound(const Package& package, std::string_view name) {
  std::string_view bytes = package.file(fileName(name)).value_or("");
  std::vector<int16_t> samples;
  Predictor predictor;
  while (const std::optional<int> difference = takeVarint(bytes)) {
    // The sum is taken in 64 bits because a stored difference may be any int. The clamp to 2047
    // keeps the product with 16 within int16_t.
    const auto value =
        static_cast<int>(std::clamp(int64_t{predictor.guess()} + *difference, -kLimit, kLimit));
    samples.push_back(static_cast<int16_t>(value * kStep));
    predictor.saw(value);
  }
  return samples;
}

}  // namespace parlow
