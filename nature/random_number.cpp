/*
 * Shuffles a range by drawing from a shrinking pool until it is empty.
 */
#include "nature/random_number.h"

#include <cmath>

namespace parlow::nature {

std::vector<int> randomNumber::generateRandom(int lo, int hi, Random& random) {
  std::vector<int> pool;
  // The wider counter lets the loop end when hi is the largest int.
  for (long long value = lo; value <= hi; ++value) pool.push_back(static_cast<int>(value));
  std::vector<int> order;
  while (!pool.empty()) {
    const auto pick = pool.begin() + std::lround(random.next() * static_cast<double>(pool.size() - 1));
    order.push_back(*pick);
    pool.erase(pick);
  }
  return order;
}

}  // namespace parlow::nature
