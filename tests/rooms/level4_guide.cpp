/*
 * Plays level 4 from the tilt toys to the level complete screen. Items are examined in their
 * panels to release others, and playOn() keeps the errands in the order those items require.
 * Things of one kind are used under a single item number, such as 25 for the four carrots.
 * answer() leans on the shared enterAnswer() and adds the way to two puzzles that lie deep in the
 * room.
 */
#include "tests/rooms/level4_guide.h"

#include "engine/room.h"
#include "tests/support/answers.h"

namespace parlow::farmhouse {
namespace {

void tapTimes(Player& player, std::string_view name, int times) {
  for (int i = 0; i < times; ++i) player.tap(name);
}

// Lets an animation run for the given time and then takes its picture.
void watch(Player& player, double ms) {
  player.wait(ms);
  player.pause("watched");
}

// The rosettes and the trunk's keys lie two and three pages deep, where random taps seldom stay. Who has
// read their clue goes there, from whatever page or panel.
bool answer(Player& player) {
  // A puzzle already in reach is answered on the spot. The travelling below starts when there is
  // none.
  if (enterAnswer(player)) return true;
  const Room& room = player.level<Room>();
  // Skips buttons that are out of reach, so one list serves from any depth: on the room view the
  // back buttons are passed over and the way in starts at once.
  const auto tapEach = [&](std::initializer_list<std::string> buttons) {
    for (const std::string& button : buttons) {
      if (player.canTap(button)) player.tapAtOnce(button);
    }
  };
  // Each puzzle counts from the moment its clue is open until its own result is. If both are
  // waiting, the rosettes go first.
  const bool rosettes = room.open[5] && !room.open.all(14, 16);
  const bool trunk = room.open[4] && !room.open[23];
  if (!rosettes && !trunk) return false;
  // The panel's number makes its close button, so 13 gives close13_mc. It goes first, then up to
  // two steps back to the room.
  tapEach({numbered("close", room.examined()) + "_mc", "back_btn", "back_btn"});
  rosettes ? tapEach({"hit5", "zss2", "zss31", "zss4", "zss5"}) : tapEach({"hit8", "zss51"});
  // False if the way in did not lead to a puzzle that can be answered.
  return enterAnswer(player);
}

void walkthrough(Player& player) {
  player.tap({"hit15", "zss7", "back_btn", "back_btn"});
  fetchTiltToys(player);
  fetchShowCard(player);
  playOn(player);
}

}  // namespace

void fetchTiltToys(Player& player) {
  player.tap({"hit2", "thing8", "back_btn", "hit4", "thing9", "back_btn", "hit3", "thing10", "back_btn"});
}

void fetchShowCard(Player& player) {
  for (const int toy : {8, 9, 10}) {
    player.select(toy);
    // Toys 8, 9 and 10 answer to zs6, zs7 and zs8, five taps each. The last one releases the show
    // card.
    tapTimes(player, numbered("zs", toy - 2), 5);
    if (toy == 10) player.tap("thing7");
    player.closePanel();
  }
}

// On the dials 1 is a heart, 2 a star and 3 a horseshoe. After each rosette zss2 is tapped again
// to get to the next one. The prize, item 5, releases 1, and 1 releases the water, 15.
void fetchWater(Player& player) {
  player.select(7);
  player.tap({"zs5", "close7_mc", "hit5", "zss2", "zss31"});
  player.turnDials("s", {2, 1, 1, 1, 1, 1});  // the bee: a star among hearts
  player.tap({"zss2", "zss4"});
  player.turnDials("s", {1, 3, 3, 3, 3, 3});  // the butterfly: a heart among horseshoes
  player.tap({"zss2", "zss5"});
  player.turnDials("s", {3, 2, 2, 2, 2, 2});  // the ladybird: a horseshoe among stars
  player.tap({"thing5", "back_btn"});
  player.select(5);
  player.tap({"thing1", "close5_mc"});
  player.select(1);
  player.tap({"zs1", "thing15", "close1_mc"});
}

// Needs the water from fetchWater().
void answerPondBox(Player& player) {
  player.tap({"hit6", "thing13", "thing24", "thing25", "thing26", "back_btn"});
  player.select(13);
  player.use(15, "hitstobj9");
  // The three balls are used as item 24, on hitstobj10 to hitstobj12. Each use is watched for 1300
  // ms before its prize, thing21 to thing23, is taken.
  for (int ball = 0; ball < 3; ++ball) {
    player.use(24, numbered("hitstobj", 10 + ball));
    watch(player, 1300);
    player.tap(numbered("thing", 21 + ball));
  }
  player.tap({"close13_mc", "hit7", "thing14", "back_btn"});
  player.select(14);
  player.tap("zs81");
  player.setDials("s", {1, 2, 3});  // duck, frog, turtle, by their pips
}

void fetchHat(Player& player) {
  answerPondBox(player);
  // answerPondBox() stops at the winning tap, so the box needs time to open before thing2 can be
  // taken.
  player.awaitAnswer("dials");
  player.tap({"thing2", "close14_mc"});
  player.select(2);
  player.tap({"zs2", "thing6", "close2_mc"});
  player.select(6);
  player.tap({"zs4", "close6_mc", "hit8", "zss51"});
  player.tap({"s1", "s2", "s3", "s4"});  // the tractor passes sheep, pig, cow and rooster
  player.tap({"thing26", "back_btn"});
}

// Item 26, from fetchHat(), opens a panel that shuts with close15_mc. The errand leaves with the
// music box, item 4, and the ball, item 16, both needed by fetchHorseshoe().
void fetchBallAndMusicBox(Player& player) {
  player.select(26);
  player.tap({"thing18", "close15_mc", "hit5", "zss1"});
  player.use(18, "hitstobj1");
  watch(player, 400);
  player.tap({"thing3", "thing4", "back_btn"});
  player.select(3);
  player.tap({"zs3", "thing16", "close3_mc"});
}

void fetchSeeds(Player& player) { player.tap({"hit11", "zs9", "thing17", "back_btn"}); }

// Takes thinn25, thinn26 and thinn28. The fourth, thinn27, comes from growCarrot().
void fetchThreeCarrots(Player& player) {
  player.tap({"hit9", "thinn25", "back_btn", "hit13"});
  tapTimes(player, "zs11", 4);
  player.tap({"thinn26", "back_btn", "hit1", "c1", "r1", "c2", "r1", "c3", "r1", "c4", "r1", "back_btn"});
  player.tap({"hit10", "thing11", "back_btn"});
  player.select(11);
  player.tap({"zs82", "s4", "s1", "s3", "s2"});  // grapes, strawberry, cherries, pear
  player.tap({"thinn28", "close11_mc"});
}

void growCarrot(Player& player) {
  fetchSeeds(player);
  player.tap("hit12");
  player.use(17, "hitstobj2");
  watch(player, 1600);
  player.tap({"thinn27", "back_btn"});
}

// One carrot goes to each of four targets, in the order 4, 3, 6, 5.
void fetchBallRun(Player& player) {
  player.tap({"hit14", "zss6"});
  for (const int pony : {4, 3, 6, 5}) player.use(25, numbered("hitstobj", pony));
  watch(player, 100);
  player.tap({"thing12", "back_btn"});
}

void fetchHorseshoe(Player& player) {
  player.select(12);
  // The ball goes down five lanes in an order of its own, 13, 14, 17, 16, 15, with 400 ms for each
  // run. The winder can be taken after the last.
  for (const int lane : {13, 14, 17, 16, 15}) {
    player.use(16, numbered("hitstobj", lane));
    player.wait(400);
  }
  player.pause("winder");
  player.tap({"thing19", "close12_mc"});
  player.select(4);
  player.use(19, "hitstobj8");
  watch(player, 400);
  player.tap({"thing20", "close4_mc"});
}

void playOn(Player& player) {
  for (const auto errand : {fetchWater, fetchHat, fetchBallAndMusicBox, fetchThreeCarrots, growCarrot,
                            fetchBallRun, fetchHorseshoe}) {
    errand(player);
  }
  player.tap({"hit15", "zss7"});
  player.use(20, "hitstobj7");
  tapTimes(player, "zs99", 5);
  // The sixth tap lets no time pass, so the 310 ms watched next are counted from it.
  player.tapAtOnce("zs99");
  watch(player, 310);
  player.wait(200);
}

RoomGuide guide() { return {4, walkthrough, answer}; }

}  // namespace parlow::farmhouse
