/*
 * Keeps pairs of parallel containers in step, one of surfaces and one of their descriptions.
 * Adding or inserting places a zeroed surface and its description first, and only then has
 * DDCreateSurface make the surface at its final address. A failed creation leaves both elements
 * in, so the positions still match. Removing releases a surface before its element is erased.
 */
#include "game/graphics/surface_containers.h"

#include <iterator>

namespace {

DDBMPINFO InfoOf(int bColorKey, int nMemKind, int nMemType, int bNoTexture) {
  DDBMPINFO info = {};
  info.bColorKey = bColorKey;
  info.nDDMemKind = nMemKind;
  info.nD3DMemType = nMemType;
  info.bNoTexture = bNoTexture;
  return info;
}

template <class Surfaces, class Infos>
void ReleaseAll(Surfaces& surfaces, Infos& infos) {
  // Each surface is released while its element still exists, since clear() destroys what
  // DDReleaseSurface needs.
  for (DDSURFACEDATA& sd : surfaces) DDReleaseSurface(&sd);
  surfaces.clear();
  infos.clear();
}

}  // namespace

bool DDAddSurface(DDSurfaceVec& vSurface, DDBmpInfoVec& vInfo, int nWidth, int nHeight, int bColorKey,
                  int nMemKind, int nMemType, int bNoTexture) {
  DDSURFACEDATA& sd = vSurface.emplace_back();
  vInfo.push_back(InfoOf(bColorKey, nMemKind, nMemType, bNoTexture));
  return DDCreateSurface(&sd, nWidth, nHeight, bColorKey, nMemKind, nMemType, bNoTexture, 0);
}

bool DDAddSurfaceList(DDSurfaceList& lSurface, DDBmpInfoList& lInfo, int nWidth, int nHeight, int bColorKey,
                      int nMemKind, int nMemType, int bNoTexture) {
  DDSURFACEDATA& sd = lSurface.emplace_back();
  lInfo.push_back(InfoOf(bColorKey, nMemKind, nMemType, bNoTexture));
  return DDCreateSurface(&sd, nWidth, nHeight, bColorKey, nMemKind, nMemType, bNoTexture, 0);
}

bool DDInsertSurfaceList(DDSurfaceList& lSurface, DDBmpInfoList& lInfo, int nPos, int nWidth, int nHeight,
                         int bColorKey, int nMemKind, int nMemType, int bNoTexture) {
  // The sign is tested before the cast, which would turn -1 into a huge position and append
  // instead of inserting at the front.
  if (nPos >= 0 && static_cast<size_t>(nPos) >= lSurface.size())
    return DDAddSurfaceList(lSurface, lInfo, nWidth, nHeight, bColorKey, nMemKind, nMemType, bNoTexture);
  const size_t n = nPos < 0 ? 0 : static_cast<size_t>(nPos);
  // The description goes to the same position, or last when the info list
  // has fallen short.
  const auto itInfo = n < lInfo.size() ? std::next(lInfo.begin(), static_cast<ptrdiff_t>(n)) : lInfo.end();
  lInfo.insert(itInfo, InfoOf(bColorKey, nMemKind, nMemType, bNoTexture));
  // n is below the size here, or 0 for an empty list with a negative nPos, so next() never steps
  // past end().
  DDSURFACEDATA& sd = *lSurface.emplace(std::next(lSurface.begin(), static_cast<ptrdiff_t>(n)));
  return DDCreateSurface(&sd, nWidth, nHeight, bColorKey, nMemKind, nMemType, bNoTexture, 0);
}

int DDRemoveSurfaceList(DDSurfaceList& lSurface, DDBmpInfoList& lInfo, const DDSURFACEDATA* lpSD) {
  size_t n = 0;
  for (auto it = lSurface.begin(); it != lSurface.end(); ++it, ++n) {
    // Matched by address, not by content; n counts along to find the description.
    if (&*it != lpSD) continue;
    DDReleaseSurface(&*it);
    lSurface.erase(it);
    // A shorter info list may have no description at this position.
    if (n < lInfo.size()) lInfo.erase(std::next(lInfo.begin(), static_cast<ptrdiff_t>(n)));
    return 1;
  }
  return 0;
}

void DDReleaseSurfaceVec(DDSurfaceVec& vSurface, DDBmpInfoVec& vInfo) {
  ReleaseAll(vSurface, vInfo);
}

void DDReleaseSurfaceList(DDSurfaceList& lSurface, DDBmpInfoList& lInfo) {
  ReleaseAll(lSurface, lInfo);
}
