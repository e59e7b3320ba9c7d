// The script of each screen.

#include "platform/stage/controls.h"
#include "shell/mainclass.h"

namespace parlow {
namespace {

// Pages count from 0, so the strip has five.
constexpr int kLastStripPage = 4;
constexpr int kTilesOnAPage = 2;
constexpr double kStripPageWidth = 810;

}  // namespace

// Lists what the next tap may show, judged by the label of the current screen. A label that the
// symbol lacks falls back to frame 1.
void Mainclass::foresee(Outlook& outlook) const {
  const auto screen = [&](std::string_view label) {
    outlook.frames.push_back({&symbol(), symbol().frameOf(label).value_or(1)});
  };
  // Pictures that are still downloading cannot be drawn.
  if (label().empty() && stage().loadProgress() == 1) screen("playPage");
  if (label() == "playPage" || label() == "escapepage") screen("levelpage");
  if (label() == "scorepage") screen("compage");
  if (label() != "levelpage") return;
  screen("addlevel");  // the room's controls
  for (int level = 1; level <= kLevels; ++level) {
    // Levels 1 and 2 are on page 0, and level 3 on page (3 - 1) / 2 = 1. Rooms are listed for the
    // page that shows, since a tap can open them, and tiles for the pages beside it, since an
    // arrow can bring them in.
    const int pagesAway = std::abs((level - 1) / kTilesOnAPage - cc);
    const Symbol* room = stage().package().symbol(numbered("level", level));
    // A room opens on its room view, the first page with a label; level 1's first frame only leads there.
    if (pagesAway == 0 && room != nullptr)
      outlook.frames.push_back({room, room->labels.empty() ? 1 : room->labels.front().frame});
    if (pagesAway == 1) outlook.clips.push_back(&child("coml.comlevel").child("levl", level));
  }
}

void Mainclass::titleScreen() {
  startfunloc();
  stop();
  child("play_btn").onPress([this] { gotoAndStop("levelpage"); });
  hide("stopPanel");
  startMusic();
  // The names let totalsScreen remove both listeners again.
  listen(Signal::activate, "onActivate", [this] { startMusic(); });
  listen(Signal::deactivate, "onDeactivate", [this] { stage().host().stopSounds(); });
  link(child("Rate_mc"), config_.storePage);
  show("Rate_mc.Rate", language_.strloc);
}

void Mainclass::levelSelectScreen() {
  hide("stopPanel");
  link(child("more_btn"), config_.developerPage);
  Clip& strip = child("coml.comlevel");
  // aa and cc outlast the screen, so the player returns to the page last seen.
  strip.moveTo({aa, strip.position().y});
  child("nextlevel").setVisible(cc > 0 && progress_->selectCnt != 1);
  child("prevlevel").setVisible(cc < kLastStripPage);
  bigf();
  // Tiles beyond the unlocked count get no press handler and stay on the frame they have.
  for (int level = 1; level <= kLevels && level <= progress_->selectCnt; ++level) {
    Clip& tile = strip.child("levl", level);
    tile.gotoAndStop(2);
    tile.onPress([this, level] {
      // Must be set before the jump, because startFunc builds the level that lev names.
      lev = level;
      gotoAndStop("addlevel");
    });
  }
}

// The arrows are named for the way the strip moves: `nextlevel` goes a page back, `prevlevel` a page on.
void Mainclass::bigf() {
  child("nextlevel").onPress([this] { slideStrip(-1); });
  child("prevlevel").onPress([this] { slideStrip(1); });
}

void Mainclass::slideStrip(int pages) {
  // Both arrows stay dead until the tween ends and bigf arms them again; a press in between would
  // move cc and aa on in the middle of a slide.
  child("nextlevel").off(Signal::press);
  child("prevlevel").off(Signal::press);
  cc += pages;
  // One page on from 51 is 51 - 810 = -759. Hiding the arrows at pages 0 and 4 keeps cc and aa
  // within the strip.
  aa -= pages * kStripPageWidth;
  child("coml.comlevel").tween({.seconds = 1, .x = aa, .done = [this] { bigf(); }});
  child("nextlevel").setVisible(cc > 0);
  child("prevlevel").setVisible(cc < kLastStripPage);
}

void Mainclass::levelScreen() {
  hide("stopPanel");
  // The flag may still be set from a level that ended under the open panel, and startTimer starts
  // nothing while it is.
  optionsOpen_ = false;
  child("cont_mc1").delayOnStage(0, [this] { startFunc(); });
  options().onClick([this] { optionsFunc(); });
}

void Mainclass::armRateAndMore() {
  hide("stopPanel");  // a level can end under the open options panel
  link(child("Rate_mc"), config_.storePage);
  link(child("more_btn"), config_.developerPage);
  show("Rate_mc.Rate", language_.strloc);
}

void Mainclass::levelCompleteScreen() {
  // The count starts at 1, so the first, third and fifth visits reach the ad call. If no ad is
  // ready, the visit only requests one.
  if (++videoCnt % 2 == 0) showOrLoad(AdClient::rewardedVideo, config_.videoID);
  child("nextbtnn").onPress([this] { gotoAndStop("levelpage"); });
  setText("levelscore_txt", std::to_string(progress_->gameScore[lev]));
  armRateAndMore();
}

void Mainclass::totalsScreen() {
  setText("totaltime_mc", progress_->overallTime());
  setText("totalscore_mc", std::to_string(progress_->overallScore()));
  child("nextbtnn1").onPress([this] { gotoAndStop("compage"); });
  unlisten(Signal::activate, "onActivate");
  unlisten(Signal::deactivate, "onDeactivate");
  stage().openLink(config_.storePage);
  armRateAndMore();
}

void Mainclass::endScreen() {
  child("Again_btn").onPress([this] {
    // Brings stored scores and times back into memory before the next round.
    progress_->final_refresh();
    gotoAndStop("playPage");
  });
  for (int n = 1; n <= 3; ++n) {
    // The cast gives null for a box that is not a CheckBox, and that box is passed over.
    if (auto* box = dynamic_cast<CheckBox*>(&child("box", n))) box->setLabelFormat(35, 0xFFFFFF);
  }
  link(child("try_btn"), config_.developerPage);
  link(child("try_btn2"), config_.developerPage);
  link(child("rate_btn"), config_.storePage);
  child("level_btn").onClick([this] { gotoAndStop("levelpage"); });
  armRateAndMore();
}

}  // namespace parlow
