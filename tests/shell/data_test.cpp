// String tables, the configuration and the shuffle.

#include <gmock/gmock.h>

#include "nature/random_number.h"
#include "tests/support/player.h"

namespace parlow {
namespace {

TEST(StringTable, AKeyMatchesItsFirstWholeLineOnly) {
  const std::string_view table =
      "\xEF\xBB\xBF"
      "K_A=first\n//K_B=comment\nK_B1=longer\nK_B=kept blank "
      "\nK_B=again\nK_C=cut|off\nK_D=K_D=twice\nK_D=once";
  // K_B= passes over the commented line and K_B1, and takes the first of its own two lines with
  // the last blank kept. A bar ends the value. The line that holds K_D= twice is passed over, so
  // the answer is "once". Case counts, and an unknown key gives an empty string.
  const std::pair<const char*, const char*> cases[] = {
      {"K_A=", "first"}, {"K_B=", "kept blank "}, {"K_C=", "cut"}, {"K_D=", "once"}, {"k_a=", ""}};
  for (const auto& [key, value] : cases) EXPECT_EQ(lookUp(table, key), value) << key;
}

TEST(StringTable, EveryLanguageHasEveryKeyInWordsOfItsOwn) {
  const std::string_view english = realPackage().file("Mainclass_EN").value();
  EXPECT_EQ(lookUp(english, "IDS_TR_LEVEL_1="), "level 1 ");
  for (int language = 2; language <= kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguages[language].table);
    const std::string_view table = realPackage().file(kLanguages[language].table).value();
    // The sizes differ only if the table begins with a byte order mark.
    EXPECT_NE(withoutByteOrderMark(table).size(), table.size());
    for (const std::string_view line : split(withoutByteOrderMark(english), '\n')) {
      if (!line.starts_with("IDS_TR_")) continue;
      EXPECT_NE(lookUp(table, line.substr(0, line.find('=') + 1)), "") << line;
    }
    // Catches a table that is just a copy of the English one.
    for (const char* key : {"IDS_TR_PLAY=", "IDS_TR_YES=", "IDS_TR_LEVELCOM_3="})
      EXPECT_NE(lookUp(table, key), lookUp(english, key));
  }
}

TEST(Configuration, TakesKnownSettingsAndNamesTheLineOfAnyOther) {
  // Only the first equals sign splits the line, and a # within the value stays in it.
  EXPECT_EQ(Config::parse("# note\r\n link17 = https://a/?b=c#d \r\nfullID=\n")->linkArray[17],
            "https://a/?b=c#d");
  for (const char* bad : {"\nlink18 = x", "\nstorePage", "\n= x"})
    EXPECT_THAT(Config::parse(bad).problem(), testing::StartsWith("line 2"));
}

TEST(Shuffle, HoldsEachNumberOnceAndFavoursTheMiddle) {
  using nature::randomNumber;
  Random random(1);
  EXPECT_THAT(randomNumber::generateRandom(20, 24, random),
              testing::UnorderedElementsAre(20, 21, 22, 23, 24));
  EXPECT_THAT(randomNumber::generateRandom(5, 4, random), testing::IsEmpty());
  std::array<int, 4> first{};
  for (int i = 0; i < 4000; ++i) ++first.at(randomNumber::generateRandom(1, 3, random)[0]);
  // An even shuffle would put each number first about 1333 times; here the ends get a quarter each
  // and the middle a half. The seed is fixed, so the counts do not vary between runs.
  EXPECT_NEAR(first[1], 1000, 100);
  EXPECT_NEAR(first[2], 2000, 100);
}

}  // namespace
}  // namespace parlow
