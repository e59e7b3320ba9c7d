#pragma once

#include "shell/classes.h"

namespace parlow {

// Every class that the stage may be asked for by name. A host starts the stage with kRootClass.
Registry gameClasses(const Config& config);

}  // namespace parlow
