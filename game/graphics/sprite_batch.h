// The Direct3D sprite and fill batches without the device: blits and fills
// collected into nested batches, ordered and grouped when a batch is
// flushed, and handed group by group to a batch device that draws them
// (d3d_batch_win.cpp; the tests record them). Surfaces are only compared
// and passed along.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <tuple>
#include <vector>

#include "game/graphics/dd_surface.h"

// One collected quad.
struct D3DSPRITE {
  int32_t nIndex;  // sprites already in the batch when it was added
  // Band number in the high half, sequence counter in the low half, so that
  // bands stay above every unregistered source at any count.
  int64_t nKey;
  DDSURFACEDATA* lpDest;  // after the mirror and virtual-back-buffer mapping
  DDSURFACEDATA* lpSrc;
  int32_t x, y, w, h;      // clipped
  int32_t sx, sy, sw, sh;  // clipped; negative sizes mirror
  int32_t bTrans;
  uint32_t dwColor;  // the vertex colour
  int32_t nColorOp, nAlphaOp;
  int32_t nReserved;    // always 0
  int32_t bPositional;  // the key came from a positional band
};

// An order band: sprites of the surface (at one source position for a
// positional band) are lifted above the others, in registration order.
struct D3DBATCHBAND {
  DDSURFACEDATA* lpSD;
  int32_t bPositional;
  int32_t x, y;
  int64_t nValue;  // (bands before it + 1) in the high half
};

struct D3DSPRITEBATCH {
  int32_t bCollect = 1;
  std::vector<D3DSPRITE> vSprite;
  int64_t nCounter = 0;
  int32_t bMerge = 0;
  std::vector<D3DBATCHBAND> vBand;
  // The first sprite of each source (and source position), for merging.
  std::map<DDSURFACEDATA*, size_t> mFirst;
  std::map<std::tuple<DDSURFACEDATA*, int32_t, int32_t>, size_t> mFirstAt;
};

// One queued fill.
struct D3DFILLITEM {
  DDSURFACEDATA* lpSD;
  int32_t x, y, w, h;  // clipped
  uint32_t dwColor;    // ARGB
};

// What a flush draws with. Each call draws one group in order; false when
// the group could not be drawn (its first element is then given up and the
// flush resumes with the second).
class cBatchDevice {
 public:
  virtual ~cBatchDevice() = default;
  // Whether the source has see-through texels (a colour-keyed texture).
  virtual bool ColorKeyed(const DDSURFACEDATA* lpSrc) = 0;
  // Sprites of one source, destination, colour, flag and operations; with
  // bClearFirst (an opaque copy of a colour-keyed source) each destination
  // rectangle is first cleared to the transparent colour, so that the
  // see-through texels leave it behind.
  virtual bool DrawSprites(const D3DSPRITE* pSprites, size_t nCount, bool bClearFirst) = 0;
  // Fills of one surface.
  virtual bool DrawFills(const D3DFILLITEM* pItems, size_t nCount) = 0;
};

// Quads per drawn group: 16-bit indices reach 4 x 16383 - 1.
const size_t kBatchGroupMax = 16383;
const int kBatchStackMax = 100;

// The nested sprite batches, the current one last.
struct D3DBATCHSTACK {
  std::deque<D3DSPRITEBATCH> lBatch;
  int32_t nRefused = 0;  // begins past the limit whose flushes do nothing

  D3DSPRITEBATCH* Current() { return lBatch.empty() ? nullptr : &lBatch.back(); }
  void Begin(int bMerge);
  // Adds a sprite to the current batch while it collects; false when there
  // is none or it is paused. nIndex, nKey and bPositional are set here.
  bool Add(D3DSPRITE sprite);
  // A band for the source on the current batch (collecting and merging
  // only); one per surface (per position for a positional band).
  void Band(DDSURFACEDATA* lpSD, bool bPositional, int32_t x, int32_t y);
  // Draws the current batch and pops it.
  void Flush(cBatchDevice& device);
  void Clear();
};

struct D3DFILLBATCH {
  int32_t bCollect = 0;
  std::vector<D3DFILLITEM> vItem;

  void Release();  // start collecting
  bool Add(const D3DFILLITEM& item);
  void Create(cBatchDevice& device);  // draw what was collected and stop
};

extern D3DBATCHSTACK g_SpriteBatches;
extern D3DFILLBATCH g_FillBatch;
