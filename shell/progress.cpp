/*
 * Counts the seconds of each level, derives scores from them and keeps both in the store with the
 * number of unlocked levels. Seconds gathered by timerFunc feed score, and incFunc saves the
 * result, so a level must be scored before it is saved.
 */
#include "shell/progress.h"

#include <algorithm>
#include <climits>
#include <numeric>

#include "platform/stage/text.h"

namespace parlow {
namespace {

constexpr double kSelectCntLimit = 13;  // from here on a finale leaves the count alone

int saturatedSum(const std::array<int, kLevels + 1>& values) {
  // The sum is taken in long long and capped, so large counts cannot overflow an int.
  return static_cast<int>(std::min<long long>(std::accumulate(values.begin(), values.end(), 0LL), INT_MAX));
}

}  // namespace

Progress::Progress(Store& store) : sharedObj(store) {
  reloadSelectCnt();
  final_refresh();
}

void Progress::reloadSelectCnt() {
  if (const auto stored = sharedObj.get<double>("selectCnt"); stored && *stored >= 1) selectCnt = *stored;
}

void Progress::reload(std::string_view stem, int level, int& member) const {
  // Without a valid stored value the member keeps what it has.
  if (const auto stored = sharedObj.get<int>(numbered(stem, level)); stored && *stored >= 0) member = *stored;
}

void Progress::final_refresh() {
  for (int level = 1; level <= kLevels; ++level) {
    reload("gameScore", level, gameScore[level]);
    reload("timeCount", level, timeCount[level]);
  }
}

void Progress::timerFunc(int level) {
  if (timeCount[level] < INT_MAX) ++timeCount[level];
}

void Progress::score(int level) {
  // 60 seconds give 50000 / 60 * 100, cut to 83333. Zero seconds score 0 instead of dividing by
  // zero.
  gameScore[level] = timeCount[level] == 0 ? 0 : static_cast<int>(50000.0 / timeCount[level] * 100);
}

void Progress::incFunc(int level) {
  // After the last level there is none to unlock.
  if (level < kLevels && selectCnt < kSelectCntLimit) {
    reloadSelectCnt();
    // Replaying an early level locks nothing: with 3 stored, finishing level 1 gives max(3, 2) =
    // 3.
    selectCnt = std::max(selectCnt, level + 1.0);
    sharedObj.set("selectCnt", selectCnt);
  }
  const auto keepFirst = [this](std::string_view stem, int n, int& member) {
    // A zero is never written, since reload would accept it and it would displace every later
    // result.
    if (member <= 0) return;
    reload(stem, n, member);
    sharedObj.set(numbered(stem, n), member);
  };
  for (int n = 1; n <= kLevels; ++n) {
    keepFirst("gameScore", n, gameScore[n]);
    keepFirst("timeCount", n, timeCount[n]);
  }
  sharedObj.flush();
}

int Progress::overallScore() const { return saturatedSum(gameScore); }

std::string Progress::overallTime() const { return minutesAndSeconds(saturatedSum(timeCount)); }

}  // namespace parlow
