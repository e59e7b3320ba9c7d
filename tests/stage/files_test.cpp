// The formats that outlast a run: the package and the store.

#include <gmock/gmock.h>

#include "platform/stage/instalments.h"
#include "platform/stage/samples.h"
#include "platform/stage/store.h"
#include "tests/support/fixture.h"
#include "tests/support/player.h"

namespace parlow {
namespace {

// Small, because the truncation test reads it twice for each of its bytes, yet with nested symbols
// and pictures for the index test to break.
Package smallPackage() {
  return packFixture(
      R"(<g id="a" data-export="yes"><rect width="9" height="9"/><g data-name="b"><text data-name="t">x</text></g></g>)");
}

TEST(PackageFile, EveryTruncationAndEveryChangedByteIsRefused) {
  const std::string bytes = smallPackage().write();
  ASSERT_EQ(Package::read(bytes)->write(), bytes);
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::string changed = bytes;
    // Flips one bit, so the byte is sure to differ while the length stays.
    changed[i] ^= 0x10;
    EXPECT_FALSE(Package::read(changed)) << i;
    EXPECT_FALSE(Package::read(bytes.substr(0, i))) << i;
  }
}

TEST(PackageFile, ASoundChecksumDoesNotExcuseBrokenIndices) {
  const std::function<void(Package&)> breakages[] = {
      [](Package& p) { p.pictures[0].fragments.push_back(99); },
      [](Package& p) { p.symbols.back().placements[0].index = -1; },
      [](Package& p) {
        p.symbols[0].placements.push_back({.kind = Placement::clip, .index = 0});
      },  // holds itself
      [](Package& p) { p.symbols[0].length = 0; },
  };
  for (const auto& breakage : breakages) {
    Package package = smallPackage();
    breakage(package);
    // write makes a file of the broken package whose checksum fits, so the refusal has to come
    // from the check of the indices.
    EXPECT_FALSE(Package::read(package.write()));
  }
}

TEST(PackageFile, TwoInstalmentsMakeTheWholeButOnlyWithEachOther) {
  const Package& whole = realPackage();
  Instalments parts = Instalments::of(whole, *whole.symbol("screens"));
  Package stranger = parts.rest;
  // The stranger is a well-formed file of its own, one space away from the rest that belongs to
  // the first part.
  stranger.fragments.back() += ' ';
  EXPECT_FALSE(Instalments::complete(parts.first, stranger.write()));
  ASSERT_TRUE(Instalments::complete(parts.first, parts.rest.write()));
  // complete has filled in the first part itself. Comparing inside EXPECT_TRUE keeps a failure
  // from printing whole files.
  EXPECT_TRUE(parts.first.fragments == whole.fragments);
  EXPECT_TRUE(parts.first.file("sounds/bgSound") == whole.file("sounds/bgSound"));
}

TEST(Sounds, NoneClipsAndTheTuneIsLongAndJoinsItsOwnStart) {
  for (const char* name : {"bgSound", "click", "door"}) {
    const std::vector<int16_t> samples = unpackSound(realPackage(), name);
    ASSERT_FALSE(samples.empty());
    const auto [low, high] = std::ranges::minmax(samples);
    // The signs promote both to int: -low cannot overflow even at -32768, and max gets two
    // arguments of one type.
    EXPECT_THAT(std::max(-low, +high), testing::AllOf(testing::Gt(8000), testing::Lt(24000))) << name;
  }
  const std::vector<int16_t> tune = unpackSound(realPackage(), "bgSound");
  EXPECT_GT(tune.size(), 30U * kSampleRate);
  EXPECT_LT(std::abs(tune.front() - tune.back()), 400);
}

TEST(StoreFile, KeepsTypesAndTakesNoPartOfARecordForTheWhole) {
  // 9.0 must come back as a real and not as the integer 9, and the trailing space must survive.
  const Store::Record record{{"count", -7}, {"name", "Tiếng Việt "}, {"real", 9.0}};
  const std::string bytes = Store::encode(record);
  EXPECT_EQ(Store::decode(bytes), record);
  for (size_t size = 0; size < bytes.size(); ++size)
    EXPECT_FALSE(Store::decode(bytes.substr(0, size))) << size;
}

}  // namespace
}  // namespace parlow
