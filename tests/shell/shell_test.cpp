/*
 * Plays the game's outer screens, from the preloader to the totals, by taps on a Player, with the
 * levels swapped for bare ones that end on command. Shell keeps the configuration and the storage
 * outside the game, so restart can build a new game that finds what the last one saved. The tests
 * then compare texts on the screen, the live Progress, the stored record and the drained events.
 * Time moves as the Player advances it, so tick counts and scores come out exact.
 */
#include <gmock/gmock.h>

#include <climits>

#include "shell/level.h"
#include "tests/support/player.h"

namespace parlow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// A level without a room. A jolt of the device ends it 500 ms later.
struct BareLevel : Level {
  using Level::Level;

  void created() override {
    startLevelTimer();
    listen(Signal::acceleration, "end", [this] { delay(500, [this] { finish(100); }); });
  }
};

class Shell : public testing::Test {
 protected:
  Shell() { restart(); }

  // emplace destroys the running game before it builds the next one, on the same storage and with
  // the config as it now stands.
  void restart() {
    game.emplace(Player::Setup{.config = config, .storage = &storage, .classes = [](Registry& classes) {
                                 for (int n = 1; n <= kLevels; ++n) {
                                   classes.add(numbered("level", n),
                                               [n] { return std::make_shared<BareLevel>(n); });
                                 }
                               }});
    // Kept apart, because the drain at the end would lose them. The 4500 ms carry the game past
    // the preloader, so tests start on playPage.
    startEvents = game->takeEvents();
    game->wait(4500);
    game->takeEvents();
  }

  // The level's timer ticks exactly `seconds` times.
  void play(int level, int seconds) {
    // For one second: 400 ms, the jolt, and finish 500 ms after it, which makes 900 ms on top of
    // the pause after the tile's tap; that pause carries the level over its tick. accelerate
    // itself waits 100 ms, so the last wait ends 200 ms after the finale.
    game->enterLevel(level);
    game->wait(seconds * 1000 - 600);
    game->accelerate({1, 1, 1});
    game->wait(600);
  }

  void toEndScreen() {
    play(9, 1);
    game->tap("nextbtnn1");
  }

  const Progress& progress() { return Mainclass::of(game->root()).progress(); }
  std::string text(std::string_view path) { return game->root().field(path).text(); }
  Store::Record stored() { return Store::decode(storage.files.at("Parlow")).value(); }

  void configure(const std::string& lines) {
    config = *Config::parse(lines);
    restart();
  }

  Config config;
  // Declared before the game, which is handed its address, and so destroyed after it.
  MemoryStorage storage;
  std::optional<Player> game;
  std::vector<std::string> startEvents;
};

TEST(Preloader, CountsAHundredFramesBehindTheDownloadAndThenASecond) {
  Player loaded;
  // A hundred frames at thirty a second take 3333 ms, and the second after them makes 4333.
  loaded.wait(4330);
  EXPECT_EQ(loaded.screen(), "");
  loaded.wait(40);
  EXPECT_EQ(loaded.screen(), "playPage");

  Player slow;
  // The count stops at frame 40 while the download stands at 0.4. The other 60 frames take 2000 ms
  // and the closing second 1000, so the page is due 3000 ms after the download completes.
  slow.rig().stage().setLoadProgress(0.4);
  slow.wait(10000);
  slow.rig().stage().setLoadProgress(1);
  slow.wait(2990);
  EXPECT_EQ(slow.screen(), "");
  slow.wait(60);
  EXPECT_EQ(slow.screen(), "playPage");
}

TEST_F(Shell, ALanguageIsPickedByItsNameNotItsFlagAndIsKept) {
  EXPECT_EQ(text("combobox.txt"), "english");
  game->tap("combobox");
  game->tapAt(game->root().child("langbox.lb8.flag").bounds().centre());
  EXPECT_EQ(text("play_btn.txt"), "play");
  for (int n = 1; n <= kLanguageCount; ++n) {
    game->tap({"combobox", numbered("lb", n)});
    EXPECT_EQ(text("combobox.txt"), kLanguages[n].larr);
    EXPECT_EQ(game->root().child("combobox.flag").label(), kLanguages[n].larr1);
    EXPECT_FALSE(game->sees("langbox"));
  }
  game->tap({"combobox", "lb8"});
  EXPECT_EQ(text("gamesClose_mc.yes_btn.txt"), "oui");
  EXPECT_EQ(text("Rate_mc.Rate.txt"), "note ce jeu");

  restart();
  EXPECT_EQ(text("combobox.txt"), "français");
  play(4, 1);
  EXPECT_EQ(text("txt"), "niveau 4 terminé");
}

TEST_F(Shell, TheLevelStripIgnoresPressesWhileItSlidesAndRemembersItsPage) {
  game->tap("play_btn");
  EXPECT_FALSE(game->sees("nextlevel"));
  for (int page = 1; page <= 4; ++page) {
    // Despite its name, prevlevel brings on the higher levels. The point is pressed blindly, since
    // the second press falls into the slide, when a tap by name could throw.
    const Point arrow = game->root().child("prevlevel").bounds().centre();
    game->tapAt(arrow);
    game->wait(500);
    game->tapAt(arrow);
    game->wait(500);
  }
  game->tap({"levl9", "options", "levelSelectBtn"});
  EXPECT_EQ(game->root().child("coml.comlevel").position().x, -3189);
  EXPECT_FALSE(game->sees("prevlevel") || game->canTap("levl8"));
}

TEST_F(Shell, OnlyUnlockedTilesOpenAndAFinaleUnlocksTheNext) {
  // With an empty store the nine levels are open, so a lower count has to be planted.
  storage.files["Parlow"] = Store::encode({{"selectCnt", 1.0}});
  restart();
  game->tap("play_btn");
  EXPECT_FALSE(game->canTap("levl2"));
  play(1, 1);
  game->tap("nextbtnn");
  EXPECT_TRUE(game->canTap("levl2"));
}

TEST_F(Shell, TheFirstScoreAndCountLastAndAnAbandonedCountIsSavedWithTheNextFinale) {
  game->enterLevel(3);
  // The 50 ticks of this visit are kept though the level is not finished. They count towards the
  // score of the later visit, 5000000 / (50 + 120) = 29411 rounded down, while timeCount3 stays
  // 50.
  game->wait(50000);
  game->tap({"options", "menuBtn"});
  play(2, 125);
  EXPECT_EQ(text("levelscore_txt"), "40000");
  play(2, 175);
  EXPECT_EQ(text("levelscore_txt"), "40000");
  play(3, 120);
  EXPECT_EQ(stored(), (Store::Record{{"selectCnt", 9.0},
                                     {"gameScore2", 40000},
                                     {"timeCount2", 125},
                                     {"gameScore3", 29411},
                                     {"timeCount3", 50}}));

  play(9, 3550);
  // 125 + 50 + 3550 = 3725 seconds, which is 62:05; the last level adds 5000000 / 3550 = 1408.
  EXPECT_EQ(text("totaltime_mc"), "62:05");
  EXPECT_EQ(text("totalscore_mc"), std::to_string(40000 + 29411 + 1408));
}

TEST_F(Shell, TheOptionsPanelPausesTheTimerAndClosingItTwiceStartsOnlyOne) {
  game->enterLevel(6);
  game->tap("options");
  game->wait(30000);
  // No time passes between the two, so the panel still takes the second tap. A second timer would
  // make 20 ticks instead of 10.
  game->tapAtOnce("closeOp");
  game->tapAtOnce("closeOp");
  game->wait(10000);
  EXPECT_EQ(progress().timeCount[6], 10);

  game->tap("options");
  game->tapAtOnce("closeOp");
  game->tapAtOnce("menuBtn");  // leaves with the timer running
  game->wait(10000);
  EXPECT_EQ(progress().timeCount[6], 10);
}

TEST_F(Shell, NothingOfALevelThatWasLeftActsAnyMore) {
  game->enterLevel(1);
  game->wait(3000);
  game->tap("options");
  // The jolt starts the 500 ms delay to finish, and accelerate lets 100 of them pass. Leaving now
  // must drop the rest, or level 1 would score and save while level 2 is open.
  game->accelerate({1, 1, 1});
  game->tapAtOnce("levelSelectBtn");
  game->tap("levl2");
  game->wait(2000);
  EXPECT_EQ(game->screen(), "addlevel");
  EXPECT_EQ(progress().gameScore[1], 0);
  EXPECT_THAT(storage.files, IsEmpty());
}

TEST_F(Shell, StoredValuesOfTheWrongTypeOrOutOfRangeCountAsAbsentAndTotalsDoNotOverflow) {
  for (const Store::Value& strloc : {Store::Value(0), Store::Value(99), Store::Value("8")}) {
    // Planted anew in each round, because the finale of the round before has saved over it.
    // selectCnt must count as absent too, or level 9 would not open.
    storage.files["Parlow"] = Store::encode({{"strloc", strloc},
                                             {"loc1", 5},
                                             {"loc2", 34},
                                             {"selectCnt", -2.0},
                                             {"timeCount1", -5},
                                             {"gameScore1", 1.5},
                                             {"gameScore2", INT_MAX},
                                             {"gameScore3", INT_MAX},
                                             {"timeCount2", INT_MAX},
                                             {"timeCount9", INT_MAX}});
    restart();
    EXPECT_EQ(text("play_btn.txt"), "play");
    EXPECT_EQ(game->root().child("combobox.flag").label(), "en");
    EXPECT_EQ(progress().timeCount[1] + progress().gameScore[1], 0);
    play(9, 2);
    EXPECT_EQ(text("totalscore_mc"), "2147483647");
    // INT_MAX seconds are 35791394 minutes and 7 seconds: the sum stops at the limit instead of
    // wrapping.
    EXPECT_EQ(text("totaltime_mc"), "35791394:07");
  }
}

TEST_F(Shell, AnUnreadableStoreIsSetAsideNotOverwritten) {
  storage.files["Parlow"] = "scribble";
  restart();
  EXPECT_THAT(startEvents, Contains(testing::StartsWith("console")));
  play(1, 5);
  EXPECT_EQ(storage.files.at("Parlow.damaged"), "scribble");
  EXPECT_TRUE(stored().contains("gameScore1"));
}

TEST_F(Shell, TheTuneFollowsActivationAndMuting) {
  game->send(Signal::deactivate);
  game->send(Signal::activate);
  EXPECT_THAT(game->takeEvents(), ElementsAre("stop sounds", "stop sounds", "sound bgSound"));

  game->enterLevel(1);
  game->tap({"options", "sound"});
  // The label names what the next tap does, so the sound is off here.
  EXPECT_EQ(text("optionsPanel.sound.txt"), "sound on");
  game->send(Signal::activate);
  game->tap("menuBtn");
  EXPECT_THAT(game->takeEvents(), Not(Contains("sound bgSound")));

  game->enterLevel(1);
  game->tap({"options", "sound"});
  EXPECT_EQ(game->takeEvents().back(), "sound bgSound");
}

TEST_F(Shell, TheBackKeyRaisesTheExitDialogEvenWhileItFades) {
  game->send(Signal::backKey);
  EXPECT_FALSE(game->canTap("play_btn"));
  game->tap("no_btn");
  // The key comes while the dialog is still fading out. The end of that fade must not take away
  // the dialog raised again.
  game->send(Signal::backKey);
  game->wait(1000);
  EXPECT_EQ(game->root().child("gamesClose_mc").alpha(), 1);
  game->tap("no_btn");
  game->wait(200);
  EXPECT_TRUE(game->canTap("play_btn"));

  game->send(Signal::backKey);
  game->tap("yes_btn");
  EXPECT_THAT(game->takeEvents(), ElementsAre("stop sounds", "exit"));
}

TEST_F(Shell, AdsAreLoadedThenShownAndTheVideoComesEveryOtherLevel) {
  EXPECT_FALSE(game->sees("banner"));
  configure("bannerID = b\nfullID = f\nvideoID = v");
  EXPECT_TRUE(game->sees("banner"));
  game->enterLevel(1);
  game->tap({"options", "closeOp", "options", "adCard.close", "levelSelectBtn"});
  for (int level = 1; level <= 3; ++level) play(level, 1);
  // Each finale flushes once. The video is loaded between the first and the second and shown after
  // the third.
  EXPECT_THAT(game->takeEvents(), ElementsAre("interstitial load", "interstitial show", "flush", "video load",
                                              "flush", "flush", "video show"));
  EXPECT_TRUE(game->sees("adCard"));
}

TEST_F(Shell, ButtonsOpenTheirAddressesAndThoseWithoutOneAreDimmed) {
  configure("storePage = https://s\nwalkthrough6 = https://w6\ndeveloperPage = file:///d\nlink2 = http://g2");
  game->enterLevel(6);
  game->tap({"options", "walk_mc", "levelSelectBtn"});
  toEndScreen();
  // Seven taps give four links. tap throws on a clip that cannot be reached, so the buttons
  // without an address must still take the press; ElementsAre proves that they open nothing.
  game->tap({"rate_btn", "Rate_mc", "more_btn", "try_btn", "try_btn2", "link1", "link2"});
  game->send(Signal::deactivate);  // no longer followed after the totals
  EXPECT_THAT(game->takeEvents(),
              ElementsAre("interstitial load", "link https://w6", "flush", "link https://s", "link https://s",
                          "link https://s", "link http://g2"));
  EXPECT_LT(game->root().child("more_btn").alpha(), game->root().child("Rate_mc").alpha());
}

TEST_F(Shell, TheMoreGamesListScrollsAStepAtATimeToBothItsEnds) {
  toEndScreen();
  // The second press arrives at the same instant as the first and must not add a step.
  game->tapAtOnce("up_mc");
  game->tap("up_mc");
  EXPECT_TRUE(game->canTap("link2") && !game->canTap("link1"));
  while (game->canTap("up_mc")) game->tap("up_mc");
  EXPECT_TRUE(game->canTap("link15") && game->canTap("link17"));
  while (game->canTap("down_mc")) game->tap("down_mc");
  EXPECT_TRUE(game->canTap("link1") && game->canTap("link3"));

  game->tap({"close_mc", "box2"});
  EXPECT_FALSE(game->sees("close_mc"));
  EXPECT_EQ(game->root().child("box2").frame(), 2);
  game->tap("Again_btn");
  EXPECT_EQ(game->screen(), "playPage");
}

}  // namespace
}  // namespace parlow
