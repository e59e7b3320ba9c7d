#pragma once

#include <vector>

#include "platform/stage/random.h"

namespace parlow::nature {

struct randomNumber {
  // The integers lo to hi in random order. The pick rounds, so the two ends of the pool are each taken half
  // as often as the entries between them.
  static std::vector<int> generateRandom(int lo, int hi, Random& random);
};

}  // namespace parlow::nature
