/*
 * Registers the shell's clip classes under their names: the root, the preloader, the panel of more
 * games and the labels.
 */
#include "shell/classes.h"

#include "shell/labels.h"
#include "shell/mainclass.h"
#include "shell/more_games.h"
#include "shell/preloader.h"

namespace parlow {

void addShellClasses(Registry& classes, const Config& config) {
  // The factory holds its own copy of the configuration, so it does not depend on the caller's.
  classes.add(
      std::string(kRootClass), [config] { return std::make_shared<Mainclass>(config); }, "screens");
  classes.add<PreloaderClass>("PreloaderClass");
  classes.add<MoreGamesPanel>("MoreGamesPanel");
  addLabelClasses(classes);
}

}  // namespace parlow
