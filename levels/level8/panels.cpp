#include "levels/level8/level8.h"

namespace parlow {

void level8::addPanels() {
  // Sends both the panel's content and the icon to the frame of the last flag that is set.
  const auto bothShow = [this](int item, std::vector<FlagFrame> states) -> Action {
    return [this, item, states = std::move(states)] {
      showLatest(child("panel", item).child("obj", item), states);
      showLatest(strip.icon(item), states);
    };
  };

  panels({
      {.item = 1},
      {.item = 2, .closing = bothShow(2, {{gap[6], 5}}), .spentWhen = when(th[3])},
      {.item = 4,
       .closing = bothShow(4, {{gap[3], 2}, {gap[4], 3}, {gap[5], 4}, {gap[8], 5}, {gap[9], 6}}),
       .spentWhen = when(th[5])},
      {.item = 6,
       .in = Point{525.7, 353.2},
       .closing = bothShow(6, {{gap[7], 1}, {open[3], 2}}),
       .spentWhen = when(th[7])},
      {.item = 9, .closing = [this] { closeTugboat(); }},
  });
}

}  // namespace parlow
