// The options panel with its sound switch, and the exit dialog.

#include "shell/mainclass.h"

namespace parlow {
namespace {

// Both places have the same x, so the panel slides straight up and down.
constexpr Point kOptionsOpen{545.75, 337.8};
constexpr Point kOptionsClosed{545.75, -490.2};
constexpr Point kExitDialogRaised{550, 317.95};
constexpr double kExitDialogParked = 1500;

Tween slideTo(Point point) { return {.seconds = 0.5, .x = point.x, .y = point.y}; }

}  // namespace

// Opening stops the level's timer and shows "stopPanel"; closeOptionsPanel() undoes both and
// slides the panel back. The handlers are set anew at each opening.
void Mainclass::optionsFunc() {
  interAdFun();
  optionsOpen_ = true;
  stopTimer(lev);
  show("stopPanel");
  Clip& panel = child("optionsPanel");
  panel.tween(slideTo(kOptionsOpen));
  panel.child("closeOp").onClick([this] { closeOptionsPanel(); });
  panel.child("menuBtn").onClick([this] { gotoAndStop("playPage"); });
  panel.child("levelSelectBtn").onClick([this] { gotoAndStop("levelpage"); });
  panel.child("sound").onClick([this] { muteFunc(); });
  // The level is the index itself, as the array counts from 1, so it must not exceed kLevels.
  link(panel.child("walk_mc"), config_.walkthrough[lev]);
  // Frame 2 stands for muted, as in muteFunc(); set here so that the switch agrees with the flag
  // whenever the panel opens.
  panel.show("sound", pauseSoundVar ? 2 : 1);
}

void Mainclass::closeOptionsPanel() {
  optionsOpen_ = false;
  startTimer(lev);
  hide("stopPanel");
  child("optionsPanel").tween(slideTo(kOptionsClosed));
}

// The flag turns first, because startMusic() reads it: once muted, that call only stops the
// sounds, otherwise it starts the tune afresh.
void Mainclass::muteFunc() {
  pauseSoundVar = !pauseSoundVar;
  show("optionsPanel.sound", pauseSoundVar ? 2 : 1);
  startMusic();
}

// Silence first, so that the tune never plays over itself.
void Mainclass::startMusic() {
  stage().host().stopSounds();
  if (!pauseSoundVar) stage().host().playSound("bgSound", true);
}

// Raises the exit dialog and sets its two answers. It undoes what a refusal left behind: the alpha
// of 0, the hidden state and the parked position.
void Mainclass::handleKeys() {
  Clip& dialog = child("gamesClose_mc");
  dialog.tween({.alpha = 1});  // a tween, so that it ends a fade that is still running
  dialog.setVisible(true);
  dialog.moveTo(kExitDialogRaised);
  dialog.child("yes_btn").onPress([this] {
    stage().host().stopSounds();
    stage().host().exit();
  });
  dialog.child("no_btn").onPress([&dialog] {
    // Hiding and parking wait for the end of the fade, or it would not be seen. The handlers hold
    // the dialog by reference, so it must still exist when they run.
    dialog.tween({.seconds = 0.7, .alpha = 0, .done = [&dialog] {
                    dialog.setVisible(false);
                    dialog.moveTo({dialog.position().x, kExitDialogParked});
                  }});
  });
}

}  // namespace parlow
