// The bookshelf. A tap picks one of the four stray books, and a tap on the gap puts it in its own place
// there. Side by side, their spines are the diary's code.

#include "levels/level4/level4.h"

namespace parlow {
namespace {

constexpr int kBooks = 4;

constexpr int shelvedFlag(int book) { return 17 + book; }

}  // namespace

void level4::armBookshelf() {
  for (int book = 1; book <= kBooks; ++book) {
    child("bookself.c", book).onPress([this, book] {
      str1 = book;
      restoreBookshelf();
    });
  }
  Clip& slot = child("bookself.r1");
  slot.setHandCursor(false);
  slot.onPress([this] {
    if (str1 != 0) open[shelvedFlag(str1)] = true;
    restoreBookshelf();
  });
}

void level4::restoreBookshelf() {
  for (int book = 1; book <= kBooks; ++book) {
    const bool shelved = open[shelvedFlag(book)];
    Clip& stray = child("bookself.c", book);
    stray.setVisible(!shelved);
    stray.child("picked").setVisible(book == str1);
    child("bookself.a", book).setAlpha(shelved ? 1 : 0);
  }
}

}  // namespace parlow
