#pragma once

#include "platform/stage/clip.h"

namespace parlow {

// Counts to 100, a step a frame and never ahead of the download, then plays the root on to the title.
class PreloaderClass : public Clip {
 private:
  void created() override;
  void loadPackage();

  int loadedval = 0;  // the percentage counted so far
};

}  // namespace parlow
