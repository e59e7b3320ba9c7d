// The toy piano. Its six keys must be played in the order of the mended caterpillar's beads; that opens the
// ball. A right key stays down until the page is left, and a wrong one springs back and ends the attempt.

#include "levels/level3/level3.h"

namespace parlow {
namespace {

constexpr int kTune[] = {6, 4, 5, 2, 1, 3};  // the keys, numbered from the left
constexpr int kNotes = std::size(kTune);
constexpr int kUp = 1;
constexpr int kDown = 2;

// The flag in `a` of the tune's first, second, ... note.
constexpr int flagOf(int note) { return 13 + note; }

}  // namespace

void level3::addPiano() {
  int& played = counter(countv);
  for (int note = 1; note <= kNotes; ++note) {
    const auto press = [this, &played, note] {
      if (note > 1) {
        played = played == note - 1 ? note : 0;
      } else if (a[20]) {
        played = 1;
      }
    };
    prop(numbered("pianoKey", kTune[note - 1]))
        .on(kUp,
            [note, press](Prop& key) {
              key.child("y", kTune[note - 1]).onPress([&key, press] {
                press();
                key.gotoAndStop(kDown);
              });
            })
        .on(kDown, [this, &played, note](Prop& key) {
          if (played == note) a[flagOf(note)] = true;
          if (played == 0) {
            forgetTune();
            key.step(100, [&key] { key.gotoAndStop(kUp); });
          }
          if (note == kNotes && a.all(flagOf(1), flagOf(kNotes))) key.step(200, [this] { openBall(); });
        });
  }
}

// The piano's window is dark until the caterpillar is whole, and in the end shows the opened ball.
void level3::restorePiano() { showLatest(child("piano"), {{a[20], 2}, {a[21], 3}}); }

void level3::forgetTune() {
  counter(countv) = 0;
  for (int note = 1; note <= kNotes; ++note) a[flagOf(note)] = false;
}

void level3::resetBall() {
  if (a[21]) return;
  forgetTune();
  show("panel8.ball_mc.ball", 1);
  show("panel8.ball_mc.ball.yellow", 1);
}

void level3::openBall() {
  a[21] = true;
  moveinventory();
  show("panel8.ball_mc.ball", 7);
  restorePiano();
}

}  // namespace parlow
