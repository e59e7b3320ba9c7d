#pragma once

#include "shell/mainclass.h"

namespace parlow {

// What every level is to the shell: a scope with a timer, that ends by handing the play back.
class Level : public Clip {
 public:
  explicit Level(int number) : classes(makeScope()), number_(number) {}

  Mainclass& shell() const { return Mainclass::of(*this); }

  // Scores and saves the level, once, and hands back after `ms`. Until then nothing on the level screen
  // takes a tap.
  void finish(double ms);

 protected:
  void startLevelTimer() const { shell().startTimer(number_); }

  void foresee(Outlook& outlook) const override;

  Registry& classes;  // known inside this level only

 private:
  // The hand-back: on to the level complete screen, or after the last level to the totals.
  void tweeningFunc() const;

  const char* nextScreen() const { return number_ == kLevels ? "scorepage" : "escapepage"; }

  const int number_;
  bool finished_ = false;
};

}  // namespace parlow
