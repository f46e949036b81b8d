// The creation parameters of the game's bitmap fonts and the start-up's
// table of its three fonts (10, 16 and 30 dots).
#pragma once

#include <cstdint>

#include "game/graphics/dd_surface.h"

struct FONTDEF {
  char szFace[256];     // zero-terminated
  int32_t nWidth;       // GDI character width, 0 the default
  int32_t nHeight;      // character height
  int32_t nAdvance;     // pixels per character in fixed layout; 0 proportional
  int32_t nLineHeight;  // pixels per line
  int32_t nColor;       // palette number of the text colour
  int32_t nBoxPicture;  // off-screen entry of the box background
  int32_t nBorder;      // box border thickness
  int32_t nBorderColor;
  int32_t nSheet;      // off-screen entry of the picture glyphs of a to z
  int32_t nCacheMode;  // 0 off, else on; kFontCacheBySetting before the start-up decides
};
static_assert(sizeof(FONTDEF) == 296, "FONTDEF is the 296-byte font description");

// A cache mode that the "D3D_FontCache" / "DD_FontCache" setting decides.
const int32_t kFontCacheBySetting = 2;
const int kGameFontCount = 3;

// Fonts 0, 1, 2 (Font10, Font16, Font32), as the start-up begins with them.
extern FONTDEF g_FontDef[kGameFontCount];

// How the digit strip of each font is made: colour-keyed, in video memory.
extern DDBMPINFO g_NumFontInfo[kGameFontCount];

// The start-up's adjustment: every face becomes the font-face label of the
// system data's setting (a setting outside the table keeps the face), and a
// cache mode of kFontCacheBySetting becomes the setting of the back end.
void AdjustFontDefs(FONTDEF* pDefs, int nCount, int nFaceSetting, int bDirect3D, int nD3DCache, int nDDCache);
