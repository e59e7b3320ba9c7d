#pragma once

#include <string>

#include "platform/stage/scene.h"

namespace parlow {

// What site/painter.js draws: {damage, items}.
std::string toJson(const Scene& scene, const Box& damage);
std::string toJson(const std::vector<Raster>& rasters);

}  // namespace parlow
