// The screen fades every scene runs when it is entered and left. Called
// once per frame until they return true; each call draws one step.
// Direct3D fades the finished picture to black with a quad (the colour
// and palette arguments are not used there); DirectDraw blends the
// hardware palette at 8 bpp and the picture kept at the start of the fade
// at 16, 24 and 32 bpp. DDFadeReset (fade_steps.h) starts both afresh.
#pragma once

#include <windows.h>

#include <cstdint>

#include "game/graphics/fade_steps.h"

// lpPalette receives entries nFirst to nLast of lpSrcPalette blended
// toward (red, green, blue); dStep degrees per call; bFinish draws the
// final state at once. True when the fade is complete.
bool DDFadeOut(PALETTEENTRY* lpPalette, int nFirst, int nLast, int nRed, int nGreen, int nBlue, double dStep,
               const PALETTEENTRY* lpSrcPalette, bool bFinish);
bool DDFadeIn(PALETTEENTRY* lpPalette, int nFirst, int nLast, int nRed, int nGreen, int nBlue, double dStep,
              const PALETTEENTRY* lpSrcPalette, bool bFinish);
