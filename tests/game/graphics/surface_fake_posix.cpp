// Natively the surfaces are made by a recording stand-in: a made surface
// has its size, and the release counts.
#include "tests/game/graphics/surface_fake.h"

namespace qvtest {
int g_nFakeReleases = 0;
}

bool DDCreateSurface(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int, int, int, int, int) {
  if (nWidth <= 0) return false;
  lpSD->nWidth = nWidth;
  lpSD->nHeight = nHeight;
  return true;
}

void DDReleaseSurface(DDSURFACEDATA* lpSD) {
  if (lpSD != nullptr && lpSD->nWidth != 0) ++qvtest::g_nFakeReleases;
}
