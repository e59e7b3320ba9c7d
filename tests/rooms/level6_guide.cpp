/*
 * Plays level 6 from the first tap to its end as a chain of errands on one Player, which holds all
 * the state. An errand opens a close-up, works what is in it and picks something up, and a later
 * errand uses that item by its number: thing4 is tapped in fetchHeartKey and item 4 is used in
 * fetchBulb. playThrough runs the chain in order, and walkthrough adds the last step.
 */
#include "tests/rooms/level6_guide.h"

namespace parlow::circus {

void answerHatLock(Player& player) {
  player.tap({"hit1", "thing1"});
  player.select(1);
  player.tap({"thing2", "close1", "back_btn"});
  player.select(2);
  player.tap({"rrp", "close2", "hit2", "ccc"});
  player.setDials("s", {5, 8, 9, 7});  // four balloons, seven balls, eight stars, six clubs
}

void fetchHat(Player& player) {
  answerHatLock(player);
  // The wait is here and not in answerHatLock, so that a test can leave the close-up between the
  // winning tap and the answer.
  player.awaitAnswer("dials");
  player.expectPage("zoom2");
  player.tap({"thing3", "back_btn"});
}

void fetchHeartKey(Player& player) {
  player.select(3);
  player.tap({"cer", "rrp1", "rrp2", "rrp3", "close3", "hit3", "ccc1"});
  // The values go to s1 to s4 by name, not by place, so from left to right the dials end on 4, 2,
  // 1, 3.
  player.turnDials("s",
                   {2, 3, 4, 1});  // dove, penguin, rabbit, giraffe: from the left they are s3, s1, s4, s2
  player.expectPage("zoom5");
  player.tap({"thing4", "back_btn"});
}

void fetchBulb(Player& player) {
  player.tap({"hit10", "bag"});
  player.use(4, "hitstobj1");
  player.tap({"thing5", "back_btn"});
}

// In the dial picture 1 is the ball, 4 a heart and 3 a star, so the stars are s1, s2, s4 and s7.
// The zeros fill the places between, since a value's index chooses its dial.
void fetchLocomotive(Player& player) {
  player.tap("hit4");
  player.use(5, "hitstobj2");
  player.tap({"ppv", "back_btn", "hit5", "ccc2"});
  // A ball at the top (s9), a heart on either side of it (s8, s14), and four stars below.
  player.turnDials("s", {3, 3, 0, 3, 0, 0, 3, 4, 1, 0, 0, 0, 0, 4});
  player.expectPage("zoom12");
  player.tap({"thing6", "back_btn"});
}

void fetchElephant(Player& player) {
  player.tap({"hit6", "ccc4"});
  player.use(6, "hitstobj3");
  for (int leg = 0; leg < 4; ++leg) {
    player.wait(400);
    player.pause("running");
  }
  player.tap({"thing7", "back_btn"});
}

void readPoster(Player& player) {
  player.tap({"hit12", "thing8", "back_btn"});
  player.select(8);
  player.tap({"rrpo", "close8"});
}

void fetchTin(Player& player) {
  readPoster(player);
  player.tap({"hit7", "ccc5"});
  player.use(7, "hitstobj8");
  player.tap({"s1", "s2"});  // right, and then up, up, right, down, right, right, up
  // Each round taps the cell just reached and then the next, from s2 and s3 to s8 and s9: the
  // seven moves after the first.
  for (int cell = 2; cell <= 8; ++cell) {
    player.tapAtOnce(numbered("s", cell));
    player.tapAtOnce(numbered("s", cell + 1));
  }
  player.pause("peanut");
  player.wait(Player::kPaceMs);
  player.expectPage("zoom16");
  player.pause("solved");
  player.tap({"thing9", "back_btn"});
}

void fetchBatteries(Player& player) {
  player.select(9);
  player.tap({"pom", "battery10", "battery11", "close9"});
}

void fetchDrumsticks(Player& player) {
  player.tap({"hit8", "re"});
  player.use(10, "hitstobj4");
  player.use(10, "hitstobj4");
  player.wait(500);
  player.pause("playing");
  player.wait(500);
  player.pause("played");
  player.tap({"thing12", "back_btn"});
}

void fetchStarKey(Player& player) {
  player.tap({"hit9", "ccc6"});
  player.use(12, "hitstobj6");
  player.wait(100);
  player.pause("rolled");
  player.tap({"thing13", "back_btn", "back_btn"});
}

// An errand that is not in the list, such as readPoster, never matches, and then all nine run.
void playThrough(Player& player, void (*last)(Player&)) {
  for (const auto errand : {fetchHat, fetchHeartKey, fetchBulb, fetchLocomotive, fetchElephant, fetchTin,
                            fetchBatteries, fetchDrumsticks, fetchStarKey}) {
    errand(player);
    if (errand == last) return;
  }
}

namespace {

void walkthrough(Player& player) {
  playThrough(player, fetchStarKey);
  player.tap({"hit11", "ccce"});
  player.use(13, "hitstobj7");
  player.wait(400);
  player.pause("open");
  player.wait(100);
}

}  // namespace

RoomGuide guide() { return {6, walkthrough}; }

}  // namespace parlow::circus
