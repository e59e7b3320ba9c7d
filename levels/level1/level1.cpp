/*
 * Sets the level up, starts a play and wipes it again. The constructor registers pages, items,
 * uses and props, and created then arms the strip, tooltips and controls. startfun begins the play
 * on the first entry to mpage1, and refreshvar takes everything back to the beginning.
 */
#include "levels/level1/level1.h"

namespace parlow {

level1::level1()
    : PagedLevel(1, {.strip = {.strip = "inv_mc",
                               .slot = "ref",
                               .icon = "obj",
                               .next = "inextbtn",
                               .nextBlocker = "next_hit",
                               .previous = "prevbtn",
                               .previousBlocker = "prev_hit",
                               .lastPage = 1,
                               .iconGlow = {.blur = 7, .strength = 7},
                               .slotGlow = {.blur = 7, .strength = 7}},
                     .backButton = "backbuton",
                     .blocker = "stop_action_mc"}) {
  addPages();
  addItems();
  addUses();
  addProps();
}

void level1::created() {
  PagedLevel::created();
  strip.start([this](int item) { takeobj(item); });
  for (const Pieces* pieces : {&coins, &stars, &batteries}) armTooltip(*pieces);
  armControls();
}

void level1::backfun() {
  select(0);
  // Wheels tapped for an unfinished code do not count after going back.
  wcount = 0;
  PagedLevel::backfun();
}

void level1::startfun() {
  if (std::exchange(gstart, true)) return;
  coverPage(false);
  startLevelTimer();
  runClock();
}

void level1::refreshvar() {
  // Pending delays go first, or one could act on the fresh play.
  for (const TimerId id : std::exchange(delays_, {})) cancel(id);
  // Assigned in place, so references that callbacks hold into Play stay valid. With gstart false
  // again, runClock below just stops the clock.
  static_cast<Play&>(*this) = {};
  clearBackStack();
  strip.clear();
  resetPanels();
  runClock();
  showClock();
}

void level1::later(double ms, Action action) { delays_.push_back(delay(ms, std::move(action))); }

}  // namespace parlow
