/*
 * Scrolls a column of links by moving clip_mc in steps of kStep. movePanVar blocks a new step
 * while one runs, and each arrow disappears near its end of the range and brings back the other.
 */
#include "shell/more_games.h"

#include "shell/mainclass.h"

namespace parlow {
namespace {

constexpr double kStep = 162;

}  // namespace

void MoreGamesPanel::created() {
  child("up_mc").onPress([this] { upFun(); });
  child("down_mc").onPress([this] { downFun(); });
  for (const char* arrow : {"up_mc", "down_mc"})
    child(arrow).tween({.seconds = 0.5, .scale = 1.2, .yoyoPause = 0.2});
  hide("down_mc");
  const Mainclass& shell = Mainclass::of(*this);
  for (int lk = 1; lk <= kOtherGames; ++lk) {
    shell.link(child("clip_mc").child("link", lk), shell.config().linkArray[lk], Signal::press);
  }
  // Closing only slides the panel to y 1500; it is not removed.
  child("close_mc").onPress([this] { tween({.seconds = 0.7, .y = 1500}); });
}

void MoreGamesPanel::upFun() {
  const double y = child("clip_mc").position().y;
  if (y > -1000 && !movePanVar) {
    show("down_mc");
    scrollTo(y - kStep);
  }
  // y is still the position before the step. From -950 the press scrolls to -1112 and hides the
  // arrow at once.
  if (y < -900) {
    show("down_mc");
    hide("up_mc");
  }
}

void MoreGamesPanel::downFun() {
  const double y = child("clip_mc").position().y;
  if (y < 1030 && !movePanVar) {
    show("up_mc");
    scrollTo(y + kStep);
  }
  if (y > 1000) {
    hide("down_mc");
    show("up_mc");
  }
}

void MoreGamesPanel::scrollTo(double y) {
  movePanVar = true;
  child("clip_mc").tween({.seconds = 0.5, .y = y, .done = [this] { movePanVar = false; }});
}

}  // namespace parlow
