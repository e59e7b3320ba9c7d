#pragma once

#include "tests/rooms/guides.h"

// The errands of level 1, in the order of the story. Each starts on a room view and ends on one.
namespace parlow::toyroom {

void fetchPurse(Player& player);
void fetchCoins(Player& player);
void feedCoinMachine(Player& player);
void fetchBallAndOne(Player& player);
void fetchTwo(Player& player);
void fetchThree(Player& player);
void fetchShelfStars(Player& player);
void fetchBatteries(Player& player);
void powerMusicBox(Player& player);
void fetchLastStar(Player& player);
void unlockDoor(Player& player);

// All the errands before this one.
void playUpTo(Player& player, void (*errand)(Player&));
// From any page.
void goToView(Player& player, int view);
// Taps stem + digit for each digit, with no time between.
void tapDigits(Player& player, std::string_view stem, std::string_view digits);

RoomGuide guide();

}  // namespace parlow::toyroom
