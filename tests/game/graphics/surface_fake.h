// The native stand-in of the surface calls (surface_fake_posix.cpp).
#pragma once

#include "game/graphics/dd_surface.h"

namespace qvtest {
// Releases of made surfaces so far.
extern int g_nFakeReleases;
}  // namespace qvtest
