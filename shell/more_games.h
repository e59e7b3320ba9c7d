#pragma once

#include "platform/stage/clip.h"

namespace parlow {

// The end screen's scrolling list of links to other games.
class MoreGamesPanel : public Clip {
 private:
  void created() override;
  void upFun();
  void downFun();
  void scrollTo(double y);

  bool movePanVar = false;  // a scroll step is running
};

}  // namespace parlow
