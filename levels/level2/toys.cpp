// The three toys on the shelf. A tap turns one a quarter; the easel's painting shows how they must face.
// The toy that is turned into place last comes off its stand.

#include "levels/level2/level2.h"

namespace parlow {
namespace {

struct Toy {
  const char* name;
  int rightFrame;
  int item;
};

constexpr Toy kToys[] = {{"s1", 4, 20}, {"s2", 2, 21}, {"s3", 3, 19}};
constexpr int kDirections = 4;
constexpr int kSolved = 5;

}  // namespace

void level2::restoreToys() {
  show("toyCatch", use[5] ? 2 : 1);
  if (!toyTaken()) return;
  for (const Toy& toy : kToys) {
    show(toy.name, kSolved);
    child(toy.name).setVisible(!th[toy.item]);
  }
}

void level2::click_fun(Clip& toy) {
  if (use[5]) toy.gotoAndStop(toy.frame() % kDirections + 1);
  const auto facesRight = [this](const Toy& each) { return child(each.name).frame() == each.rightFrame; };
  if (!std::all_of(std::begin(kToys), std::end(kToys), facesRight)) return;

  for (const Toy& each : kToys) child(each.name).off(Signal::press);
  Clip& prize = toy.child("thing", kToys[toy.number() - 1].item);
  prize.setVisible(true);
  armPickUp(prize);
}

}  // namespace parlow
