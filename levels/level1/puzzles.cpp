// The fruit grid, the train's wheels, and the tune on the guitar and on the music box.

#include "levels/level1/level1.h"
#include "platform/stage/controls.h"

namespace parlow {
namespace {

constexpr int kTiles = 12;
constexpr int kFruitCode[kTiles] = {4, 3, 3, 2, 2, 1, 4, 4, 4, 3, 2, 4};
constexpr int kWheels = 3;
constexpr int kWheelCodes = 3;
constexpr std::string_view wheelarray[kWheelCodes + 1] = {"", "211", "132", "323"};
constexpr Glow kWheelGlow{.blur = 5, .strength = 4};
constexpr int kKeys = 4;
constexpr std::string_view kTune = "3214";

// Adds the number of the part to the display, and tells what that then reads.
const std::string& enter(TextField& display, const Clip& part) {
  display.setText(numbered(display.text(), part.number()));
  return display.text();
}

// Shows the entry in pictures, on the children echo1 to echo<places>. Their frame 1 is empty, and the pictures
// of the parts come after `skipped` others.
void echo(const Clip& owner, int places, std::string_view entry, int skipped = 0) {
  for (int n = 1; n <= places; ++n) {
    owner.child("echo", n).gotoAndStop(n > std::ssize(entry) ? 1 : 1 + skipped + entry[n - 1] - '0');
  }
}

}  // namespace

void level1::armFruitGrid() {
  for (int n = 1; n <= kTiles; ++n) {
    child("bero_mc.f", n).onPress([this](const Event& press) { fruitmatch(*press.current); });
  }
}

void level1::fruitmatch(Clip& tile) {
  tile.turn();
  if (!fruitvar) return;
  for (int n = 1; n <= kTiles; ++n) {
    if (child("bero_mc.f", n).frame() != kFruitCode[n - 1]) return;
  }
  cupboard.unlocked = true;
  for (int n = 1; n <= kTiles; ++n) child("bero_mc.f", n).off(Signal::press);
  later(100, [this] { reveal("mpage2"); });
}

void level1::armWheels() {
  if (cabinet.unlocked) return;
  for (int n = 1; n <= kWheels; ++n) {
    child("wheel", n).onPress([this](const Event& press) { wheelfun(*press.current); });
  }
}

// Every third tap decides. A wrong entry asks the same code again.
void level1::wheelfun(Clip& wheel) {
  for (int n = 1; n <= kWheels; ++n) child("wheel", n).setGlow(std::nullopt);
  wheel.setGlow(kWheelGlow);
  wheel.gotoAndStop(2);
  const std::string& entry = enter(field("train_text"), wheel);
  echo(child("cabWindow"), kWheels, entry, (std::min(indx, kWheelCodes) - 1) * kWheels);
  if (++wcount < kWheels || indx > kWheelCodes) return;

  const bool right = wcount == kWheels && coins.allPlaced() && entry == wheelarray[indx];
  later(100, [this, right, code = indx] {
    clearWheels();
    if (!right || code != indx) return;
    if (++indx <= kWheelCodes) return restoreRoom();
    cabinet.unlocked = true;
    reveal("page7");
  });
}

void level1::clearWheels() {
  wcount = 0;
  if (label() != "page6") return;
  setText("train_text", "");
  echo(child("cabWindow"), kWheels, "");
  for (int n = 1; n <= kWheels; ++n) {
    child("wheel", n).setGlow(std::nullopt);
    child("wheel", n).gotoAndStop(1);
  }
}

void level1::armGuitar() {
  for (int n = 1; n <= kKeys; ++n) {
    keyOf(guitar, n).onPress([this](const Event& press) {
      if (!pressKey(guitar, *press.current, chatvar)) return;
      for (int each = 1; each <= kKeys; ++each) keyOf(guitar, each).off(Signal::press);
      later(200, [this] { reveal("page12"); });
    });
  }
  child("kit_mc.rbutton").onPress([this](const Event& press) {
    press.current->gotoAndStop(2);
    resetKeys(guitar);
  });
}

void level1::armMusicBox() {
  if (musicBox.solved) return;
  for (int n = 1; n <= kKeys; ++n) {
    keyOf(musicBox, n).onPress([this](const Event& press) {
      if (!pressKey(musicBox, *press.current, true)) return;
      later(200, [this] {
        p15var[9] = true;
        restoreRoom();
      });
    });
  }
  child("p15_mc.reset_btn").onPress([this](const Event& press) {
    press.current->gotoAndStop(2);
    resetKeys(musicBox);
  });
}

Clip& level1::keyOf(const Keyboard& keyboard, int number) const {
  return child(keyboard.owner).child(keyboard.key, number);
}

// Whether this press solves the keyboard: it is listening, and the first four since the last reset are the tune.
bool level1::pressKey(Keyboard& keyboard, Clip& key, bool listening) {
  const Clip& owner = child(keyboard.owner);
  keyboard.pressed[key.number()] = true;
  const std::string& entry = enter(owner.field(keyboard.display), key);
  const bool solves = ++keyboard.presses <= kKeys && entry == kTune && listening;
  if (solves) keyboard.solved = true;
  showKeys(owner, keyboard);
  return solves;
}

// A finger points at the reset key once nothing else helps: the entry is full, or was begun on another visit.
void level1::showKeys(const Clip& owner, const Keyboard& keyboard) {
  const std::string& entry = owner.field(keyboard.display).text();
  for (int n = 1; n <= kKeys; ++n) owner.child(keyboard.key, n).gotoAndStop(keyboard.pressed[n] ? 2 : 1);
  echo(owner, kKeys, entry);
  const bool stuck = keyboard.presses >= kKeys || keyboard.presses > std::ssize(entry);
  owner.child("resetSign").setVisible(stuck && !keyboard.solved);
}

void level1::resetKeys(Keyboard& keyboard) {
  if (keyboard.solved) return;
  keyboard.presses = 0;
  keyboard.pressed = {};
  child(keyboard.owner).setText(keyboard.display, "");
  showKeys(child(keyboard.owner), keyboard);
}

}  // namespace parlow
