// The software forms of the alpha and colour blits over locked pixels: the
// half blend and the tint toward a palette colour, by the rules of either
// back end at every depth it has (Direct3D 16 and 32 bpp, DirectDraw 8, 16
// and 32 bpp; other depths draw nothing). A pixel is drawn only when its
// destination and its source both lie inside their views.
#pragma once

#include <cstdint>

#include "game/graphics/palette_ops.h"
#include "game/graphics/surface_view.h"

struct ALPHAPIXELS {
  bool bDirect3D = true;
  // Transparent source pixels are skipped (Direct3D 16 bpp: bits 15 and 13
  // clear; 32 bpp: alpha 0; DirectDraw: equal to dwTransPixel, index 0 at
  // 8 bpp for the half blend).
  bool bTrans = false;
  uint32_t dwTransPixel = 0;
  // Direct3D 16 bpp: the destination is the full-screen R5G6B5 back buffer
  // (its view carries that layout); green goes there doubled, without an
  // alpha bit.
  bool bToBack = false;
  // A source drawn through a mirror reads its row or column backwards from
  // just left of (above) sx (sy).
  bool bMirrorX = false;
  bool bMirrorY = false;
  // DirectDraw 8 bpp: the 65536-entry half-blend table.
  const uint8_t* pBlendTable = nullptr;
};

// The half of source and destination; DirectDraw onto a transparent
// destination pixel copies the source.
void HalfBlendPixels(const SurfaceView& dest, int x, int y, int w, int h, const SurfaceView& src, int sx,
                     int sy, const ALPHAPIXELS& a);

struct TINTPIXELS : ALPHAPIXELS {
  // The colour: the palette entry of nColorNo (DirectDraw 16 bpp: channel
  // values of the layout, elsewhere 0-255).
  PALENTRY color = {};
  uint8_t nColorNo = 0;  // DirectDraw 8 bpp: the index blended toward
  int32_t nLevel = 1;
  // Direct3D: 0x00RRGGBB added to the source before the tint.
  bool bAdd = false;
  uint32_t dwAdd = 0;
};

// The deepest tint level the software loops carry out: each level halves
// the distance to the colour, which every channel has covered by then.
const int32_t kMaxTintLevel = 16;

// The source pulled toward the colour by the level, replacing the
// destination. Direct3D: level 1 halfway, 2-4 with the weights 64, 32, 16
// of 255, 5 and above the plain colour, below 1 nothing. DirectDraw: the
// level's count of halvings (a negative level none; above 16 as 16), 0
// nothing.
void TintPixels(const SurfaceView& dest, int x, int y, int w, int h, const SurfaceView& src, int sx, int sy,
                const TINTPIXELS& t);
