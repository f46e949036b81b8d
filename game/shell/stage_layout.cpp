/*
 * Works out positions and counts purely from its arguments, without reading the scene or drawing.
 * For a background, WrapAutoOffset advances the layer's own drift, TileOrigin adds it to the
 * scaled screen position, and TileRunOf wraps the sum into the picture and counts the tiles. Block
 * layers need only CellWindowAt, once per axis.
 */
#include "game/shell/stage_layout.h"

#include <algorithm>
#include <cmath>

#include "base/mb_text.h"

namespace {

const int kBarItemFirst = 2;
const int kBarItemLast = 3;

}  // namespace

int32_t StatusItemWidth(int nItem, const cStatusItemShape& item) {
  int64_t n = item.bIcon ? kStatusCell : int64_t{kStatusCell} * CountMbChars(item.strLabel);
  if (nItem >= kBarItemFirst && nItem <= kBarItemLast)
    n += kStatusBarLen;
  else
    n += int64_t{kStatusCell} * std::clamp(item.nDigits, 0, 1000);
  return static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX / 8));
}

std::vector<int32_t> StatusItemPositions(const std::vector<cStatusItemShape>& vItem) {
  std::vector<int32_t> vX(vItem.size(), -1);
  int64_t nSum = 0;
  int64_t nShown = 0;
  for (size_t i = 0; i < vItem.size(); ++i) {
    if (!vItem[i].bShown) continue;
    nSum += StatusItemWidth(static_cast<int>(i), vItem[i]);
    ++nShown;
  }
  if (nShown == 0) return vX;
  // The division drops the remainder, which stays at the right end. Items 100 and 90 wide leave
  // 448, so the gap is 149 and they stand at 149 and 398.
  const int64_t nGap = (kStatusBarWidth - nSum) / (nShown + 1);
  int64_t x = nGap;
  for (size_t i = 0; i < vItem.size(); ++i) {
    if (!vItem[i].bShown) continue;
    vX[i] = static_cast<int32_t>(x);
    x += StatusItemWidth(static_cast<int>(i), vItem[i]) + nGap;
  }
  return vX;
}

int32_t StatusBarLength(int64_t nValue, int64_t nMax) {
  if (nMax <= 0) return 0;
  const int64_t n = std::clamp<int64_t>(nValue, 0, nMax) * kStatusBarLen / nMax;
  return static_cast<int32_t>(n);
}

int64_t TileOrigin(int64_t nScreenPos, double dFactor, int bAuto, double dAutoOffset) {
  double d = static_cast<double>(nScreenPos) * dFactor;
  if (bAuto) d += dAutoOffset;
  // A runaway factor must not overflow the conversion.
  d = std::clamp(d, -1e15, 1e15);
  return static_cast<int64_t>(d);
}

cTileRun TileRunOf(int64_t nOrigin, int32_t nSize, int32_t nView) {
  cTileRun run;
  if (nSize <= 0 || nView <= 0) return run;
  int64_t nSrc = nOrigin % nSize;
  // The remainder keeps the origin's sign. Origin -10 with size 256 gives -10, then 246; a view of
  // 640 then needs 885 / 256 + 1 = 4 tiles.
  if (nSrc < 0) nSrc += nSize;
  run.nSrc = static_cast<int32_t>(nSrc);
  // Tiles start at -nSrc, nSize - nSrc, ... while they start on screen.
  const int64_t nCount = (nView - 1 + nSrc) / nSize + 1;
  run.nCount = static_cast<int32_t>(std::min<int64_t>(nCount, kMaxTiles));
  return run;
}

double WrapAutoOffset(double dOffset, double dSpeed, int32_t nSize) {
  double d = dOffset - dSpeed;
  if (nSize <= 0 || !std::isfinite(d)) return nSize <= 0 ? d : 0.0;
  d = std::fmod(d, static_cast<double>(nSize));
  if (d < 0.0) d += nSize;
  // Adding nSize to a tiny negative remainder can round to nSize itself, which lies outside the
  // range.
  if (d >= nSize) d = 0.0;
  return d;
}

cCellWindow CellWindowAt(double dScrollPos) {
  cCellWindow w;
  const int64_t n = static_cast<int64_t>(std::floor(std::clamp(dScrollPos, -1e9, 1e9)));
  int64_t nFirst = n / kBlockDots;
  int64_t nShift = n % kBlockDots;
  // Division truncates toward zero, so -5 gives cell 0 and shift -5; this turns them into cell -1
  // and shift 27.
  if (nShift < 0) {
    nShift += kBlockDots;
    --nFirst;
  }
  w.nFirst = static_cast<int32_t>(nFirst);
  w.nShift = static_cast<int32_t>(nShift);
  return w;
}
