#pragma once

#include "tests/rooms/guides.h"

// The errands of level 9. Each starts and ends on the room view, and runs those that must come before it.
namespace parlow::bedroom {

void fetchBinoculars(Player& player);
// The start of fetchBinoculars: ends on the winning swap of the window's tiles, with no time after it.
void answerWindowTiles(Player& player);
void fetchStoryBook(Player& player);
void fetchMoonflower(Player& player);
void fetchScroll(Player& player);
void fetchNightcap(Player& player);
void fetchHeartKey(Player& player);
void fetchCasketAndLetter(Player& player);
// The casket and all four stars.
void fetchStars(Player& player);
void fetchMoon(Player& player);

RoomGuide guide();

}  // namespace parlow::bedroom
