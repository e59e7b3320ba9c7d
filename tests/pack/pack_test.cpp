/*
 * Feeds small SVG fixtures to the packer and checks the package it builds: which mistakes it
 * refuses, how it merges drawn shapes into pictures, and what bounds and paths it computes. Most
 * fixtures are wrapped in one exported symbol s, whose placements lead by index to the pictures.
 * The path tests compare results worked out by hand, since a wrong bound or mapping would cut or
 * shift a drawing.
 */
#include <gmock/gmock.h>

#include "tests/support/fixture.h"
#include "tools/pack/score.h"
#include "tools/pack/syntax.h"

namespace parlow::pack {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

Package packSymbol(const std::string& attributes, const std::string& content,
                   const std::string& others = "") {
  return packFixture("<symbol id='s' data-export='yes' " + attributes + ">\n" + content + "</symbol>" +
                     others);
}

// Only the markup is examined, so a size of 1 by 1 will do.
std::string svgOf(const Package& package, const Placement& picture) {
  return package.svg(picture.index, {}, 1, 1);
}

TEST(Pack, RefusesMistakesWithFileAndLine) {
  // The symbol around each case is called s and lasts two frames. That is why a second id s is a
  // duplicate, why frames 3 and 5 are out of range, and why the ranges 1-2 and 2 collide on frame
  // 2.
  const std::pair<std::string, std::string> cases[] = {
      {"<use href='#nothing'/>", "broken reference '#nothing'"},
      {"<rect fill='url(#nothing)'/>", "broken reference"},
      {"<g data-live='ghost'><g data-name='a'/></g>", "broken reference 'ghost'"},
      {"<g data-name='a' data-frames='1-2'/><g data-name='a' data-frames='2'/>",
       "duplicate name 'a' on frame 2"},
      {"<g id='s'/>", "duplicate id"},
      {"<g data-frames='3'/>", "frame 3 is out of range"},
      {"<g data-motion='1: 0 0; 5: 1 1'/>", "frame 5 is out of range"},
      {"<image href='noto:unicorn' width='9'/>", "missing picture 'noto:unicorn'"},
      {"<g id='loop'><use href='#loop'/></g>", "holds itself"},
      {"<path d='M0 0 L5'/>", "malformed d"},
      {"<clipPath><g/></clipPath>", "plain shapes only"},
      {"<g data-nmae='a'/>", "not supported"},
      {"<rect width=5/>", ""},
  };
  for (const auto& [content, reason] : cases) {
    EXPECT_THAT([&] { packSymbol("data-length='2'", content); },
                ThrowsMessage<Refusal>(AllOf(HasSubstr("test/fixture.svg:2: "), HasSubstr(reason))))
        << content;
  }
  EXPECT_THAT([] { renderScore("tune", "voice harp 1\nC4 H4"); },
              ThrowsMessage<Refusal>(HasSubstr("tune:2:")));
}

TEST(Pack, ARunOfArtIsOneSelfContainedPictureWithoutWhatTheViewCutsOff) {
  // Doubled, the rectangle measures 160 by 18 and is cut to 100 at the view's edge, while the
  // circle spans 130 to 150 and is dropped. The ball makes the picture 20 high.
  const Package package = packSymbol(
      "viewBox='0 0 100 100'",
      "<g transform='scale(2)'><rect width='80' height='9' fill='url(#paint)'/><circle cx='70' r='5' "
      "fill='#abc'/></g>"
      "<image href='noto:ball' width='20'/><text>7</text><g data-name='child'/><rect width='1' height='1'/>",
      "<linearGradient id='paint'><stop stop-color='#123'/></linearGradient>");
  const std::vector<Placement>& layers = package.symbol("s")->placements;
  // The named child splits the art, because it has to lie between what is drawn before and after
  // it: one picture, the child, one more picture.
  ASSERT_EQ(layers.size(), 3U);
  EXPECT_THAT(svgOf(package, layers[0]), AllOf(HasSubstr("#123"), HasSubstr("#f00"), Not(HasSubstr("#abc")),
                                               Not(HasSubstr("<text")), Not(HasSubstr("<image"))));
  EXPECT_EQ(package.pictures[layers[0].index].bounds, (Box{0, 0, 100, 20}));
}

TEST(Pack, AStillShowsOneFrameOfAClipWithoutItsHitAreas) {
  const Package package = packSymbol(
      "", "<use href='#dial' data-frame='2'/>",
      "<symbol id='dial' data-length='2'><circle data-frames='1' r='5' fill='#111'/>"
      "<circle data-frames='2' r='7' fill='#222'/><rect data-name='hit' width='99' height='99'/></symbol>");
  const Placement& still = package.symbol("s")->placements.at(0);
  EXPECT_THAT(svgOf(package, still), AllOf(HasSubstr("#222"), Not(HasSubstr("#111")), Not(HasSubstr("99"))));
  // Frame 2 has the circle of radius 7, hence a box from -7 to 7. The area named hit would have
  // stretched it to 99.
  EXPECT_EQ(package.pictures[still.index].bounds, (Box{-7, -7, 14, 14}));
}

// A picture is cut to its bounds, so bounds that are too small would lose part of it.
TEST(Pack, FindsTheBoundsOfCurvesAndArcs) {
  // Control points lie outside their curve. In the second case the control at y 20 gives a peak of
  // 10, and t mirrors it to -10. The fifth case writes its flags without spaces: 0020 is flag 0,
  // flag 0, then 20.
  const std::pair<const char*, Box> cases[] = {
      {"m10 10 20 0v5H0z", {0, 10, 30, 5}},
      {"M0 0q10 20 20 0t20 0", {0, -10, 40, 20}},
      {"M0 0c0 40 10 40 10 0s10-40 10 0", {0, -30, 20, 60}},
      {"M0 0a10 10 0 0 1 20 0", {0, -10, 20, 10}},
      {"M0 0a10 10 0 0020 0", {0, 0, 20, 10}},
      {"M0-10a10 10 0 1 0 10 10", {-10, -10, 20, 20}},
  };
  for (const auto& [path, expected] : cases) {
    const Package package = packSymbol("", std::string("<path d='") + path + "'/>");
    const Box box = package.pictures.at(0).bounds;
    for (const auto side : {&Box::x, &Box::y, &Box::width, &Box::height})
      EXPECT_NEAR(box.*side, expected.*side, 0.1) << path;
  }
}

TEST(Pack, MapsPathsAndWritesAllButTheirFirstPointRelative) {
  const Matrix moved = Matrix::translation(5, -2);
  // The rightmost matrix acts first. Point 1 0 is scaled to 2 0, turned to 0 2 and moved to 1 3.
  // The mirroring also flips an arc's sweep flag and turns its angle of 30 into 60.
  const Matrix turned = Matrix::translation(1, 1) * Matrix::rotation(90) * Matrix::scaling(2, -2);
  const std::tuple<const char*, Matrix, const char*> cases[] = {
      {"m10 10 20 0v5H0z", moved, "M15 8l20 0l0 5l-30 0z"},
      {"M0 0 10 0L10 10q5 5 0 10T0 0", moved, "M5 -2l10 0l0 10q5 5 0 10t-10 -20"},
      {"M0 0C1 1 2 2 3 3S4 4 5 5", moved, "M5 -2c1 1 2 2 3 3s1 1 2 2"},
      {"M0 0a10 10 0 0020 0A10 10 0 1 1 0 0", moved, "M5 -2a10 10 0 0 0 20 0a10 10 0 1 1 -20 0"},
      {"M0 0h.25V1zm1 1h1", moved, "M5 -2l0.25 0l0 1zm1 1l1 0"},
      {"M1 0h2a1 2 30 0 1 1 1", turned, "M1 3l0 4a2 4 60 0 0 2 2"},
  };
  for (const auto& [path, matrix, mapped] : cases) EXPECT_EQ(mapPath(path, matrix), mapped) << path;
  // A path needs a leading move, complete groups of numbers and flags of 0 or 1, and no number may
  // follow z.
  for (const char* wrong : {"", "5 5", "M0 0 L5", "M0 0a1 1 0 2 0 5 5", "M0 0z 4"})
    EXPECT_EQ(mapPath(wrong, moved), std::nullopt) << wrong;
  // Scaling the two axes unequally would take more than new radii for an arc, so such a mapping is
  // refused.
  EXPECT_EQ(mapPath("M0 0a1 1 0 0 0 5 5", Matrix::scaling(1, 2)), std::nullopt) << "an ellipse askew";
}

}  // namespace
}  // namespace parlow::pack
