/*
 * Reads two icon sets into one map, keyed by set and icon name; an unreadable file ends in a
 * Refusal, malformed JSON in the parser's own exception.
 */
#include "tools/pack/picture_sets.h"

#include <nlohmann/json.hpp>

#include "tools/pack/sources.h"

namespace parlow::pack {

PictureSets loadPictureSets(const std::filesystem::path& nodeModules) {
  PictureSets pictures;
  for (const std::string set : {"noto", "circle-flags"}) {
    const std::string prefix = set + ":";
    auto json = nlohmann::json::parse(readSource(nodeModules / "@iconify-json" / set / "icons.json"));
    for (auto& [name, icon] : json["icons"].items()) {
      // An icon without a width of its own takes that of its set.
      pictures[prefix + name] = {std::move(icon["body"].get_ref<std::string&>()),
                                 icon.value("width", json["width"].get<double>())};
    }
  }
  return pictures;
}

}  // namespace parlow::pack
