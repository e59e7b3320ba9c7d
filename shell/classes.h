/*
 * Names the root's class and declares the registration of the shell's classes.
 */
#pragma once

#include "platform/stage/registry.h"
#include "shell/config.h"

namespace parlow {

constexpr std::string_view kRootClass = "Mainclass";

void addShellClasses(Registry& classes, const Config& config);

}  // namespace parlow
