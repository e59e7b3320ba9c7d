#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/stage/result.h"

namespace parlow {

constexpr int kLevels = 9;
constexpr int kOtherGames = 17;

// config/parlow.conf says what each value is. The arrays count from 1.
struct Config {
  std::string appID, bannerID, fullID, videoID;
  std::string storePage, developerPage;
  std::array<std::string, kLevels + 1> walkthrough;
  std::array<std::string, kOtherGames + 1> linkArray;

  static Result<Config> parse(std::string_view text);
};

}  // namespace parlow
