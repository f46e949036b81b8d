/*
 * Collects sprites and fills, then draws them in runs that share the same state. Begin opens a
 * sprite batch, Band and Add fill the innermost one, and Flush sorts it if it merges, draws it and
 * removes it. Fills use a single separate batch that runs from Release to Create and keeps arrival
 * order. Both end in DrawGroups, which joins only neighbours and so never changes the order.
 */
#include "game/graphics/sprite_batch.h"

#include <algorithm>
#include <cstdint>

D3DBATCHSTACK g_SpriteBatches;
D3DFILLBATCH g_FillBatch;

namespace {

bool SameGroup(const D3DSPRITE& a, const D3DSPRITE& b) {
  return a.lpSrc == b.lpSrc && a.lpDest == b.lpDest && a.dwColor == b.dwColor && a.bTrans == b.bTrans &&
         a.nColorOp == b.nColorOp && a.nAlphaOp == b.nAlphaOp && a.nReserved == b.nReserved;
}

bool SameGroup(const D3DFILLITEM& a, const D3DFILLITEM& b) {
  return a.lpSD == b.lpSD;
}

// Draws the runs of equal neighbours in pieces of at most kBatchGroupMax;
// a run the device refuses loses its first element and is tried again
// from the second.
template <class T, class Draw>
void DrawGroups(const std::vector<T>& v, Draw draw) {
  size_t i = 0;
  while (i < v.size()) {
    size_t n = 1;
    while (i + n < v.size() && n < kBatchGroupMax && SameGroup(v[i], v[i + n])) ++n;
    // When a run of five is refused, the first element is skipped and the other four are tried as
    // a new run.
    i += draw(&v[i], n) ? n : 1;
  }
}

}  // namespace

void D3DBATCHSTACK::Begin(int bMerge) {
  if (static_cast<int>(lBatch.size()) >= kBatchStackMax) {
    // Counted so that the matching Flush is swallowed too and does not draw an outer batch.
    // Sprites added meanwhile join the innermost accepted batch.
    ++nRefused;
    return;
  }
  lBatch.emplace_back();
  lBatch.back().bMerge = bMerge;
}

bool D3DBATCHSTACK::Add(D3DSPRITE s) {
  D3DSPRITEBATCH* b = Current();
  if (b == nullptr || !b->bCollect) return false;
  const size_t nIndex = b->vSprite.size();
  s.nIndex = static_cast<int32_t>(nIndex);
  s.bPositional = 0;
  s.nReserved = 0;
  bool bMerged = false;
  if (b->bMerge) {
    // The first earlier sprite of this source: a plain one, or a
    // positional one at this source position.
    const auto itPlain = b->mFirst.find(s.lpSrc);
    const auto itAt = b->mFirstAt.find({s.lpSrc, s.sx, s.sy});
    // SIZE_MAX stands for no match. If both maps match, the earlier sprite wins.
    size_t nFirst = SIZE_MAX;
    if (itPlain != b->mFirst.end()) nFirst = itPlain->second;
    if (itAt != b->mFirstAt.end()) nFirst = std::min(nFirst, itAt->second);
    if (nFirst != SIZE_MAX) {
      // The key's band comes along: a sprite merged into a positional one
      // never lifts other positions of its source.
      s.nKey = b->vSprite[nFirst].nKey;
      s.bPositional = b->vSprite[nFirst].bPositional;
      bMerged = true;
    }
  }
  if (!bMerged) {
    // Only unmerged sprites use up a counter value. With the first band, counter 5 gives the key
    // 2^32 + 5, above every sprite without a band.
    s.nKey = b->nCounter++;
    for (const D3DBATCHBAND& band : b->vBand) {
      if (band.lpSD != s.lpSrc) continue;
      if (band.bPositional) {
        if (band.x != s.sx || band.y != s.sy) continue;
        s.bPositional = 1;
      }
      s.nKey += band.nValue;
    }
  }
  b->vSprite.push_back(s);
  if (b->bMerge && !bMerged) {
    if (s.bPositional)
      b->mFirstAt.emplace(std::make_tuple(s.lpSrc, s.sx, s.sy), nIndex);
    else
      b->mFirst.emplace(s.lpSrc, nIndex);
  }
  return true;
}

void D3DBATCHSTACK::Band(DDSURFACEDATA* lpSD, bool bPositional, int32_t x, int32_t y) {
  D3DSPRITEBATCH* b = Current();
  // Register a band before the source's first sprite: later sprites merged into that one inherit
  // its key and ignore the new band.
  if (b == nullptr || !b->bCollect || !b->bMerge) return;
  if (!bPositional) x = y = 0;
  for (const D3DBATCHBAND& band : b->vBand) {
    if (band.lpSD != lpSD) continue;
    // A plain band blocks any later band of its surface, but a positional one blocks only its own
    // position.
    if (!band.bPositional || (bPositional && band.x == x && band.y == y)) return;
  }
  const int64_t nValue = static_cast<int64_t>(b->vBand.size() + 1) << 32;
  b->vBand.push_back({lpSD, bPositional ? 1 : 0, x, y, nValue});
}

void D3DBATCHSTACK::Flush(cBatchDevice& device) {
  // Refused begins are the innermost, so their flushes come first and are used up before any real
  // batch is drawn.
  if (nRefused > 0) {
    --nRefused;
    return;
  }
  D3DSPRITEBATCH* b = Current();
  if (b == nullptr) return;
  std::vector<D3DSPRITE>& v = b->vSprite;
  if (b->bMerge)
    std::sort(v.begin(), v.end(), [](const D3DSPRITE& l, const D3DSPRITE& r) {
      // Merged sprites share a key; the index keeps them in the order they were added, which
      // std::sort alone would not guarantee.
      return l.nKey != r.nKey ? l.nKey < r.nKey : l.nIndex < r.nIndex;
    });
  DrawGroups(v, [&device](const D3DSPRITE* p, size_t n) {
    // The first sprite can decide for the whole group, since SameGroup requires equal bTrans and
    // lpSrc.
    return device.DrawSprites(p, n, p->bTrans == 0 && device.ColorKeyed(p->lpSrc));
  });
  lBatch.pop_back();
}

void D3DBATCHSTACK::Clear() {
  lBatch.clear();
  nRefused = 0;
}

void D3DFILLBATCH::Release() {
  // Items left from an earlier round are dropped undrawn.
  bCollect = 1;
  vItem.clear();
}

bool D3DFILLBATCH::Add(const D3DFILLITEM& item) {
  if (!bCollect) return false;
  vItem.push_back(item);
  return true;
}

void D3DFILLBATCH::Create(cBatchDevice& device) {
  DrawGroups(vItem, [&device](const D3DFILLITEM* p, size_t n) { return device.DrawFills(p, n); });
  vItem.clear();
  // From here Add returns false until the next Release.
  bCollect = 0;
}
