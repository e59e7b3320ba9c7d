#pragma once

#include "tests/rooms/guides.h"

// The errands of level 5. Each starts and ends on the room view.
namespace parlow::sweetShop {

// Goes to the hotspot, takes the item and steps back.
void fetch(Player& player, int hotspot, int item);

void fetchScissors(Player& player);
void fetchCandies(Player& player);
void fetchTreats(Player& player);
void fetchTins(Player& player);
// With the tins. By taps alone, as on a device without a sensor.
void tapTinsOpen(Player& player);
// With the heart key: leaves the gumball machine's panel open on the paper in its chute.
void buyPaper(Player& player);
// With the heart key: buys the paper and reads the sweets on it.
void readPaper(Player& player);
// With the paper read: ends on the winning tap of the till's dials, in its panel, with no time after it.
void answerTill(Player& player);
// With the treats: ends on the winning tap of the lunch box's dials, in its panel, with no time after it.
void answerLunchBox(Player& player);
// With the heart key.
void fetchHands(Player& player);
// With the cabinet open.
void fetchCrank(Player& player);
// With the heart key: all the rest.
void leave(Player& player);

RoomGuide guide();

}  // namespace parlow::sweetShop
