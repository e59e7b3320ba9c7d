// The blackboard. Each of its nine squares takes one of the chalks, in any order. When all are drawn, the
// shutter of the round lock below opens.

#include "engine/effects.h"
#include "levels/level3/level3.h"

namespace parlow {
namespace {

constexpr int kChalks = 23;
constexpr std::string_view kSquare = "shit";  // the stem of the squares' hit areas

}  // namespace

level3::Mark level3::mark(int number) {
  constexpr Mark kTable[kMarks] = {{18, 4}, {9, 2},  {10, 3}, {11, 2}, {12, 4},
                                   {13, 3}, {14, 4}, {15, 2}, {16, 3}};
  return kTable[number - 1];
}

level3::Use level3::markUse(int number) {
  const Effect draw = [this, number](Room&) {
    strip.icon(kChalks).child("sd", number).setVisible(false);
    child("drawmc").child("c", number).gotoAndStop(mark(number).frame);
    freefun();
  };
  return {kChalks, numbered(kSquare, number), &b[mark(number).flag], {}, {effects::hideTarget(), draw}};
}

void level3::restoreBoard() {
  for (int number = 1; number <= kMarks; ++number) {
    if (b[mark(number).flag]) child("drawmc").child("c", number).gotoAndStop(mark(number).frame);
  }
  if (allMarksDrawn()) show("shutter", 2);
  child("shutter").setVisible(!a[24]);
}

void level3::armBoard() {
  for (int number = 1; number <= kMarks; ++number) {
    armTarget(numbered(kSquare, number), b[mark(number).flag]);
  }
  child("circle_hit").setVisible(allMarksDrawn());
  if (allMarksDrawn()) closeUp("circle_hit", "z23");
}

void level3::freefun() {
  delay(200, [this] {
    if (!allMarksDrawn()) return;
    b[17] = true;
    moveinventory();
    restoreBoard();
    if (label() == "z17") armBoard();
    shell().interAdFun();
  });
}

}  // namespace parlow
