// The start-up steps of the palette: the palette and the transparent
// colour once the display runs, and the player's colour variant once the
// options are read.
#include <cstring>

#include "base/report.h"
#include "data_model/system_data.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/offscreen_table.h"
#include "game/graphics/palette_win.h"
#include "game/records/game_option.h"
#include "game/shell/game_init.h"
#include "game/shell/palette_variant.h"

bool LoadPalette(cStartArgs&) {
  if (lpDTCon == nullptr && lpDDCon == nullptr) return true;
  const char* pFile = g_OffScreenInfo[kOffScreenPalette].szFileName;
  if (!DDLoadPaletteFromFile(g_Palette, pFile, g_bWindowMode)) {
    ReportErr("DDLoadPaletteFromFile失敗");
    return false;
  }
  std::memcpy(g_PaletteCur, g_Palette, sizeof(g_PaletteCur));
  const cSystemData& sd = g_SystemData;
  // Colour mode 0 keys by the palette picture's top-left pixel; mode 1
  // (24-bit pictures) by the project's colour, which 16-bit displays
  // compare with the pictures' own pixels before they are reduced.
  if (sd.m_nBmpFormat == 0 || g_nDDBpp == 16) {
    if (DDSetTransmit(pFile) == 0) {
      ReportErr("DDSetTransmit失敗");
      return false;
    }
    if (sd.m_nBmpFormat != 0) {
      const RGBTRIPLE rgb = {sd.m_byKeyBlue, sd.m_byKeyGreen, sd.m_byKeyRed};
      if (lpDTCon != nullptr) lpDTCon->rgbTransmit16 = rgb;
      if (lpDDCon != nullptr) lpDDCon->rgbTransmit16 = rgb;
    }
  } else {
    DDSetTransmit(sd.m_byKeyRed, sd.m_byKeyGreen, sd.m_byKeyBlue);
  }
  ErrLog("1");
  return true;
}

bool LoadStartPaletteVariant(cStartArgs&) {
  if (g_nDDBpp != 8) return true;
  return LoadPaletteVariant(static_cast<int>(g_GameOption.m_nPalVariation)) != 0;
}
