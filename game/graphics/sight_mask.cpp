/*
 * Builds the mask by filling a surface with the dark colour and then clearing a window in its
 * middle. BuildSightMask limits the range, recreates the surface and clears either one square or,
 * for a disc, one strip per row as measured by DiscRow.
 */
#include "game/graphics/sight_mask.h"

#include <algorithm>
#include <cmath>

namespace {

const int32_t kMaskMarginX = 1280;
const int32_t kMaskMarginY = 960;

}  // namespace

int32_t SightMaskRange(int32_t nRange) {
  return std::clamp(nRange, 0, kMaxSightRange);
}

cDiscRow DiscRow(int32_t nRadius, int32_t nRow) {
  cDiscRow row;
  if (nRadius <= 0 || nRow < 0 || nRow >= 2 * nRadius) return row;
  // Pixel (i, j) lies inside when its centre does: in doubled units
  // (2i + 1 - 2r)^2 + (2j + 1 - 2r)^2 <= (2r)^2.
  const int64_t d = 2;
  // Doubling keeps pixel centres whole numbers. For radius 2, row 0: dy is -3, nRest is 16 - 9 = 7
  // and s is 2, giving columns 1 to 2.
  const int64_t r2 = d * nRadius;
  const int64_t dy = d * nRow + 1 - r2;
  const int64_t nRest = r2 * r2 - dy * dy;
  if (nRest < 0) return row;
  // The floating-point root may be off by one, so the two loops settle s on the exact integer
  // root.
  int64_t s = static_cast<int64_t>(std::sqrt(static_cast<double>(nRest)));
  while (s * s > nRest) --s;
  while ((s + 1) * (s + 1) <= nRest) ++s;
  // |2i + 1 - 2r| <= s.
  const int64_t lo = (r2 - 1 - s + 1) / 2;  // ceil((2r - 1 - s) / 2)
  const int64_t hi = (r2 - 1 + s) / 2;      // floor((2r - 1 + s) / 2)
  if (hi < lo) return row;
  row.nLeft = static_cast<int32_t>(lo);
  row.nWidth = static_cast<int32_t>(hi - lo + 1);
  return row;
}

int BuildSightMask(const cSurfaceRef& mask, int32_t nRange, int nShape) {
  cDrawSink& sink = DrawSink();
  const int32_t r = SightMaskRange(nRange);
  const int32_t nWidth = kMaskMarginX + 2 * r;
  const int32_t nHeight = kMaskMarginY + 2 * r;
  // The old mask goes first, so a failed creation leaves none.
  sink.ReleaseSurface(mask);
  if (!sink.CreateSurface(mask, nWidth, nHeight, 1)) return 0;
  sink.FillRect(mask, 0, 0, nWidth, nHeight, kSightMaskColor);
  if (r == 0) return 1;
  // The margins make this 640 for every range: with r = 100 the width is 1480, and 740 - 100 =
  // 640.
  const int32_t x0 = nWidth / 2 - r;
  const int32_t y0 = nHeight / 2 - r;
  if (nShape != 1 && nShape != 2) {
    sink.FillRect(mask, x0, y0, 2 * r, 2 * r, 0);
    return 1;
  }
  // The disc window, one row at a time.
  for (int32_t j = 0; j < 2 * r; ++j) {
    const cDiscRow row = DiscRow(r, j);
    if (row.nWidth > 0) sink.FillRect(mask, x0 + row.nLeft, y0 + j, row.nWidth, 1, 0);
  }
  return 1;
}
