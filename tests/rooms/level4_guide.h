#pragma once

#include "tests/rooms/guides.h"

// The errands of level 4. Each starts and ends on the room view.
namespace parlow::farmhouse {

void fetchTiltToys(Player& player);
// With the tilt toys, by taps alone.
void fetchShowCard(Player& player);
// These three follow each other, from the show card on.
void fetchWater(Player& player);
void fetchHat(Player& player);
// The start of fetchHat: ends on the winning tap of the pond box's dials, in its panel, with no time after it.
void answerPondBox(Player& player);
void fetchBallAndMusicBox(Player& player);

void fetchSeeds(Player& player);
// All but the one in the planter.
void fetchThreeCarrots(Player& player);
void growCarrot(Player& player);
// With the four carrots.
void fetchBallRun(Player& player);
// With the ball, the ball run and the music box.
void fetchHorseshoe(Player& player);
// From the show card to the level complete screen.
void playOn(Player& player);

RoomGuide guide();

}  // namespace parlow::farmhouse
