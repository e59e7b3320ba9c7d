#include "game/game.h"

#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "widgets/table.h"

namespace parlow {

Registry gameClasses(const Config& config) {
  Registry classes;
  addShellClasses(classes, config);
  addWidgetClasses(classes);
  classes.add<level1>("level1", "level1");
  classes.add<level2>("level2", "level2");
  return classes;
}

}  // namespace parlow
