#pragma once

#include "tests/rooms/guides.h"

// The errands of level 6, each of which needs the one before. Each starts and ends on the room view.
namespace parlow::circus {

void fetchHat(Player& player);
// The start of fetchHat: ends on the winning tap of the booth's lock, on its close-up, with no time after it.
void answerHatLock(Player& player);
void fetchHeartKey(Player& player);
void fetchBulb(Player& player);
void fetchLocomotive(Player& player);
void fetchElephant(Player& player);
void fetchTin(Player& player);
void fetchBatteries(Player& player);
void fetchDrumsticks(Player& player);
void fetchStarKey(Player& player);

// Runs the errands in order, up to and including `last`.
void playThrough(Player& player, void (*last)(Player&));
// Needs no other errand.
void readPoster(Player& player);

RoomGuide guide();

}  // namespace parlow::circus
