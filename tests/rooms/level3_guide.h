#pragma once

#include "tests/rooms/guides.h"

// The errands of level 3. Each starts and ends on the room view.
namespace parlow::attic {

void stackBlocks(Player& player);
void setClock(Player& player);
void openDollsHouse(Player& player);
// The start of openDollsHouse: ends on the winning tap of the balloon lock, with no time after it.
void answerBalloonLock(Player& player);
void openDrawer(Player& player);
void fetchChalks(Player& player);
void openCupboard(Player& player);
// All of the above, which gives the six beads.
void fetchBeads(Player& player);
void mendCaterpillar(Player& player);
void playPiano(Player& player);
// With the ball opened: ends on the close-up of the unlocked window.
void unlockWindow(Player& player);

RoomGuide guide();

}  // namespace parlow::attic
