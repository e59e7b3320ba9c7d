#pragma once

#include "tests/rooms/guides.h"

// The errands of level 7. Each starts and ends on the room view, unless it says otherwise.
namespace parlow::nursery {

void wakeBee(Player& player);
void fetchTile(Player& player);
void openTileChest(Player& player);
void openPlayhouse(Player& player);
void fetchBook(Player& player);
// With the book: ends at the very moment when the dragon game appears.
void startDragonGame(Player& player);
// All the errands up to that moment.
void reachDragonGame(Player& player);
// Plays at a child's pace, by what the screen shows, until the count is `passes`. Ten wins.
void dodgeDragon(Player& player, int passes = 10);
// On the running fruit game: moves the basket under each fruit that still falls, until the game is won.
void catchFruit(Player& player);
// With the egg won and the bee woken: gathers the pieces that are still missing.
void fetchJigsawPieces(Player& player);

RoomGuide guide();

}  // namespace parlow::nursery
