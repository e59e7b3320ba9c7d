#pragma once

#include "platform/stage/registry.h"

namespace parlow {

// Clips whose text field `txt` shows a word in the player's language: "label_NEXT" shows IDS_TR_NEXT.
void addLabelClasses(Registry& classes);

}  // namespace parlow
