#include "levels/level7/level7.h"

namespace parlow {

level7::level7() : RoomEngine(7, Variant::late, 16, {504.75, 322.1}) {
  addPages();
  addPanels();
  addUses();
  addProps();
}

// Targets 4 to 7 take the pieces s1 to s4.
void level7::showJigsawPieces(Clip& jigsaw) {
  if (!use[4] && !use[5] && !use[6] && !use[7]) return;
  jigsaw.gotoAndStop(2);
  for (int piece = 1; piece <= 4; ++piece) jigsaw.child("s", piece).setAlpha(use[piece + 3] ? 1 : 0);
}

}  // namespace parlow
