#include "game/game.h"

#include "levels/level2/level2.h"
#include "levels/level9/level9.h"
#include "widgets/table.h"

namespace parlow {

Registry gameClasses(const Config& config) {
  Registry classes;
  addShellClasses(classes, config);
  addWidgetClasses(classes);
  classes.add<level2>("level2", "level2");
  classes.add<level9>("level9", "level9");
  return classes;
}

}  // namespace parlow
