/*
 * Checks the stage on its own, with a small SVG as its content and a clock moved by advance. The
 * fixture packs the SVG, registers two classes and lets a Rig build the stage; actions made by
 * note write to a log, so a test can compare what ran and in which order. Rig::takeEvents shows
 * what the stage asked of its host or complained of.
 */
#include <gmock/gmock.h>

#include "platform/stage/controls.h"
#include "platform/stage/scene.h"
#include "tests/support/fixture.h"
#include "tools/drive/rig.h"

namespace parlow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Later elements lie on top. The unnamed white rectangle covers kept and first, and wall, drawn
// after it, covers a corner of kept. masked shows the left 50 of its 100 units, and dot moves 10
// units a frame.
const std::string kAssets = R"svg(
  <symbol id="root" data-export="yes" data-length="3">
    <g data-name="kept" data-length="4" data-frames="1-2"><rect width="100" height="100"/></g>
    <g data-name="first" data-frames="1" data-label="one" transform="translate(200 0)">
      <rect width="100" height="100"/><rect data-name="inner" width="50" height="50"/>
    </g>
    <g data-name="second" data-class="Witness" data-frames="2" data-label="two"/>
    <g data-frames="3" data-name="holder"/>
    <rect width="400" height="100" fill="#fff"/>
    <rect data-name="wall" data-blocks="yes" width="20" height="20"/>
    <g data-live=""><rect data-name="far" x="400" width="100" height="100"/></g>
    <g data-name="masked" data-mask="0 0 50 100" transform="translate(600 0)"><rect width="100" height="100"/></g>
    <g data-name="mover" data-length="11"><g data-name="dot" data-motion="1: 0 0; 11: 100 0"><rect y="300" width="8" height="8"/></g></g>
  </symbol>
  <symbol id="room" data-export="yes" data-length="2"><g data-name="prop" data-frames="1"/></symbol>)svg";

class StageTest : public testing::Test {
 protected:
  struct Witness : Clip {
    explicit Witness(StageTest& test) { script(1, test.note("child")); }
  };
  struct Scope : Clip {
    Scope() { makeScope(); }
  };

  Registry classes() {
    Registry registry;
    registry.add("Witness", [this] { return std::make_shared<Witness>(*this); });
    registry.add<Scope>("Scope", "room");
    return registry;
  }

  // The action refers to the fixture, so the log has to outlive the stage that may run it; log is
  // declared before rig for that.
  Action note(std::string text) {
    return [this, text = std::move(text)] { log.push_back(text); };
  }
  std::vector<std::string> takeLog() { return std::exchange(log, {}); }

  std::vector<std::string> log;
  Package package = packFixture(kAssets);
  MemoryStorage storage;
  Rig rig{package, classes(), "root", storage, 1};
  Stage& stage = rig.stage();
  Clip& root = stage.root();
};

TEST_F(StageTest, AJumpKeepsDropsAndMakesChildrenBeforeItsOwnScriptRuns) {
  root.script(2, note("frame"));
  root.show("kept", 3);
  root.hide("first");
  // kept spans frames 1 and 2, so it stays with its state; first stands on frame 1 alone and goes;
  // second is made and logs before the script of frame 2.
  root.gotoAndStop("two");
  EXPECT_THAT(takeLog(), ElementsAre("child", "frame"));
  EXPECT_EQ(root.child("kept").frame(), 3);
  EXPECT_EQ(root.find("first"), nullptr);

  root.gotoAndStop("2");  // digits name a frame, and it is the one shown
  EXPECT_THAT(log, IsEmpty());
  root.gotoAndStop(1);
  EXPECT_TRUE(root.child("first").visible());  // made anew
  EXPECT_THAT(rig.takeEvents(), IsEmpty());
}

TEST_F(StageTest, AFrameShownAfreshRemakesWhatStandsOnItAloneAndRunsItsScriptAgain) {
  root.script(2, note("frame"));
  root.gotoAndStop("two");
  root.show("kept", 3);
  root.hide("second");
  // Holding both keeps the old clips alive, so a remade clip cannot get the same address and pass
  // for the old one.
  const std::shared_ptr<Clip> kept = root.child("kept").shared_from_this();
  const std::shared_ptr<Clip> second = root.child("second").shared_from_this();
  takeLog();

  root.showAfresh();
  EXPECT_THAT(takeLog(), ElementsAre("child", "frame"));
  EXPECT_EQ(root.frame(), 2);
  EXPECT_EQ(&root.child("kept"), kept.get());
  EXPECT_EQ(kept->frame(), 3);
  EXPECT_NE(&root.child("second"), second.get());
  EXPECT_FALSE(second->onStage());
  EXPECT_TRUE(root.child("second").visible());
  EXPECT_THAT(rig.takeEvents(), IsEmpty());
}

TEST_F(StageTest, WhatIsNotThereIsReportedAndChangesNothing) {
  root.gotoAndStop("nowhere");
  root.gotoAndStop(4);
  root.hide("first.ghost");
  EXPECT_EQ(root.frame(), 1);
  EXPECT_THAT(rig.takeEvents(),
              ElementsAre(HasSubstr("nowhere"), HasSubstr("frame 4"), HasSubstr("first.ghost")));
}

TEST_F(StageTest, DelaysRunByExpiryThenCreationAndAStillStageNeedsNoWaking) {
  root.delay(20, note("late"));
  root.delay(10, [&] { root.delay(0, note("nested")); });
  root.delay(10, note("second"));
  root.cancel(root.delay(5, note("cancelled")));
  const TimerId timer = root.repeat(15, note("tick"));
  EXPECT_EQ(stage.nextWake(), 10);
  stage.advance(30);
  // At 10 ms second precedes nested, which was created during that same instant; the ticks fall at
  // 15 and 30, with late between them at 20.
  EXPECT_THAT(log, ElementsAre("second", "nested", "tick", "late", "tick"));

  root.cancel(timer);
  stage.takeChanged();
  stage.advance(1000);
  EXPECT_FALSE(stage.takeChanged());
  EXPECT_EQ(stage.nextWake(), std::nullopt);
}

TEST_F(StageTest, ADroppedClipLivesForItsDelaysButADroppedScopeTakesEverythingWithIt) {
  root.gotoAndStop(3);
  std::weak_ptr<Clip> scope;
  {
    // made ends with this block, which leaves the room to the stage; otherwise scope could not
    // expire.
    const auto made = stage.make("Scope");
    root.child("holder").add(made);
    scope = made;
  }
  Clip& room = *scope.lock();
  const std::weak_ptr<Clip> prop = room.child("prop").weak_from_this();
  prop.lock()->delay(10, note("outlives its page"));
  prop.lock()->delayOnStage(10, note("needs its page"));
  prop.lock()->delay(100, note("outlives its room"));
  room.repeat(100, note("timer"));
  room.tween({.seconds = 0.1, .x = 5, .done = note("tween")});
  room.listen(Signal::acceleration, "tilt", note("listener"));
  // prop stands on frame 1 alone, so this drops it while its delays wait.
  room.gotoAndStop(2);
  stage.advance(50);
  EXPECT_THAT(takeLog(), ElementsAre("outlives its page"));

  // holder goes and the room with it, 50 ms before the delay, the timer and the tween set for 100
  // ms would have run.
  root.gotoAndStop(1);
  stage.accelerate({1, 1, 1});
  stage.advance(1000);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_TRUE(scope.expired() && prop.expired());
}

TEST_F(StageTest, TimelinesPlayAtThirtyFramesASecondHoweverTimeIsSliced) {
  // Time spent stopped must not be made up once play is called.
  stage.advance(5000);
  root.child("mover").play();
  for (int ms = 0; ms < 170; ++ms) stage.advance(1);
  // 170 ms are 5.1 frames: frame 6, where the dot is halfway. 370 ms are 11.1, which wraps past
  // frame 11 to frame 1.
  EXPECT_EQ(root.child("mover").frame(), 6);
  EXPECT_NEAR(root.child("mover.dot").bounds().x, 50, 0.01);
  stage.advance(200);
  EXPECT_EQ(root.child("mover").frame(), 1);
}

TEST_F(StageTest, ATweenIsReplacedOnlyByOneOfTheSamePropertyAndAYoyoRestsAtEachEnd) {
  Clip& clip = root.child("kept");
  clip.tween({.seconds = 1, .x = 100, .done = note("replaced")});
  clip.tween({.seconds = 1, .alpha = 0, .done = note("faded")});
  stage.advance(500);
  EXPECT_GT(clip.position().x, 50);
  clip.tween({.seconds = 1, .x = -10, .done = note("moved")});
  stage.advance(1000);
  // replaced is missing because the second x tween took over the first one's property, while the
  // alpha tween ran on.
  EXPECT_THAT(log, ElementsAre("faded", "moved"));
  EXPECT_EQ(clip.position().x, -10);

  clip.tween({.seconds = 0.5, .scale = 1.2, .yoyoPause = 0.2});
  // The times add up to 510, 690, 1210 and 1910 ms. The scale rests at 1.2 from 500 to 700,
  // returns by 1200, rests until 1400 and is up again at 1900.
  for (const auto& [ms, scale] : {std::pair(510, 1.2), {180, 1.2}, {520, 1.0}, {700, 1.2}}) {
    stage.advance(ms);
    EXPECT_DOUBLE_EQ(clip.scale(), scale);
  }
}

TEST_F(StageTest, ThePointerPassesThroughArtAndFarViewsButNotBlockersOrMasks) {
  for (const char* name : {"kept", "first", "far", "masked"}) root.child(name).onPress(note(name));
  root.child("kept").setAlpha(0);
  // The cases in turn: through the art to a transparent clip, stopped by wall, through the art
  // again, onto far, which takes no press, inside the mask and outside it.
  const std::pair<Point, std::vector<std::string>> cases[] = {{{50, 50}, {"kept"}},    {{10, 10}, {}},
                                                              {{210, 10}, {"first"}},  {{450, 50}, {}},
                                                              {{620, 50}, {"masked"}}, {{680, 50}, {}}};
  for (const auto& [at, reached] : cases) {
    rig.tap(at);
    EXPECT_EQ(takeLog(), reached) << at.x;
  }
}

TEST_F(StageTest, APressRisesToListenersBoundOnItsWayAndTheSameHandlerBindsOnce) {
  for (int twice = 0; twice < 2; ++twice) {
    // The second round binds the same lambda again, and inner must still be logged once.
    root.child("first.inner").onPress([&] {
      log.emplace_back("inner");
      // Bound while the press is on its way up, and still reached by it.
      root.listen(Signal::press, "anywhere", note("stage"));
    });
  }
  root.child("first").onPress([&] {
    root.gotoAndStop(3);  // drops the very clip whose handler this is
    log.emplace_back("parent");
  });
  rig.tap({210, 10});
  EXPECT_THAT(log, ElementsAre("inner", "parent", "stage"));
}

TEST_F(StageTest, OneFingerIsThePointerAndOutComesWithTheNextTouch) {
  Clip& clip = root.child("kept");
  for (const auto& [signal, name] : {std::pair(Signal::over, "over"),
                                     {Signal::press, "press"},
                                     {Signal::click, "click"},
                                     {Signal::out, "out"}}) {
    clip.on(signal, note(name));
  }
  Pointer& pointer = stage.pointer();
  pointer.down(7, {50, 50});
  pointer.down(8, {900, 50});
  pointer.up(8, {900, 50});
  pointer.up(7, {60, 60});
  EXPECT_THAT(takeLog(), ElementsAre("over", "press", "click"));

  pointer.down(1, {900, 50});
  pointer.up(1, {50, 50});  // pressed elsewhere: no click
  EXPECT_THAT(takeLog(), ElementsAre("out"));

  pointer.down(1, {50, 50});
  clip.startDrag();
  pointer.move(1, {70, 80});
  pointer.cancel(1);
  pointer.up(1, {90, 90});
  pointer.move(Pointer::kMouse, {100, 100});
  // The clip's origin goes to the pointer; keeping the grip at 50, 50 would give 20, 30. cancel
  // ends the drag, so the later points move nothing and no click follows.
  EXPECT_EQ(clip.position(), (Point{70, 80}));
  EXPECT_THAT(takeLog(), ElementsAre("over", "press"));
}

TEST_F(StageTest, OnlyWhatChangedIsRedrawnAndAMovedPictureKeepsItsRaster) {
  const ScreenSize screen{2200, 1280};
  const Scene before = compose(stage, screen);
  EXPECT_TRUE(damage(before, compose(stage, screen)).empty());

  root.show("mover", 2);
  const Scene after = compose(stage, screen);
  // The screen has two pixels to a stage unit. dot, 8 units wide, goes from 0 to 10, so its old
  // pixels 0 to 16 and its new ones 20 to 36 join into one box.
  EXPECT_EQ(damage(before, after), (Box{0, 600, 36, 16}));
  EXPECT_EQ(*before.back().raster(), *after.back().raster());
}

TEST_F(StageTest, OnlyWebAddressesAreOpened) {
  for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "-x http://a", "http://a b",
                              "https://a.example/?q=1"}) {
    stage.openLink(address);
  }
  // Refused addresses leave no event at all, not even a complaint.
  EXPECT_THAT(rig.takeEvents(), ElementsAre("link https://a.example/?q=1"));
}

}  // namespace
}  // namespace parlow
