/*
 * Ends a level once: finish scores and saves it through the shell, then tweeningFunc, at once or
 * after a delay, moves the shell on to the screen that foresee announces meanwhile.
 */
#include "shell/level.h"

namespace parlow {

void Level::finish(double ms) {
  if (std::exchange(finished_, true)) return;
  shell().options().setVisible(false);
  shell().show("finaleCover");  // the room, its strip and its controls are done with
  // Scoring comes first because incFunc saves the score.
  shell().scoreFunc(number_);
  shell().incFunc();
  if (ms == 0) return tweeningFunc();
  delay(ms, [this] { tweeningFunc(); });
}

void Level::tweeningFunc() const {
  shell().stopTimer(number_);
  shell().gotoAndStop(nextScreen());
}

void Level::foresee(Outlook& outlook) const {
  const Symbol& screens = shell().symbol();
  if (finished_) outlook.frames.push_back({&screens, screens.frameOf(nextScreen()).value_or(1)});
}

}  // namespace parlow
