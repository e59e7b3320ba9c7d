/*
 * Feeds made-up acceleration samples one at a time to two detectors and notes each answer as a
 * character, x for true and a dot for false, so that a whole run compares as one string. Both
 * detectors remember earlier samples, so the order within a run matters and each row of the table
 * starts with a new detector.
 */
#include "engine2/shake_detector.h"

#include <gtest/gtest.h>

namespace parlow {
namespace {

TEST(ShakeDetector, NeedsAJoltEachWayWithNoZeroBetween) {
  // kUp jolts only on x and kDown only on z. Neither has a zero on any axis, since a zero would
  // make the detector forget.
  constexpr Acceleration kUp{0.8, 0.1, 0.1};
  constexpr Acceleration kDown{0.1, 0.2, -1};
  const struct {
    const char* what;
    std::vector<Acceleration> samples;
    std::string shakes;  // an x for each sample that completes one
  } cases[] = {
      {"lying still", {kDown, kDown, kDown}, "..."},
      {"either order, across axes", {kDown, kUp, kUp, kDown}, ".x.x"},
      {"both in one sample", {{0.1, 0.9, -0.9}}, "x"},
      {"calm between the jolts", {kUp, {0.1, 0.1, 0.1}, kDown}, "..x"},
      {"the threshold itself is too little", {{0.5, 0.1, -1}, {0.1, 0, 0.1}, {1, -0.5, 0.1}}, "..."},
      {"a zero on any axis forgets", {kUp, {0, 0.1, -1}, {0.1, 0, 1}, {-1, 0.1, 0}}, "...."},
      {"a zero spares its own sample", {{0, 0.9, -0.9}}, "x"},
  };
  for (const auto& each : cases) {
    ShakeDetector detector;
    std::string shakes;
    for (const Acceleration sample : each.samples) shakes += detector.feed(sample) ? 'x' : '.';
    EXPECT_EQ(shakes, each.shakes) << each.what;
  }
}

TEST(StirDetector, FeelsAChangeBeyondItsThresholdOnAnyAxisFromTheSampleBefore) {
  StirDetector stir(0.15);
  std::string felt;
  for (const Acceleration sample : std::vector<Acceleration>{{0.1, 0.2, -1},
                                                             {0.1, 0.2, -1},
                                                             {0.2, 0.2, -1},
                                                             {0.2, 0.4, -1},
                                                             {0.2, 0.4, -0.8},
                                                             {0.2, 0.4, -0.8}})
    felt += stir.feed(sample) ? 'x' : '.';
  EXPECT_EQ(felt, "...xx.");  // the first sample has nothing to differ from; 0.1 g is too little
  // After the reset there is again no sample before, so {1, 1, 1} answers false however far it
  // lies from the last one.
  stir.reset();
  EXPECT_FALSE(stir.feed({1, 1, 1}));
  EXPECT_TRUE(stir.feed({1, 1, 0.5}));
}

}  // namespace
}  // namespace parlow
