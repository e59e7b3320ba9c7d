// The desktop host without its window: drawing, type and files.

#include <gmock/gmock.h>
#include <librsvg/rsvg.h>
#include <unistd.h>

#include <sstream>

#include "platform/desktop/files.h"
#include "platform/desktop/painter.h"
#include "platform/desktop/type.h"
#include "tests/rooms/level2_guide.h"
#include "tests/support/fixture.h"

namespace parlow {
namespace {

using testing::HasSubstr;
using testing::Not;

// A view into the painter's own surface, valid only while that painter lives and showing whatever
// it paints next. It takes four bytes a pixel and rows without padding, as cairo lays out its
// 32-bit formats.
std::string_view pixels(const Painter& painter) {
  return {reinterpret_cast<const char*>(cairo_image_surface_get_data(painter.image())),
          size_t{4} * painter.size().width * painter.size().height};
}

TEST(Drawing, RedrawingOnlyWhatChangedGivesTheSamePictureAsDrawingAfresh) {
  Player player;
  const Stage& stage = player.rig().stage();
  Painter patched(realPackage(), {440, 256});
  // The handlers are set before the level is entered, so the first picture of the room is checked
  // too. One painter lives through the whole game and is brought up to date after each input.
  player.onInput = [&](const std::string&) {
    patched.paint(stage);
    // Preparing pictures in advance must not alter the current one; the comparison below would
    // show it.
    patched.drawAhead(stage);
  };
  // A new painter has nothing to reuse and draws the whole stage, which makes it the measure for
  // the patched picture.
  player.onPause = [&](std::string_view after) {
    Painter fresh(realPackage(), patched.size());
    fresh.paint(stage);
    // Comparing inside EXPECT_TRUE keeps a failure readable: it names the step and does not print
    // the raw pixels.
    EXPECT_TRUE(pixels(patched) == pixels(fresh)) << "after " << after;
  };
  player.enterLevel(2);
  study::fetchStar(player);
}

TEST(Drawing, EveryPictureIsAnSvgDocument) {
  for (size_t picture = 0; picture < realPackage().pictures.size(); ++picture) {
    // The smallest cut and size will do, since the document is only parsed here and not drawn.
    const std::string svg = realPackage().svg(static_cast<int>(picture), {0, 0, 1, 1}, 1, 1);
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr));
    // The parser returns null for a document it cannot read. The test stops at the first one and
    // prints it.
    ASSERT_TRUE(handle) << svg;
  }
}

// Draws a whole document into a new surface, which cairo hands out fully transparent, and
// stretches its viewport over the given pixels.
Surface render(const std::string& svg, int width, int height) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  const Owned<RsvgHandle, g_object_unref> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr));
  // ASSERT cannot be used in a function that returns a value, so the failure is recorded and the
  // drawing is skipped below.
  EXPECT_TRUE(handle) << svg;
  const Canvas canvas(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, 1.0 * width, 1.0 * height};
  if (handle) rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, nullptr);
  // Cairo may hold back drawing; flushing is required before the bytes are read directly, as
  // pixel() does.
  cairo_surface_flush(surface.get());
  return surface;
}

// The picture of symbol `id`, packed and drawn at a scale that gives the pattern tiles no whole pixels, and
// the document that it came from, drawn alike.
std::pair<Surface, Surface> drawPackedAndOriginal(const std::string& defs, const std::string& shapes) {
  const Package package =
      packFixture("<symbol id='s' data-export='yes'>" + shapes + "</symbol><defs>" + defs + "</defs>");
  const Placement& picture = package.symbol("s")->placements.at(0);
  const Box box = package.pictures[picture.index].bounds;
  const double scale = 3.37;
  // Both sides are cut down to whole pixels: a box of 64 by 47 becomes 215 by 158, from 215.68 and
  // 158.39.
  const int width = static_cast<int>(box.width * scale);
  const int height = static_cast<int>(box.height * scale);
  const std::string packed = package.svg(picture.index, box, width, height);
  // Without this check the comparison could pass with the pattern still in place and prove nothing
  // about the copies.
  EXPECT_THAT(packed, Not(HasSubstr("<pattern")));
  std::ostringstream original;
  // The rounded size no longer has quite the proportions of the box. With preserveAspectRatio none
  // the original fills it all the same; otherwise it would be centred with a thin margin and lie
  // slightly off the packed picture.
  original << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" << box.x << ' ' << box.y << ' ' << box.width
           << ' ' << box.height << "' preserveAspectRatio='none'><defs>" << defs << "</defs>" << shapes
           << "</svg>";
  return {render(packed, width, height), render(original.str(), width, height)};
}

// Points at the four channel bytes of one pixel. The stride is the length of a row in bytes, so y
// is multiplied by it and x by four. The pointer lasts as long as the surface.
const unsigned char* pixel(const Surface& surface, int x, int y) {
  const ptrdiff_t stride = cairo_image_surface_get_stride(surface.get());
  return cairo_image_surface_get_data(surface.get()) + y * stride + ptrdiff_t{4} * x;
}

// Patterns are packed as plain copies of their tile, which rasterisers draw much sooner.
TEST(Drawing, APatternPackedAsCopiesOfItsTileLooksAsItDid) {
  // The first tile starts away from the origin and mixes half-transparent fills, a group with its
  // own opacity and a stroke that runs from edge to edge; the second is turned by 30 degrees. Each
  // of these could go wrong when a tile is copied.
  const std::string defs =
      "<pattern id='checks' x='3' y='1' width='10' height='8' patternUnits='userSpaceOnUse'>"
      "<rect width='10' height='8' fill='#fff'/><rect width='5' height='8' fill='#123'/>"
      "<g fill='#c00' fill-opacity='.5'><rect width='10' height='3'/><rect width='6' height='8'/></g>"
      "<g opacity='.6'><circle cx='7' cy='5' r='1.5' fill='#0a0'/><path d='M7 1v2' stroke='#00f'/></g>"
      "<path d='m0 6 10 0' stroke='#fd0' stroke-width='1.2'/></pattern>"
      "<pattern id='slant' width='7' height='7' patternUnits='userSpaceOnUse' patternTransform='rotate(30)'>"
      "<rect width='7' height='7' fill='#fe8'/><rect width='3' height='7' fill='#48f'/></pattern>"
      "<path id='blob' d='M0 60q30-20 60 0t40 20v20H0z'/>";
  const std::string shapes =
      "<rect x='-2' y='-3' width='64' height='47' fill='url(#checks)'/>"
      "<rect x='66' y='2' width='40' height='40' rx='9' fill='url(#slant)' stroke='#333' stroke-width='3'/>"
      "<use href='#blob' fill='url(#checks)' transform='translate(4 -8)'/>";
  const auto [mine, theirs] = drawPackedAndOriginal(defs, shapes);
  const int width = cairo_image_surface_get_width(mine.get());
  const int height = cairo_image_surface_get_height(mine.get());
  double difference = 0;  // in a channel, on average; the edges differ a little
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int channel = 0; channel < 4; ++channel)
        difference += std::abs(pixel(mine, x, y)[channel] - pixel(theirs, x, y)[channel]);
    }
  }
  // The sum is spread over all channels of all pixels: for 100 by 100 pixels it has to stay under
  // 3 * 40000 = 120000. A shifted pattern would differ over whole areas, not just along edges.
  EXPECT_LT(difference / (4.0 * width * height), 3);
}

// Copies that meet at the edges of the tile must leave no seam: each column of upright stripes is one colour
// from top to bottom, and each row of lying stripes from left to right.
TEST(Drawing, CopiesOfAPatternTileLeaveNoSeam) {
  // At the scale of 3.37 this tile measures 34.711 by 23.927 pixels, so its edges fall between
  // pixels, where neighbouring copies could let the ground show through.
  const std::string tile =
      "width='10.3' height='7.1' patternUnits='userSpaceOnUse'><rect width='10.3' "
      "height='7.1' fill='#fff'/>";
  const std::string defs = "<pattern id='upright' " + tile +
                           "<rect width='4' height='7.1' fill='#36c'/></pattern>" + "<pattern id='lying' " +
                           tile + "<path d='M0 0h10.3v3H0z' fill='#36c'/></pattern>";
  for (const bool upright : {true, false}) {
    // The first rectangle has no fill attribute and is therefore black, so a gap between the white
    // and blue copies would show as a dark line. Only the packed picture is examined.
    const Surface drawn =
        drawPackedAndOriginal(
            defs, std::string("<rect width='90' height='70'/><rect width='90' height='70' fill='url(#") +
                      (upright ? "upright" : "lying") + ")'/>")
            .first;
    const int width = cairo_image_surface_get_width(drawn.get());
    const int height = cairo_image_surface_get_height(drawn.get());
    int most = 0;
    // Two pixels are left out along each side, where the outline of the whole shape is blended
    // with the empty ground.
    for (int across = 2; across < (upright ? width : height) - 2; ++across) {
      for (int along = 2; along < (upright ? height : width) - 2; ++along) {
        // Each line is compared with its own start, so a column on the border of two stripes may
        // have a mixed colour as long as it keeps it all the way.
        const unsigned char* first = upright ? pixel(drawn, across, 2) : pixel(drawn, 2, across);
        const unsigned char* here = upright ? pixel(drawn, across, along) : pixel(drawn, along, across);
        for (int channel = 0; channel < 4; ++channel)
          most = std::max(most, std::abs(here[channel] - first[channel]));
      }
    }
    EXPECT_LE(most, 2) << (upright ? "upright" : "lying");
  }
}

TEST(Lettering, EveryWordOfEveryLanguageHasItsGlyphsAndShrinksToFit) {
  // Nothing is painted on this surface; it only provides a context in which paths can be built and
  // measured.
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
  // Languages are counted from 1, so the last index is the count itself.
  for (int language = 1; language <= kLanguageCount; ++language) {
    EXPECT_EQ(Type::missingGlyphs(std::string(kLanguages[language].larr)), 0);
    for (const std::string_view line : split(*realPackage().file(kLanguages[language].table), '\n')) {
      // Keeps what follows the first equals sign. In a line without one, find gives npos, and
      // adding 1 wraps to 0, so the whole line is checked.
      const std::string text(line.substr(line.find('=') + 1));
      EXPECT_EQ(Type::missingGlyphs(text), 0) << text;
      // A new context for each line, because a path grows with each addition and would carry over
      // the extents of earlier words.
      const Canvas canvas(cairo_create(surface.get()));
      const TextFormat format{.size = 40, .maxWidth = 200};
      Type::addPath(canvas.get(), text, format);
      Point low, high;
      cairo_path_extents(canvas.get(), &low.x, &low.y, &high.x, &high.y);
      const Box room = TextField::extent(format, text).grown(4);
      // Both corners of the drawn outline must lie in the box that the text field claims, give or
      // take 4. Letters outside it would not be counted as part of the field.
      EXPECT_TRUE(room.contains(low) && room.contains(high)) << text;
    }
  }
}

TEST(Lettering, ALabelThatWouldShrinkBelowSevenTenthsTakesTwoLinesAtTheSpaceNearestItsMiddle) {
  // Where each breaks, in characters: the middle of "a bb ccc dddd" lies at its second space.
  for (const auto& [text, at] :
       std::vector<std::pair<std::string, std::optional<size_t>>>{{"a bb ccc dddd", 4},
                                                                  {"ontsnapspellen", std::nullopt},
                                                                  {" lead", std::nullopt},
                                                                  {"επιλογή επιπέδου", 14},
                                                                  {"ab cd", 2},
                                                                  {"abc d ef", 3}}) {
    // The spaces at 4 and 8 in the first label split it equally well, into 4 and 8 or 8 and 4
    // characters, and the earlier one wins. The offset is in bytes: seven Greek letters of two
    // bytes each put the space at 14. A space at the very start is no break, as it would leave an
    // empty line.
    EXPECT_EQ(lineBreak(text), at) << text;
  }

  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
  const auto extents = [&](const std::string& text, const TextFormat& format) {
    const Canvas canvas(cairo_create(surface.get()));
    Type::addPath(canvas.get(), text, format);
    Point low, high;
    cairo_path_extents(canvas.get(), &low.x, &low.y, &high.x, &high.y);
    return Box{low.x, low.y, high.x - low.x, high.y - low.y};
  };
  const TextFormat format{.size = 40, .maxWidth = 200};
  // A single word without a space stays on one line and gives the height to compare with.
  const Box full = extents("Lagi", format);
  const Box broken = extents("Lagi Permainan Meloloskan Diri", format);
  EXPECT_GT(broken.height, 1.15 * full.height);  // two lines, each smaller than the one
  EXPECT_LE(broken.width, format.maxWidth + 1);
  EXPECT_TRUE(TextField::extent(format, "").grown(4).contains({broken.x, broken.y}));
}

TEST(FolderStorage, ReplacesAFileWholeAndKeepsEachDamagedOne) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test runs at the same time out of each other's folder.
  const fs::path folder = fs::path(testing::TempDir()) / numbered("parlow-storage-", getpid());
  FolderStorage storage(folder);
  EXPECT_EQ(storage.read("a"), std::nullopt);
  for (const char* bytes : {"the first, and long", "second"}) {
    // The second write replaces an existing file, and the read must return exactly the new bytes
    // with nothing left of the old. Setting the file aside then frees its name for the next round.
    ASSERT_TRUE(storage.write("a", "old") && storage.write("a", bytes));
    EXPECT_EQ(storage.read("a"), bytes);
    storage.setAside("a");
  }
  // The exact list also proves that no unfinished or current file is left behind. The order is
  // left open, since a directory is listed in none that can be relied on.
  EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(folder), {}),
              testing::UnorderedElementsAre(folder / "a.save.damaged1", folder / "a.save.damaged2"));
  // No folder can be made beneath a regular file, so writing there has to report false. This needs
  // the damaged file from above, so the folder is removed only afterwards.
  EXPECT_FALSE(FolderStorage(folder / "a.save.damaged1" / "under a file").write("a", ""));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace parlow
