// The flash colours: ten colour operations whose levels bounce between 0
// and 255, advanced once per frame by the drawing of every scene and read
// by the character colour effects by index. Entry 0 stays zero.
#pragma once

#include <cstdint>

#include "game/graphics/dt_color_op.h"

class cFlashColors {
 public:
  static constexpr int kEntries = 10;

  // Builds entries 1 to 9 from their levels, then steps every level by
  // nStep; entry 9's colour phase advances after each full cycle of its
  // level.
  void Step(DTCOLOROP* pColors, int32_t nStep);

  int32_t m_nLevel[kEntries] = {};
  int32_t m_bFalling[kEntries] = {};
  int32_t m_nPhase9 = 0;  // 0 red, 1 green, 2 blue, 3 yellow
};

extern DTCOLOROP g_FlashColor[cFlashColors::kEntries];
extern cFlashColors g_FlashState;

// Direct3D: one frame of the flash colours at the system data's speed;
// DirectDraw at 8 bpp with the system data's colour animation on: one
// frame of the palette animation.
void UpdateFlashColors();
