#include "framework/windows/screen_place.h"

#include <algorithm>
#include <cstdlib>

namespace {

// One axis: v within [lo, hi - size]; a window too large for the axis
// keeps its low end (bKeepLow) or its high end on it.
int ClampAxis(int v, int lo, int hi, int size, bool bKeepLow) {
  if (size >= hi - lo) return bKeepLow ? lo : hi - size;
  return std::max(lo, std::min(v, hi - size));
}

cScreenPoint Clamped(const cScreenRect& rc, const cScreenRect& rcWork) {
  return {ClampAxis(rc.nLeft, rcWork.nLeft, rcWork.nRight, rc.Width(), false),
          ClampAxis(rc.nTop, rcWork.nTop, rcWork.nBottom, rc.Height(), true)};
}

cScreenRect At(const cScreenRect& rc, cScreenPoint pt) {
  return {pt.nX, pt.nY, pt.nX + rc.Width(), pt.nY + rc.Height()};
}

}  // namespace

cScreenPoint PlaceOnWorkArea(const cScreenRect& rcWanted, const cScreenRect& rcWork,
                             const cScreenRect* pBeside) {
  const cScreenPoint ptIn = Clamped(rcWanted, rcWork);
  if (pBeside == nullptr || !At(rcWanted, ptIn).Overlaps(*pBeside)) return ptIn;
  // Beside the owner: against each of its sides, brought into the work
  // area along that side; the one nearest the wanted place wins.
  const int w = rcWanted.Width(), h = rcWanted.Height();
  const cScreenPoint kSides[4] = {{pBeside->nRight, ptIn.nY},
                                  {pBeside->nLeft - w, ptIn.nY},
                                  {ptIn.nX, pBeside->nBottom},
                                  {ptIn.nX, pBeside->nTop - h}};
  const cScreenPoint* pBest = nullptr;
  long nBest = 0;
  for (const cScreenPoint& pt : kSides) {
    if (!At(rcWanted, pt).Inside(rcWork)) continue;
    const long n = std::labs(static_cast<long>(pt.nX) - rcWanted.nLeft) +
                   std::labs(static_cast<long>(pt.nY) - rcWanted.nTop);
    if (pBest == nullptr || n < nBest) {
      pBest = &pt;
      nBest = n;
    }
  }
  return pBest != nullptr ? *pBest : ptIn;
}
