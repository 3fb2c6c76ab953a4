#pragma once

#include <memory>

#include <cairo.h>

namespace Bake {

/// Deletes through one of a C library's functions.
template <auto Function>
struct ReleaseWith {
    void operator()(auto* object) const { Function(object); }
};

using CairoSurface = std::unique_ptr<cairo_surface_t, ReleaseWith<cairo_surface_destroy>>;
using CairoContext = std::unique_ptr<cairo_t, ReleaseWith<cairo_destroy>>;

}  // namespace Bake
