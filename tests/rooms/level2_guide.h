#pragma once

#include "tests/rooms/guides.h"

// The errands of level 2. Each starts and ends on the room view.
namespace parlow::study {

void fetchStar(Player& player);
void fetchSketchbook(Player& player);
void fetchHeart(Player& player);
void fetchInk(Player& player);
void fetchFlower(Player& player);
void fetchMoon(Player& player);
void openToyChest(Player& player);
void fetchFirstSun(Player& player);
// With the four shapes: leaves the maze box's panel open on the second sun.
void solveMazeBox(Player& player);

// The way through a maze, by its class, on the stage.
std::vector<Point> mazeRoute(const std::string& maze);

RoomGuide guide();

}  // namespace parlow::study
