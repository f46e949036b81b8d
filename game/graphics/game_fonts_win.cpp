/*
 * Holds the game's fonts and digit strips, and turns a font number into its font after a range
 * check.
 */
#include "game/graphics/game_fonts_win.h"

Font g_GameFonts[kGameFontCount];
Font& Font10 = g_GameFonts[0];
Font& Font16 = g_GameFonts[1];
Font& Font32 = g_GameFonts[2];

DDSURFACEDATA g_NumFontSD[kGameFontCount];

Font* GameFont(int nFont) {
  return nFont >= 0 && nFont < kGameFontCount ? &g_GameFonts[nFont] : nullptr;
}
