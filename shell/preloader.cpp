/*
 * Raises loadedval by at most one a frame up to the rounded load percentage, then starts the root
 * from frame 2 a second after reaching 100.
 */
#include "shell/preloader.h"

#include "platform/stage/stage.h"

namespace parlow {

void PreloaderClass::created() {
  listen(Signal::frame, "loadPackage", [this] { loadPackage(); });
}

void PreloaderClass::loadPackage() {
  const long txtPerct = std::lround(stage().loadProgress() * 100);
  if (txtPerct > loadedval) show("_mc", ++loadedval);
  if (loadedval < 100) return;
  // Otherwise every further frame would queue another jump.
  unlisten(Signal::frame, "loadPackage");
  delay(1000, [this] { stage().root().gotoAndPlay(2); });
}

}  // namespace parlow
