#pragma once

#include "engine/flags.h"

namespace parlow::toyroom {

// The items, by the numbers of their icons obj<N> and their pick-ups sobj<N>.
enum Item {
  kPurse = 1,
  kCoins,
  kBall,
  kNumberOne,
  kBox,
  kHeartKey,
  kNumberTwo,
  kLargeRing,
  kMiddleRing,
  kSmallRing,
  kNumberThree,
  kStars,
  kBatteries,
  kMoonKey,
};

// An item that is gathered in pieces, which share one icon. None can be placed before all are found.
struct Pieces {
  Item item;
  int total;
  const char* one;   // the tooltip's word for one piece
  const char* many;  // and for more
  Flags taken;       // by piece
  Flags placed;      // by slot
  int found = 0;
  int held = 0;

  bool allFound() const { return found == total; }
  bool allPlaced() const { return placed.all(1, total); }
};

// Furniture that opens by itself once, when it is unlocked, and from then on as the player likes.
struct Openable {
  bool unlocked = false;
  bool shutAgain = false;

  int frame() const { return !unlocked ? 1 : shutAgain ? 3 : 2; }
};

// Four keys on which the tune is played.
struct Keyboard {
  const char* owner;    // the prop that holds them
  const char* key;      // the stem of their names
  const char* display;  // the text field with the digits played
  Flags pressed;        // since the last reset
  int presses = 0;      // the same; unlike the display, it outlasts the page
  bool solved = false;
};

// All that one play has achieved. Starting afresh is assigning a new one.
struct Play {
  bool gstart = false;  // the play has begun
  int tim = 0;          // seconds on the room's own clock
  int dumobj = 0;       // the selected item; 0 for none
  bool pc = false;      // an examine panel is open

  Flags t;                                   // item taken
  Flags rpos;                                // item used up
  Pieces coins{kCoins, 3, "coin", "coins"};  // its slots are yellow, red and green
  Pieces stars{kStars, 4, "star", "stars"};
  Pieces batteries{kBatteries, 3, "Battery", "batteries"};

  Openable cupboard;  // by the fruit grid
  Openable cabinet;   // by the train's wheels
  Openable edoor;     // the drawer under the elephant, by the ball
  Openable cdoor;     // the drawer under the colour cabinet, by the rings

  bool fruitvar = false;  // the fruit chart was seen
  bool chatvar = false;   // the song book was seen
  int indx = 1;           // the wheel code that is asked; 4 after the last
  int wcount = 0;         // wheels tapped for it
  Keyboard guitar{"kit_mc", "kbut", "kittar_text"};
  Keyboard musicBox{"p15_mc", "mbut", "music_text"};

  Flags p12kitvar;           // the guitar has reached this frame
  Flags p15var;              // the music box has
  bool numsetvar = false;    // the star shelf is open
  bool musicsetvar = false;  // the music box has power
  bool p17var6 = false;      // the magic box is open
  bool keysetvar = false;    // the door is unlocked
};

}  // namespace parlow::toyroom
