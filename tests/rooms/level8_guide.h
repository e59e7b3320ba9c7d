#pragma once

#include "tests/rooms/guides.h"

// The errands of level 8, in their order. Each starts and ends on the room view.
namespace parlow::beach_hut {

void fetchPoster(Player& player);
void fetchPearl(Player& player);
void fetchBubbleMix(Player& player);
void fetchCase(Player& player);
void fetchNet(Player& player);
// The start of fetchNet: ends on the winning tap of the case's letter wheels, in its panel, with no time after
// it.
void answerCase(Player& player);
void fetchParts(Player& player);
void fetchTugboat(Player& player);
void completeTugboat(Player& player);
void fetchKey(Player& player);
void clearWinch(Player& player);

// Runs the errands from the first to `last`.
void playThrough(Player& player, void (*last)(Player&));
// Turns the letter wheels in reach to the capitals of the words.
void spell(Player& player, std::string_view words);

RoomGuide guide();

}  // namespace parlow::beach_hut
