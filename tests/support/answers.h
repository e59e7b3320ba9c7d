#pragma once

#include "tests/support/player.h"

namespace parlow {

// The puzzle widget whose parts a finger can reach now, if there is one.
Clip* widgetInReach(Player& player);

// Enters the answer of that widget by taps, from whatever state it is in, and lets no time pass. Whether it
// knew how: mazes to drag through and the two real-time games are left to the room's guide.
bool enterAnswer(Player& player);

// For a walkthrough: enters the answer, and waits for the puzzle to report.
void solveWidget(Player& player);

}  // namespace parlow
