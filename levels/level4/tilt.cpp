// The mitten, the egg and the boot. Each tips over step by step, at a tap or while the device is tilted.
// The one that is emptied last holds the show card.

#include "levels/level4/level4.h"

namespace parlow {
namespace {

struct TiltToy {
  int item;
  const char* name;
  const char* opener;
  int gaveCard;  // its flag in `open`
};

constexpr TiltToy kToys[] = {{8, "hand", "zs6", 6}, {9, "eggd", "zs7", 7}, {10, "sho", "zs8", 8}};
constexpr int kEmptied = 6;
constexpr int kIconEmptied = 2;  // of a toy's icon, while another toy holds the card
constexpr double kLeastTilt = 0.5;

const TiltToy& toyOf(int item) { return kToys[item - kToys[0].item]; }

std::string panelOf(const TiltToy& toy) { return numbered("panel", toy.item) + "_mc."; }

}  // namespace

void level4::addTiltToys() {
  for (const TiltToy& toy : kToys) {
    prop(toy.name)
        .opener(1, toy.opener, PropKind::kNext)
        .offers(kEmptied, {"thing7"})
        .on(kEmptied, [this, &toy](Prop& emptied) {
          open[toy.gaveCard] = ++kk1 == std::ssize(kToys);
          emptied.child("thing7").setVisible(open[toy.gaveCard]);
          for (const TiltToy& each : kToys) child(panelOf(each) + "tally.done", toy.item).setVisible(true);
        });
  }
}

// The sensor is heard only while one of the three panels is open, so that it can rest at all other times.
Room::Panel level4::tiltPanel(int item) {
  return {.item = item,
          .opening =
              [this] {
                listen(Signal::acceleration, "tilt",
                       [this](const Event& sample) { updateHandler(sample.acceleration); });
              },
          .closing =
              [this, item] {
                unlisten(Signal::acceleration, "tilt");
                const TiltToy& toy = toyOf(item);
                Clip& icon = strip.icon(item).child(numbered("obj", item));
                if (open[toy.gaveCard]) {
                  icon.gotoAndStop(kEmptied);
                } else if (child(panelOf(toy) + toy.name).frame() == kEmptied) {
                  icon.gotoAndStop(kIconEmptied);
                }
              },
          .spentWhen = when(th[7]),
          .spends = {8, 9, 10}};
}

void level4::updateHandler(const Acceleration& sample) {
  const TiltToy& toy = toyOf(examined());
  if (sample.x >= kLeastTilt) nextFrame(panelOf(toy) + toy.name);
}

}  // namespace parlow
