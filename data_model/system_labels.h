// The label tables of the system data's fields.
#pragma once

#include "data_model/label_table.h"

// The fonts offered for the game's text, 122 names.
extern const cLabelTable g_strFontName;
// How characters are drawn: 0 speed first, 1 compatibility first.
extern const cLabelTable g_strCharaDrawType;
// Pictures: 0 256 colours with a palette, 1 24-bit without.
extern const cLabelTable g_strBmpFormat;
// Full-screen colour depth when "Bpp" is 0, with DirectDraw and with Direct3D.
extern const cLabelTable g_strDepthDD;
extern const cLabelTable g_strDepthD3D;
