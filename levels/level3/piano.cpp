// The toy piano. Its six keys must be played in the order of the mended caterpillar's beads; that opens the
// ball. A key stays down for as long as it counts: a wrong note ends the attempt, and all keys spring up.

#include "levels/level3/level3.h"

namespace parlow {
namespace {

constexpr int kTune[] = {6, 4, 5, 2, 1, 3};  // the keys, numbered from the left
constexpr int kNotes = std::size(kTune);
constexpr int kBall = 12;
constexpr int kUp = 1;
constexpr int kDown = 2;

// The flag in `a` of the tune's first, second, ... note.
constexpr int flagOf(int note) { return 13 + note; }

}  // namespace

void level3::addPiano() {
  for (int note = 1; note <= kNotes; ++note) {
    prop(numbered("pianoKey", kTune[note - 1])).on(kUp, [this, note](Prop& key) {
      key.child("y", kTune[note - 1]).onPress([this, &key, note] {
        key.gotoAndStop(kDown);
        playNote(note);
      });
    });
  }
}

// The first note starts the tune afresh, once the caterpillar is whole.
void level3::playNote(int note) {
  int& played = counter(countv);
  if (note == 1 ? a[20] : played == note - 1) {
    played = note;
    a[flagOf(note)] = true;
  } else {
    forgetTune();
  }
  delay(100, [this] { liftKeys(); });
  if (played == kNotes) delay(200, [this] { openBall(); });
}

// Lifts every key that is no part of the tune so far.
void level3::liftKeys() {
  for (int note = counter(countv) + 1; note <= kNotes; ++note) {
    child("piano").child("y", kTune[note - 1]).parent()->gotoAndStop(kUp);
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
  liftKeys();
  show("panel8.ball_mc.ball", 1);
  show("panel8.ball_mc.ball.yellow", 1);
}

void level3::openBall() {
  a[21] = true;
  moveinventory();
  show("panel8.ball_mc.ball", 7);
  strip.icon(kBall).child("shell").gotoAndStop(2);
  restorePiano();
}

}  // namespace parlow
