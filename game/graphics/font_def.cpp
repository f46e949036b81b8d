/*
 * Holds the start-up's three font descriptions and the creation settings of their digit strips as
 * tables filled by small helpers. AdjustFontDefs then rewrites the descriptions in place with the
 * chosen face and cache mode, so it has to run before fonts are created from them.
 */
#include "game/graphics/font_def.h"

#include <cstring>

#include "data_model/system_labels.h"
#include "game/graphics/font_layout.h"

namespace {

const char kStartFace[] = "ＭＳ ゴシック";
const int32_t kTextColor = 241;
const int32_t kBoxPicture = 46;  // "bmp\\Window.bmp"
const int32_t kBorderColor = 240;
const int32_t kSymbolSheet = 51;  // "bmp\\Symbol.bmp"

FONTDEF StartDef(int32_t nHeight, int32_t nCell, int32_t nCacheMode) {
  FONTDEF def = {};
  // sizeof takes in the terminating zero.
  std::memcpy(def.szFace, kStartFace, sizeof(kStartFace));
  def.nHeight = nHeight;
  def.nAdvance = nCell;
  def.nLineHeight = nCell;
  def.nColor = kTextColor;
  def.nBoxPicture = kBoxPicture;
  def.nBorder = 1;
  def.nBorderColor = kBorderColor;
  def.nSheet = kSymbolSheet;
  def.nCacheMode = nCacheMode;
  return def;
}

}  // namespace

FONTDEF g_FontDef[kGameFontCount] = {
    StartDef(9, 10, kFontCacheBySetting),
    StartDef(16, 16, kFontCacheBySetting),
    StartDef(30, 32, 0),
};

namespace {

DDBMPINFO DigitStripInfo() {
  DDBMPINFO info = {};
  // Only the colour key is set; the memory kinds stay 0.
  info.bColorKey = 1;
  return info;
}

}  // namespace

DDBMPINFO g_NumFontInfo[kGameFontCount] = {DigitStripInfo(), DigitStripInfo(), DigitStripInfo()};

void AdjustFontDefs(FONTDEF* pDefs, int nCount, int nFaceSetting, int bDirect3D, int nD3DCache,
                    int nDDCache) {
  // The label table ends in an empty label: only real faces replace.
  const char* pFace = g_strFontName.At(nFaceSetting);
  for (int i = 0; i < nCount; ++i) {
    FONTDEF& def = pDefs[i];
    if (pFace[0] != '\0') CopyFontText(def.szFace, sizeof(def.szFace), pFace);
    // The third font begins at 0, not kFontCacheBySetting, so no setting turns its cache on.
    if (def.nCacheMode == kFontCacheBySetting) def.nCacheMode = bDirect3D ? nD3DCache : nDDCache;
  }
}
