/*
 * Sets out which item works on which target, what that changes, and which flag then takes an item
 * out of play. Flags set by a use feed later conditions: b[3] both admits item 14 and retires item
 * 13.
 */
#include "engine/effects.h"
#include "levels/level3/level3.h"

namespace parlow {

using namespace effects;

void level3::addUses() {
  const auto threaded = [this](int frame) -> std::vector<Effect> {
    return {toFrame("panel6.obj8", frame), consume()};
  };

  // Six items share fix_hit, so threaded() leaves that target in place, and the conditions keep
  // their order: item 15 waits for b[4], the flag of item 14.
  std::vector<Use> table = {
      {11, "mgnet_hit", &b[2], {}, {hideTarget(), toFrame("draw_mc", 2), interstitial(), consume()}},
      {2, "bag1_hit", &b[1], {}, {hideTarget(), toFrame("panel10.obj20", 2), consume()}},
      {13, "fix_hit", &b[3], {}, threaded(2)},
      {14, "fix_hit", &b[4], when(b[3]), threaded(3)},
      {15, "fix_hit", &b[5], when(b[4]), threaded(4)},
      {16, "fix_hit", &b[6], when(b[5]), threaded(5)},
      {17, "fix_hit", &b[7], when(b[6]), threaded(6)},
      {18, "fix_hit", &b[8], when(b[7]), threaded(7)},
  };
  // The marks must be appended before the move below, which gives the table away.
  for (int number = 1; number <= kMarks; ++number) table.push_back(markUse(number));
  uses(std::move(table));

  // clang-format off
  consumes({
      {when(temp[11]), {1}},   {when(b[1]), {2}},      {when(temp[9]), {3}},   {when(temp[2]), {4}},
      {when(a[6]), {5, 6}},    {when(a[2]), {7}},      {when(a[21]), {8}},     {when(temp[7]), {9}},
      {when(a[27]), {10}},     {when(b[2]), {11}},     {when(temp[10]), {12}}, {when(b[3]), {13}},
      {when(b[4]), {14}},      {when(b[5]), {15}},     {when(b[6]), {16}},     {when(b[7]), {17}},
      {when(b[8]), {18}},      {when(temp[23]), {19}}, {when(temp[1]), {20}},  {when(a[1]), {21}},
      {when(a[24]), {22}},     {when(b[17]), {23}},
  });
  // clang-format on
}

}  // namespace parlow
