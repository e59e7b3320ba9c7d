// The star casket, item 9. Any star lights any of its four lamps, and all four lift the dome off the moon.

#include "engine/effects.h"
#include "levels/level9/level9.h"

namespace parlow {
namespace {

constexpr int kItem = 9;
constexpr char kCasket[] = "panel9.obj9";
constexpr int kStars[] = {7, 11, 12, 13};
constexpr int kLamps = 4;

// Of the casket and of its icon.
enum Frame { kShut = 1, kOpen, kDomeLifted };

constexpr int targetOf(int lamp) { return lamp + 4; }

}  // namespace

void level9::addCasketProps() {
  prop("casket")
      .opener(kShut, "ck", kOpen)
      .sets(kShut, gap[7])
      .sets(kOpen, gap[8])
      .on(kOpen,
          [this](Prop& casket) {
            for (int lamp = 1; lamp <= kLamps; ++lamp) {
              Clip& target = casket.child("hitstobj", targetOf(lamp));
              use[targetOf(lamp)] ? target.setVisible(false) : armTarget(target);
            }
            lightLamps(casket);
            if (allLampsLit()) casket.gotoAndStop(kDomeLifted);
          })
      .sets(kDomeLifted, gap[9])
      .offers(kDomeLifted, {"thing14"});
  prop("casketIcon").dress(kOpen, [this](Prop& icon) { lightLamps(icon); });
}

void level9::addCasketUses() {
  const Effect light = [this](Room&) {
    lightLamps(child(kCasket));
    delay(300, [this] {
      if (!allLampsLit()) return;
      show(kCasket, kDomeLifted);
      shell().interAdFun();
    });
  };
  std::vector<Use> rows;
  for (const int star : kStars) {
    for (int lamp = 1; lamp <= kLamps; ++lamp) {
      rows.push_back({.item = star,
                      .target = targetOf(lamp),
                      .effects = {light, effects::hideTarget(), effects::useUp()}});
    }
  }
  uses(std::move(rows));
}

// Both start again from the first frame, so that the open frame's script reads the lamps afresh.
void level9::closeCasket() {
  iconAndContentShow(kItem, {{gap[7], kShut}})();
  iconAndContentShow(kItem, {{gap[8], kOpen}, {gap[9], kDomeLifted}})();
}

void level9::lightLamps(const Clip& casket) const {
  for (int lamp = 1; lamp <= kLamps; ++lamp) {
    if (use[targetOf(lamp)]) casket.child("s", lamp).gotoAndStop(2);
  }
}

bool level9::allLampsLit() const { return use.all(targetOf(1), targetOf(kLamps)); }

}  // namespace parlow
