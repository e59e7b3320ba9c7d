#pragma once

#include "platform/stage/package.h"
#include "tools/pack/picture_sets.h"
#include "tools/pack/sources.h"

namespace parlow::pack {

// The package of every symbol marked data-export and all that those place. docs/assets.md has the rules.
Package compile(const Sources& sources, const PictureSets& sets);

}  // namespace parlow::pack
