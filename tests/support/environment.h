#pragma once

#include <cstdlib>

#include "platform/stage/text.h"

namespace parlow {

// For the tests that can be asked to run longer than they do by default.
inline int fromEnvironment(const char* variable, int otherwise) {
  const char* value = std::getenv(variable);
  return parseInt(value != nullptr ? value : "").value_or(otherwise);
}

}  // namespace parlow
