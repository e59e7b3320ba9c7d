#pragma once

#include <array>
#include <string>

#include "platform/stage/store.h"
#include "shell/config.h"

namespace parlow {

// What the player has achieved, and the rules by which it is saved. The arrays count from level 1.
class Progress {
 public:
  // Takes over the stored values. One of the wrong type or out of range counts as absent.
  explicit Progress(Store& store);

  double selectCnt = kLevels;                // how many levels are unlocked
  std::array<int, kLevels + 1> timeCount{};  // seconds played, over all attempts
  std::array<int, kLevels + 1> gameScore{};

  // One second of the level.
  void timerFunc(int level);
  void score(int level);
  // Saves after `level` was finished. A score or count that is stored already lasts, and replaces the new.
  void incFunc(int level);
  // Forgets what was counted since the last save.
  void final_refresh();

  int overallScore() const;
  // Minutes and seconds, as "07:05".
  std::string overallTime() const;

 private:
  void reloadSelectCnt();
  void reload(std::string_view stem, int level, int& member) const;

  Store& sharedObj;
};

}  // namespace parlow
