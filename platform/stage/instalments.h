#pragma once

#include "platform/stage/package.h"

namespace parlow {

// A package in two parts, for a host that downloads it. The first is small: it has all timelines and texts,
// but only the art of the root's first frame. The stage runs on it while the rest arrives.
struct Instalments {
  Package first;
  Package rest;

  static Instalments of(const Package& whole, const Symbol& root);

  // Makes the first part whole, in place. False if the two are not of one package.
  static bool complete(Package& first, std::string_view rest);
};

}  // namespace parlow
