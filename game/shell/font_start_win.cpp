// The start-up's fonts and digit strips, and their release at the end.
#include "base/report.h"
#include "data_model/system_data.h"
#include "framework/program/system_ini.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/game_fonts_win.h"
#include "game/shell/game_init.h"

bool CreateGameFonts(cStartArgs&) {
  AdjustFontDefs(g_FontDef, kGameFontCount, static_cast<int>(g_SystemData.m_nFont), lpDTCon != nullptr,
                 g_SystemIni.D3D_FontCache, g_SystemIni.DD_FontCache);
  if (!CreateFonts(g_GameFonts, g_FontDef, kGameFontCount)) return false;
  Font10.m_bPictures = 0;
  Font32.m_bPictures = 0;
  Font16.m_bPictures = g_SystemData.m_bSymbol != 0 && Font16.m_lpSheetSD != nullptr ? 1 : 0;
  Font16.m_bCenter = g_SystemData.m_bUniformPitch != 0 ? 1 : 0;
  // The caches were drawn before the centring was known: they draw as the
  // font does.
  if (Font16.m_bCenter) {
    Font16.BuildHalf(1);
    Font16.BuildFull(1);
  }
  if (!CreateNumFonts(g_NumFontSD, g_NumFontInfo, kGameFontCount, g_GameFonts, g_FontDef)) return false;
  ErrLog("3");
  return true;
}

void ReportFontCaches() {
  if (lpDTCon == nullptr && lpDDCon == nullptr) return;
  if (Font10.FullGlyphCount() >= 0) Report("Font10 : %d", Font10.FullGlyphCount());
  if (Font16.FullGlyphCount() >= 0) Report("Font16 : %d", Font16.FullGlyphCount());
}

void ReleaseFonts() {
  for (Font& font : g_GameFonts) font.Release();
}

void ReleaseDigitSurfaces() {
  for (DDSURFACEDATA& sd : g_NumFontSD) DDReleaseSurface(&sd);
}
