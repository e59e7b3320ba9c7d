#pragma once

#include "tools/pack/sources.h"

namespace parlow::pack {

// Sets a text in bold Andika. Refuses if that font is not installed, since a fallback would pass unseen.
Outline setInAndika(const std::string& text, double size);

}  // namespace parlow::pack
