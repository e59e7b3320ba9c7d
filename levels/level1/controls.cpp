// The room's own controls: home with its dialog, pause, the sound switch, the walkthrough and the clock.

#include "levels/level1/level1.h"

namespace parlow {
namespace {

constexpr Point kDialogShown{355.45, 275.6};
constexpr double kDialogAway = 1500;
// The frame of mute_mc is the record of whether sound is on; playSound, yesfun and pausefun read
// it.
constexpr int kSoundOn = 1;
constexpr int kSoundOff = 2;

}  // namespace

void level1::armControls() {
  child("home_mc").onPress([this] { homefun(); });
  child("homeup_mc.yesbtn").onClick([this] { yesfun(); });
  child("homeup_mc.nobtn").onClick([this] { nofun(); });
  child("pause_mc").onPress([this] { pausefun(); });
  child("pause_bg_mc.play_mc.symbol_mc").onPress([this] { pausefun(); });
  child("mute_mc").onPress([](const Event& press) { press.current->turn(); });
  shell().link(child("walk_mc"), shell().config().walkthrough[1], Signal::press);
}

void level1::homefun() {
  // Set before runClock, which then stops the clock and starts no new one.
  asking_ = true;
  runClock();
  show("hom_panel_mc");
  block(true);
  child("homeup_mc").tween({.seconds = 1, .x = kDialogShown.x, .y = kDialogShown.y});
}

void level1::yesfun() {
  if (!child("hom_panel_mc").visible()) return;  // answered already, and on its way out
  if (child("mute_mc").frame() == kSoundOn) stage().host().stopSounds();
  // Not part of Play, so refreshvar does not reset it; left set, it would keep the next play's
  // clock from starting.
  asking_ = false;
  hide("hom_panel_mc");
  block(false);
  child("homeup_mc").tween({.seconds = 1, .y = kDialogAway});
  gotoAndStop("endpage");
}

void level1::nofun() {
  if (!child("hom_panel_mc").visible()) return;
  hide("hom_panel_mc");
  // The flag and the block last until the dialog has slid away, so the clock stands for that
  // second too.
  child("homeup_mc").tween({.seconds = 1, .y = kDialogAway, .done = [this] {
                              asking_ = false;
                              block(false);
                              runClock();
                            }});
}

void level1::pausefun() {
  Clip& cover = child("pause_bg_mc");
  Clip& soundSwitch = child("mute_mc");
  cover.setVisible(!cover.visible());
  if (cover.visible()) {
    // Pausing with the sound on stores 1 and shows 2, and resuming puts 1 back; a switch that was
    // off comes back off.
    switchBeforePause_ = soundSwitch.frame();
    stage().host().stopSounds();
  }
  soundSwitch.gotoAndStop(cover.visible() ? kSoundOff : switchBeforePause_);
  runClock();
}

// Starts or stops the clock, whichever is due. The shell's level timer is another matter, and runs on.
void level1::runClock() {
  // Cancelling first keeps two timers from running together. The part of a second already run is
  // not counted.
  cancel(std::exchange(tid, 0));
  if (!gstart || asking_ || child("pause_bg_mc").visible()) return;
  tid = repeat(1000, [this] {
    ++tim;
    showClock();
  });
}

void level1::showClock() const { setText("time_txt", minutesAndSeconds(tim)); }

void level1::playSound(std::string_view name) const {
  if (child("mute_mc").frame() == kSoundOn) stage().host().playSound(name, false);
}

}  // namespace parlow
