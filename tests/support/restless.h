#pragma once

#include "tests/rooms/guides.h"

namespace parlow {

// Throws unless the held items fill the lowest slots, each icon on its slot, and no other icon shows.
void checkStrip(Player& player);

// Plays the room that the player has entered: taps anything in reach at any moment, knows only the answers
// of the puzzles, and checks the strip after every move. Throws if the room is not finished in the end.
void playRestlessly(Player& player, const RoomGuide& guide, uint64_t seed);

}  // namespace parlow
