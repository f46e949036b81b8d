// The stage's screen colour ("画面の色を変更"): the whole picture tinted
// toward a colour, faded in over a time, flashed a number of times, or
// faded back to the colour before ("元の色に戻す"). The command fills the
// record (SetFromCmd); the stage drawing advances it one frame at a time
// (Step) and draws the tint it answers (cSceneStage::DrawScreenColor).
//
// An alpha of 255 leaves the picture as it is, 0 shows the pure colour.
#pragma once

#include <cstdint>
#include <vector>

// What one frame of the screen colour draws.
struct cScreenTint {
  int32_t nAlpha = 255;
  uint8_t byRed = 0, byGreen = 0, byBlue = 0;
};

struct cScreenColor {
  int32_t m_bDDUsed = 0;  // DirectDraw: a colour was set (a restore needs one)
  uint8_t m_byRed = 0, m_byGreen = 0, m_byBlue = 0;
  int32_t m_nPercent = 0;
  int32_t m_bRestore = 0;
  int32_t m_nTime = 0;  // frames
  int32_t m_bFlash = 0;
  int32_t m_nFlashCount = 0;
  int32_t m_bActive = 0;
  int32_t m_nFrame = 0;
  int32_t m_nFlashCounter = 0;
  int32_t m_nAlpha = 0;
  uint8_t m_byPrevRed = 0, m_byPrevGreen = 0, m_byPrevBlue = 0;
  int32_t m_nPrevPercent = 0;
  int32_t m_nPrevAlpha = 255;

  // The command's eight parameters (0 red, 1 green, 2 blue, 3 percent,
  // 4 restore, 5 time in tenths of a second, 6 flash, 7 flash count; missing
  // ones count as 0) on a display of the given kind. A restore is refused
  // in Direct3D while no colour is active, and in 8-bit DirectDraw before
  // any colour was set.
  void SetFromCmd(const std::vector<int32_t>& vParam, int bDirect3D, int nBpp);

  // The tint of the current frame by the mode, with what the frame ends:
  // unless bFreeze a flash that has run its time starts again or ends, a
  // restore that has run its time ends, and the frame counter moves on.
  // The alpha is kept as the current one.
  cScreenTint Step(int bFreeze);
};

// The alpha of a fade at frame t of T toward a colour of nPercent: 255 at
// t 0, 255 - percent × 2.55 at t T (T 0: the whole fade). Held to 0-255.
int32_t ScreenFadeAlpha(int32_t t, int32_t T, int32_t nPercent);
// The alpha of a restore at frame t of T from nFrom back to 255 (T 0: 255).
int32_t ScreenRestoreAlpha(int32_t t, int32_t T, int32_t nFrom);
// The palette blend factor of an alpha (8-bit DirectDraw): 256 keeps the
// palette (alpha 255), 0 gives the colour (alpha 0).
int32_t ScreenPaletteFactor(int32_t nAlpha);
