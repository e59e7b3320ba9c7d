/*
 * Reads "name = value" lines into a Config. A table leads from each known name to the address of
 * its field, so a value is stored straight into the result, and a later line with the same name
 * replaces an earlier one. The first line that fits no setting ends the parse.
 */
#include "shell/config.h"

#include <map>

#include "platform/stage/text.h"

namespace parlow {

Result<Config> Config::parse(std::string_view text) {
  Config config;
  std::map<std::string, std::string*, std::less<>> settings = {
      {"appID", &config.appID},         {"bannerID", &config.bannerID},
      {"fullID", &config.fullID},       {"videoID", &config.videoID},
      {"storePage", &config.storePage}, {"developerPage", &config.developerPage}};
  for (int n = 1; n <= kLevels; ++n) settings[numbered("walkthrough", n)] = &config.walkthrough[n];
  for (int n = 1; n <= kOtherGames; ++n) settings[numbered("link", n)] = &config.linkArray[n];

  int number = 0;
  for (std::string_view line : split(withoutByteOrderMark(text), '\n')) {
    // Counted before blank lines and comments are skipped, so that a problem names the line as it
    // stands in the text.
    ++number;
    line = trimmed(line);
    if (line.empty() || line.starts_with('#')) continue;
    // Only the first equals sign divides the line; a value may contain more of them, as the query
    // of an address does.
    const size_t equals = line.find('=');
    const auto setting = settings.find(trimmed(line.substr(0, equals)));
    if (equals == std::string_view::npos || setting == settings.end()) {
      return Problem{numbered("line ", number) + " is not a known setting"};
    }
    *setting->second = trimmed(line.substr(equals + 1));
  }
  return config;
}

}  // namespace parlow
