#pragma once

#include <cairo.h>

#include <memory>

namespace parlow {

// A pointer from a C library, with the function that frees it.
template <auto release>
struct Release {
  void operator()(auto* pointer) const { release(pointer); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Release<release>>;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Canvas = Owned<cairo_t, cairo_destroy>;

}  // namespace parlow
