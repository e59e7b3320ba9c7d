#include "game/game.h"

#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "widgets/table.h"

namespace parlow {

Registry gameClasses(const Config& config) {
  Registry classes;
  addShellClasses(classes, config);
  addWidgetClasses(classes);
  classes.add<level2>("level2", "level2");
  classes.add<level3>("level3", "level3");
  return classes;
}

}  // namespace parlow
