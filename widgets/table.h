#pragma once

#include "widgets/rules.h"

namespace parlow {

// All 47 puzzles, level by level.
const std::vector<WidgetRules>& widgetTable();

void addWidgetClasses(Registry& classes);

}  // namespace parlow
