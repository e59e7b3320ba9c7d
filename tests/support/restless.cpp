/*
 * Plays a room with random taps and pauses, mixed with the answers to its puzzles, until the
 * screen is no longer "addlevel". Before each move playRestlessly has checkStrip compare the
 * strip's slots with its icons; the move then picks from the targets that the rig lists at that
 * moment. One seeded Random makes the choices, so an added or dropped draw changes the moves that
 * follow it.
 */
#include "tests/support/restless.h"

#include "tests/support/answers.h"

namespace parlow {
namespace {

// The pauses below average 202 ms, so this many moves come to more than eight hours of game time.
constexpr int kMostMoves = 150000;
// Often no time at all, and often less than a step of a sequence.
constexpr double kPausesMs[] = {0, 0, 20, 60, 120, 120, 250, 350, 550, 550};

class Restless {
 public:
  Restless(Player& player, const RoomGuide& guide, uint64_t seed)
      : player_(player), guide_(guide), random_(seed) {}

  void move() {
    // Of 100 moves about 8 try an answer, 22 tap the strip and then the room, 10 the strip alone
    // and 60 the room alone.
    const double whim = random_.next();
    if (whim < 0.08) {
      const bool answered = (guide_.answer != nullptr && guide_.answer(player_)) || enterAnswer(player_);
      if (answered && random_.next() < 0.5) leaveAtOnce();
    } else if (whim < 0.3) {
      // No time passes between the two, and the second tap chooses from a fresh list, since the
      // first may have changed what is in reach.
      tapAny(Where::strip);
      tapAny(Where::room);
    } else {
      tapAny(whim < 0.4 ? Where::strip : Where::room);
    }
    player_.wait(kPausesMs[below(std::size(kPausesMs))]);
  }

 private:
  enum class Where { strip, room };

  // Relies on next() staying below 1. A count of 0 gives 0, which is no valid index, so tapAny
  // checks for an empty list first.
  size_t below(size_t count) { return static_cast<size_t>(random_.next() * static_cast<double>(count)); }

  // Before the puzzle just answered has had its moment: closes the open panel, or goes back.
  void leaveAtOnce() {
    if (player_.rig().level() == nullptr) return;  // the answer was the way out
    const std::string& back = player_.level().backButton().name();
    for (const Target& target : player_.rig().targets()) {
      const std::string& name = target.clip->name();
      if (name.starts_with("close") || name == back) return player_.tapAt(target.at);
    }
  }

  void tapAny(Where where) {
    if (player_.rig().level() == nullptr) return;
    std::vector<Target> targets = player_.rig().targets();
    std::erase_if(targets, [&](const Target& target) {
      return (target.at.x >= 992) != (where == Where::strip) || target.clip->name() == "options" ||
             std::ranges::count(guide_.avoids, target.clip->name()) > 0;
    });
    if (!targets.empty()) player_.tapAt(targets[below(targets.size())].at);
  }

  Player& player_;
  const RoomGuide& guide_;
  Random random_;
};

}  // namespace

void checkStrip(Player& player) {
  const Strip& strip = player.level().strip;
  for (int slot = 2; slot <= Strip::kSlots; ++slot) {
    if (strip.objectId(slot) != 0 && strip.objectId(slot - 1) == 0)
      player.expect(false, "the strip has a gap");
  }
  for (const Clip::Layer& layer : player.level().child(strip.layout().strip).layers()) {
    if (!layer.clip || !layer.clip->name().starts_with(strip.layout().icon)) continue;
    const Clip& icon = *layer.clip;
    const int slot = strip.refid(icon.number());
    // An item's icon must sit exactly on its slot. An icon without a slot may be hidden or parked
    // above the top edge.
    const bool inPlace =
        slot != 0 ? icon.position() == strip.slot(slot).position() : !icon.visible() || icon.position().y < 0;
    if (!inPlace) player.expect(false, icon.name() + " is not where its item is");
  }
}

void playRestlessly(Player& player, const RoomGuide& guide, uint64_t seed) {
  player.checksSizes = false;  // it taps panels on their way in and out
  Restless restless(player, guide, seed);
  for (int moves = 0; player.screen() == "addlevel"; ++moves) {
    if (moves == kMostMoves) {
      std::string held;
      for (int slot = 1; slot <= Strip::kSlots && player.level().strip.objectId(slot) != 0; ++slot) {
        held += numbered(" ", player.level().strip.objectId(slot));
      }
      player.expect(false, "the room was not finished; items held:" + held);
    }
    checkStrip(player);
    restless.move();
  }
}

}  // namespace parlow
