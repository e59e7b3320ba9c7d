#pragma once

// The steps that rows of a use table are made of.

#include "engine/room.h"

namespace parlow::effects {

// The item is used up.
inline Effect useUp() {
  return [](Room& room) { room.release(room.usedItem()); };
}

// One piece is used, and with the last of them the item.
inline Effect useOnePiece(CountedItem& counted) {
  return [&counted](Room& room) {
    room.countPieces(counted, -1);
    if (counted.gcout == 0) room.release(counted.item);
  };
}

// The item's icon hides but keeps its slot, until Room::showIcon.
inline Effect lendItem() {
  return [](Room& room) { room.strip.icon(room.usedItem()).setVisible(false); };
}

inline Effect hideTarget() {
  return [](Room& room) { room.usedTarget().setVisible(false); };
}

// A clip that is not on the shown page is skipped.
inline Effect toFrame(std::string path, int frame) {
  return [path = std::move(path), frame](Room& room) {
    if (Clip* clip = room.find(path)) clip->gotoAndStop(frame);
  };
}

inline Effect stepOn(std::string path) {
  return [path = std::move(path)](Room& room) { room.nextFrame(path); };
}

inline Effect setFlag(bool& flag) {
  return [&flag](Room&) { flag = true; };
}

inline Effect count(int& counter) {
  return [&counter](Room&) { ++counter; };
}

inline Effect blockInput() {
  return [](Room& room) { room.block(true); };
}

inline Effect hideBackButton() {
  return [](Room& room) { room.backButton().setVisible(false); };
}

// The way out has begun: the options panel can no longer interrupt it.
inline Effect hideOptions() {
  return [](Room& room) { room.shell().options().setVisible(false); };
}

inline Effect interstitial() {
  return [](Room& room) { room.shell().interAdFun(); };
}

// From whatever page shows by then.
inline Effect jumpAfter(double ms, std::string page) {
  return
      [ms, page = std::move(page)](Room& room) { room.delay(ms, [&room, page] { room.gotoAndStop(page); }); };
}

inline Effect onlyIf(Condition condition, std::vector<Effect> effects) {
  return [condition = std::move(condition), effects = std::move(effects)](Room& room) {
    if (!condition()) return;
    for (const Effect& effect : effects) effect(room);
  };
}

}  // namespace parlow::effects
