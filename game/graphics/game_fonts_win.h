// The game's three fonts (10, 16 and 30 dots; fonts 0, 1, 2 of the font
// table) and the digit strip each draws its digits into.
#pragma once

#include "game/graphics/dd_surface.h"
#include "game/graphics/font_def.h"
#include "game/graphics/font_win.h"

extern Font g_GameFonts[kGameFontCount];
extern Font& Font10;
extern Font& Font16;
extern Font& Font32;

// "0123456789" of font i, one line high, made as g_NumFontInfo[i] says.
extern DDSURFACEDATA g_NumFontSD[kGameFontCount];

// The font of the font table's number, or null.
Font* GameFont(int nFont);
