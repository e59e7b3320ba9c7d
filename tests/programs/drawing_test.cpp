// The desktop host without its window: drawing, type and files.

#include <gmock/gmock.h>
#include <librsvg/rsvg.h>
#include <unistd.h>

#include "platform/desktop/files.h"
#include "platform/desktop/painter.h"
#include "platform/desktop/type.h"
#include "tests/rooms/level2_guide.h"

namespace parlow {
namespace {

std::string_view pixels(const Painter& painter) {
  return {reinterpret_cast<const char*>(cairo_image_surface_get_data(painter.image())),
          size_t{4} * painter.size().width * painter.size().height};
}

TEST(Drawing, RedrawingOnlyWhatChangedGivesTheSamePictureAsDrawingAfresh) {
  Player player;
  const Stage& stage = player.rig().stage();
  Painter patched(realPackage(), {440, 256});
  player.onInput = [&](const std::string&) {
    patched.paint(stage);
    patched.drawAhead(stage);
  };
  player.onPause = [&](std::string_view after) {
    Painter fresh(realPackage(), patched.size());
    fresh.paint(stage);
    EXPECT_TRUE(pixels(patched) == pixels(fresh)) << "after " << after;
  };
  player.enterLevel(2);
  study::fetchStar(player);
}

TEST(Drawing, EveryPictureIsAnSvgDocument) {
  for (size_t picture = 0; picture < realPackage().pictures.size(); ++picture) {
    const std::string svg = realPackage().svg(static_cast<int>(picture), {0, 0, 1, 1}, 1, 1);
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr));
    ASSERT_TRUE(handle) << svg;
  }
}

TEST(Lettering, EveryWordOfEveryLanguageHasItsGlyphsAndShrinksToFit) {
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
  for (int language = 1; language <= kLanguageCount; ++language) {
    EXPECT_EQ(Type::missingGlyphs(std::string(kLanguages[language].larr)), 0);
    for (const std::string_view line : split(*realPackage().file(kLanguages[language].table), '\n')) {
      const std::string text(line.substr(line.find('=') + 1));
      EXPECT_EQ(Type::missingGlyphs(text), 0) << text;
      const Canvas canvas(cairo_create(surface.get()));
      const TextFormat format{.size = 40, .maxWidth = 200};
      Type::addPath(canvas.get(), text, format);
      Point low, high;
      cairo_path_extents(canvas.get(), &low.x, &low.y, &high.x, &high.y);
      const Box room = TextField::extent(format, text).grown(4);
      EXPECT_TRUE(room.contains(low) && room.contains(high)) << text;
    }
  }
}

TEST(FolderStorage, ReplacesAFileWholeAndKeepsEachDamagedOne) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(testing::TempDir()) / numbered("parlow-storage-", getpid());
  FolderStorage storage(folder);
  EXPECT_EQ(storage.read("a"), std::nullopt);
  for (const char* bytes : {"the first, and long", "second"}) {
    ASSERT_TRUE(storage.write("a", "old") && storage.write("a", bytes));
    EXPECT_EQ(storage.read("a"), bytes);
    storage.setAside("a");
  }
  EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(folder), {}),
              testing::UnorderedElementsAre(folder / "a.save.damaged1", folder / "a.save.damaged2"));
  EXPECT_FALSE(FolderStorage(folder / "a.save.damaged1" / "under a file").write("a", ""));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace parlow
