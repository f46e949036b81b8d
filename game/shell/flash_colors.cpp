/*
 * Turns nine brightness levels into colour operations for Direct3D, or steps the palette animation
 * when the display is not Direct3D. UpdateFlashColors passes the global table to Step, which fills
 * its entries through Entry and moves their levels with StepPingPong. The levels persist in
 * g_FlashState, so one Step carries on from the last.
 */
#include "game/shell/flash_colors.h"

#include "data_model/system_data.h"
#include "game/shell/frame_stats.h"
#include "game/shell/palette_variant.h"
#include "game/shell/scene_host.h"

DTCOLOROP g_FlashColor[cFlashColors::kEntries];
cFlashColors g_FlashState;

namespace {

const int32_t kOpAdd = 7;
const int32_t kOpAddSigned = 10;

uint32_t Argb(int32_t r, int32_t g, int32_t b) {
  return 0xFF000000u | (static_cast<uint32_t>(r & 0xFF) << 16) | (static_cast<uint32_t>(g & 0xFF) << 8) |
         static_cast<uint32_t>(b & 0xFF);
}

DTCOLOROP Entry(int n, int32_t L, int32_t nPhase9) {
  switch (n) {
    case 1:
      return {Argb(L, L, L), kOpAdd};
    case 2:
      return {Argb(L, L, L), kOpAddSigned};
    case 3:
      return {Argb(L, 0, 0), kOpAdd};
    case 4:
      return {Argb(0, L, 0), kOpAdd};
    case 5:
      return {Argb(0, 0, L), kOpAdd};
    case 6:
      return {Argb(L, L, 0), kOpAdd};
    // At a level of 200 this gives red 200 and blue 50.
    case 7:
      return {Argb(L, 0, L / 4), kOpAdd};
    case 8:
      return {Argb(L / 4, 0, L), kOpAdd};
    default:
      switch (nPhase9) {
        case 0:
          return {Argb(L, 0, 0), kOpAdd};
        case 1:
          return {Argb(0, L, 0), kOpAdd};
        case 2:
          return {Argb(0, 0, L), kOpAdd};
        default:
          return {Argb(L, L, 0), kOpAdd};
      }
  }
}

}  // namespace

void cFlashColors::Step(DTCOLOROP* pColors, int32_t nStep) {
  for (int n = 1; n < kEntries; ++n) {
    // Built before the step, so a fresh level of 0 is shown once as black.
    pColors[n] = Entry(n, m_nLevel[n], m_nPhase9);
    const int bCycle = StepPingPong(m_nLevel[n], m_bFalling[n], nStep, 0, 255);
    // The mask wraps the phase after 3 back to 0, as 4 & 3 is 0.
    if (n == 9 && bCycle) m_nPhase9 = (m_nPhase9 + 1) & 3;
  }
}

void UpdateFlashColors() {
  if (SceneHost().Display() == kDisplayD3D) {
    g_FlashState.Step(g_FlashColor, static_cast<int32_t>(g_SystemData.m_nInvincibleSpeed));
    return;
  }
  // DirectDraw at 8 bpp animates the palette instead.
  if (g_SystemData.m_bColorAnim != 0) StepPaletteAnimation();
}
