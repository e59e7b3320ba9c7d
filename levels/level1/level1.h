#pragma once

#include "engine/paged_level.h"
#include "levels/level1/play.h"

namespace parlow {

// The toy room: two room views, and a selection, panels, uses, puzzles and controls of its own. Everything
// in it answers to the press. play.h lists its items and flags, and docs/rooms/level1.md tells its story.
class level1 : public PagedLevel, private toyroom::Play {
 public:
  level1();

  void armTarget(Clip& target) override;

 private:
  using Item = toyroom::Item;
  using Pieces = toyroom::Pieces;
  using Keyboard = toyroom::Keyboard;

  // A row of the use table.
  struct Use {
    std::string target;
    Item item;
    Condition needs;
    std::function<void(Clip& target)> effect;
  };

  // level1.cpp
  void created() override;
  void backfun() override;
  void startfun();
  void refreshvar();
  // A delay that outlasts the page, but not the play.
  void later(double ms, Action action);

  // pages.cpp
  void addPages();
  void armHotspot(std::string_view name, const std::string& page);
  void armMagnifier(std::string_view name, const std::string& page);
  void restoreRoom();
  void restoreFirstView();
  void restoreSecondView();

  // items.cpp
  void addItems();
  void addPieces(Pieces& pieces, std::string_view stem);
  void countPieces(Pieces& pieces, int by);
  void armTooltip(const Pieces& pieces);
  void showTooltip(bool shown) const;
  void release(Item item);
  void select(int item);
  void takeobj(int item);
  void coverPage(bool covered);
  void closePanel(Item item);
  void resetPanels();

  // uses.cpp
  void addUses();
  void addSlots(Pieces& pieces, std::string_view stem, const std::function<void(Clip& slot)>& placed);
  void objhitfuns(Clip& target);

  // puzzles.cpp
  void armFruitGrid();
  void fruitmatch(Clip& tile);
  void armWheels();
  void wheelfun(Clip& wheel);
  void clearWheels();
  void armGuitar();
  void armMusicBox();
  Clip& keyOf(const Keyboard& keyboard, int number) const;
  bool pressKey(Keyboard& keyboard, Clip& key, bool listening);
  static void showKeys(const Clip& owner, const Keyboard& keyboard);
  void resetKeys(Keyboard& keyboard);

  // props.cpp
  void addProps();
  void addFurniture();
  void addMechanisms();

  // controls.cpp
  void armControls();
  void homefun();
  void yesfun();
  void nofun();
  void pausefun();
  void runClock();
  void showClock() const;
  void playSound(std::string_view name) const;

  std::vector<Use> uses_;
  std::vector<TimerId> delays_;  // those of later()
  TimerId tid = 0;               // the clock's timer; 0 while it stands
  bool asking_ = false;          // the home dialog is up, or sliding away after a no
  int switchBeforePause_ = 1;    // the sound switch's frame
};

}  // namespace parlow
