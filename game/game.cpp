/*
 * Builds the registry in which the stage looks up classes by name: the shell's, which take the
 * config, then the widgets', then the nine levels'. A new level needs its include and its add line
 * here before it can be asked for.
 */
#include "game/game.h"

#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "levels/level4/level4.h"
#include "levels/level5/level5.h"
#include "levels/level6/level6.h"
#include "levels/level7/level7.h"
#include "levels/level8/level8.h"
#include "levels/level9/level9.h"
#include "widgets/table.h"

namespace parlow {

Registry gameClasses(const Config& config) {
  Registry classes;
  addShellClasses(classes, config);
  addWidgetClasses(classes);
  classes.add<level1>("level1", "level1");
  classes.add<level2>("level2", "level2");
  classes.add<level3>("level3", "level3");
  classes.add<level4>("level4", "level4");
  classes.add<level5>("level5", "level5");
  classes.add<level6>("level6", "level6");
  classes.add<level7>("level7", "level7");
  classes.add<level8>("level8", "level8");
  classes.add<level9>("level9", "level9");
  return classes;
}

}  // namespace parlow
