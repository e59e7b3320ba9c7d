/*
 * Maps a language index to its name, flag label and string table, finds words in such a table, and
 * keeps the player's choice in the store. The index ties these together: lookUp picks the table
 * file by it, and storedIn and loadcook carry it across runs as strloc.
 */
#include "shell/languages.h"

#include "platform/stage/text.h"

namespace parlow {

// The position is what gets saved, so moving an entry would change the language of players who
// have already chosen. Entry 0 is empty because indexes start at 1.
const std::array<Language, kLanguageCount + 1> kLanguages = {{
    {},
    {"english", "en", "Mainclass_EN"},
    {"português", "pt", "Mainclass_PT"},
    {"русский", "ru", "Mainclass_RU"},
    {"Română", "ro", "Mainclass_RO"},
    {"Deutsche", "rm", "Mainclass_RM"},
    {"italiano", "it", "Mainclass_IT"},
    {"日本語", "jb", "Mainclass_JP"},
    {"français", "fr", "Mainclass_FR"},
    {"中文", "ch", "Mainclass_CH"},
    {"العربية", "ar", "Mainclass_AR"},
    {"Indonesian", "in", "Mainclass_IN"},
    {"Español", "sp", "Mainclass_SP"},
    {"हिंदी", "hi", "Mainclass_HI"},
    {"Nederlands", "ne", "Mainclass_NE"},
    {"한국어", "ko", "Mainclass_KO"},
    {"čeština", "cz", "Mainclass_CZ"},
    {"Polskie", "po", "Mainclass_PO"},
    {"svenska", "sv", "Mainclass_SV"},
    {"dansk", "da", "Mainclass_DA"},
    {"עִברִית", "he", "Mainclass_HE"},
    {"Türk", "tr", "Mainclass_TR"},
    {"Tiếng Việt", "vi", "Mainclass_VI"},
    {"eesti", "ea", "Mainclass_EA"},
    {"Pilipino", "fp", "Mainclass_FP"},
    {"Ελληνικά", "gk", "Mainclass_GK"},
    {"Kurdî", "kh", "Mainclass_KH"},
    {"Latvijas", "la", "Mainclass_LA"},
    {"Malay", "my", "Mainclass_MY"},
    {"فارسی", "pn", "Mainclass_PN"},
    {"Српски", "sa", "Mainclass_SA"},
    {"slovenský", "sk", "Mainclass_SK"},
    {"ไทย", "ti", "Mainclass_TI"},
    {"український", "un", "Mainclass_UN"},
}};

std::string_view lookUp(std::string_view table, std::string_view key) {
  for (const std::string_view line : split(withoutByteOrderMark(table), '\n')) {
    // Text from the first bar on is dropped: "IDS_TR_YES=Yes|note" counts as "IDS_TR_YES=Yes".
    // Without a bar the whole line stays.
    const std::string_view entry = line.substr(0, line.find('|'));
    // The result points into the table and is valid only as long as the table's text.
    if (entry.rfind(key) == 0) return entry.substr(key.size());  // at the start, and nowhere further on
  }
  return {};
}

std::string_view lookUp(const Package& package, int language, std::string_view key) {
  // A missing file acts as an empty table, so the lookup gives an empty text.
  return lookUp(package.file(kLanguages[language].table).value_or(""), key);
}

LanguageChoice LanguageChoice::storedIn(const Store& store) {
  const auto index = [&](std::string_view key) {
    const std::optional<int> stored = store.get<int>(key);
    // An empty optional compares false with 1, so an absent value ends up as nullopt just like 0
    // or 34.
    return stored >= 1 && stored <= kLanguageCount ? stored : std::nullopt;
  };
  return {index("strloc").value_or(1), store.get<std::string>("loc1"), index("loc2")};
}

void LanguageChoice::loadcook(Store& store) const {
  store.set("strloc", strloc);
  if (loc1) store.set("loc1", *loc1);
  if (loc2) store.set("loc2", *loc2);
  store.flush();
}

}  // namespace parlow
