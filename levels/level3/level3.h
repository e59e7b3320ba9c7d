#pragma once

#include "engine2/second_room_engine.h"

namespace parlow {

// The toymaker's attic. docs/rooms/level3.md tells its story.
//
// Items  1 painted egg   2 wind-up key   3 sack       4 pencil pot   5, 6 cogs     7 letter
//        8 caterpillar   9 tipper truck  10 scroll    11 magnet      12 ball       13-18 beads
//        19 tin          20 hen          21 doll      22 mat         23 chalks
// a      solved:     1 blocks      2 doll's house   3, 31, 32 wagons   6 clock
//                    21 piano      24 round lock    27 window's lock
//        clue seen:  5 doll        10 letter        12 chart           20 caterpillar
//                    22 scroll     23 mat
//        opened:     7 sack begun  8 sack           9 truck            11 egg           13 tin
//                    25 hen        28 window        29 chest           30 drawer
//        played:     14-19 the tune's first to sixth note
// b      1 hen wound   2 magnet placed   3-8 beads threaded   9-16, 18 marks drawn   17 all nine drawn
class level3 : public SecondRoomEngine {
 public:
  level3();

 private:
  // One of the chalk drawings on the blackboard: its flag in `b`, and the frame that shows it.
  struct Mark {
    int flag;
    int frame;
  };

  static constexpr int kMarks = 9;
  static Mark mark(int number);

  void addPages();
  void addPanels();
  void addUses();
  void addProps();
  void addPiano();
  void restoreRoom();
  void restoreTrain();
  void restoreClock();
  // The sack rocks while the device moves.
  void rockWhenStirred(Prop& sack);

  // The blackboard.
  Use markUse(int number);
  bool allMarksDrawn() const { return b.all(9, 16) && b[18]; }
  void restoreBoard();
  void armBoard();
  void freefun();  // looks, a moment after each mark, whether it was the last

  // The piano.
  void restorePiano();
  void playNote(int note);
  void liftKeys();
  void forgetTune();
  void resetBall();
  void openBall();

  StirDetector stir_{0.2};  // g between two samples that rocks the sack
};

}  // namespace parlow
