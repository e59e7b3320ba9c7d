#include "levels/level5/level5.h"

namespace parlow {

void level5::addPanels() {
  // A close sets the icon from the flags. Once the `prize` was taken out, it runs the consume table.
  const auto closes = [this](const bool& prize, const Action& showIcon = {}) -> Action {
    return [this, &prize, showIcon] {
      if (showIcon) showIcon();
      restoreHandCover();  // the prize may have been a hand
      if (prize) moveinventory();
    };
  };
  const auto icon = [this](int item, std::vector<FlagFrame> states) {
    return iconShows(item, "", std::move(states));
  };
  // A tin feels movement while it is looked at.
  const auto tinPanel = [&](int n, std::vector<FlagFrame> states) -> Panel {
    return {.item = 5 + n,
            .number = 4 + n,
            .opening = [this, n] { feelMovement(n); },
            .closing = closes(temp[23], [this, n, showIcon = icon(5 + n, std::move(states))] {
              stopFeeling(n);
              showIcon();
            })};
  };
  // A lock that is still shut starts afresh.
  const auto rewinds = [this](const char* content, const bool& opened) -> Action {
    return [this, content, &opened] {
      if (!opened) show(content, 1);
    };
  };

  panels({
      {.item = 1,
       .opening =
           [this] {
             showLatest(child("panel1.obj1"), {{a[12], 5}});
           },
       .closing = closes(temp[26], icon(1, {{a[12], 5}}))},
      {.item = 3, .number = 2, .closing = closes(temp[15])},
      {.item = 4, .number = 3, .closing = closes(temp[14])},
      {.item = 5, .number = 4, .closing = closes(temp[16])},
      tinPanel(1, {{a[29], 2}, {a[32], 6}, {a[6], 7}}),
      tinPanel(2, {{a[30], 2}, {a[33], 6}, {a[7], 7}}),
      tinPanel(3, {{a[31], 2}, {a[34], 4}, {a[8], 5}}),
      {.item = 9, .number = 8, .closing = closes(temp[13])},
      {.item = 12, .number = 9, .closing = closes(temp[20], icon(12, {{a[2], 5}}))},
      {.item = 14,
       .number = 10,
       .opensWhen = when(temp[14], temp[15], temp[16]),
       .opening = [this] { rewindCandies(); },
       .closing = closes(temp[22], [this] { showCandiesOnIcon(); })},
      {.item = 31, .number = 11, .closing = closes(temp[32], icon(31, {{a[44], 2}, {a[43], 4}}))},
      {.item = 18,
       .number = 13,
       .opening = rewinds("panel13.obj18", a[14]),
       .closing = closes(temp[27], icon(18, {{a[14], 2}}))},
      {.item = 19,
       .number = 14,
       .opening = rewinds("panel14.obj19", a[24]),
       .closing = closes(bt[2], icon(19, {{a[24], 3}}))},
      {.item = 20, .number = 15, .closing = icon(20, {{a[16], 3}})},
      {.item = 29, .number = 16, .closing = closes(bt[3], icon(29, {{a[28], 7}}))},
      {.item = 24, .number = 17, .closing = closes(temp[25], icon(24, {{a[11], 2}}))},
      {.item = 26, .number = 18, .closing = icon(26, {{a[13], 2}})},
  });
}

// The candy with the strawberry goes back between the other two.
void level5::rewindCandies() {
  for (int n = 1; n <= 3; ++n) {
    Clip& candy = child("panel10.obj", 13 + n);
    candy.setVisible(true);
    if (a[2 + n]) candy.gotoAndStop(2);
  }
}

// All three, wrapped or open as they were left; the one with the strawberry stands out.
void level5::showCandiesOnIcon() {
  Clip& icon = strip.icon(candies.item);
  icon.gotoAndStop(2);
  for (int n = 1; n <= 3; ++n) {
    const bool holdsPrize = a[2 + n];
    Clip& candy = icon.child("cndy", n);
    candy.gotoAndStop(holdsPrize ? 3 : child("panel10.obj", 13 + n).frame());
    candy.setAlpha(holdsPrize ? 1 : 0.6);
  }
}

}  // namespace parlow
