#include "game/shell/screen_color.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

const int64_t kFramesPerTenth = 6;

int32_t Param(const std::vector<int32_t>& vParam, size_t i) {
  return i < vParam.size() ? vParam[i] : 0;
}

// A colour value outside 0-255 (a damaged file) is held at the nearer end
// instead of wrapping around.
uint8_t ColorByte(int32_t n) {
  return static_cast<uint8_t>(std::clamp(n, 0, 255));
}

int32_t AlphaOf(double dAlpha) {
  if (!(dAlpha > 0.0)) return 0;
  return dAlpha >= 255.0 ? 255 : static_cast<int32_t>(dAlpha);
}

}  // namespace

int32_t ScreenFadeAlpha(int32_t t, int32_t T, int32_t nPercent) {
  const double dRatio = T <= 0 ? 1.0 : std::clamp(static_cast<double>(t) / T, 0.0, 1.0);
  return AlphaOf(255.0 - dRatio * std::clamp(nPercent, 0, 100) * 2.55);
}

int32_t ScreenRestoreAlpha(int32_t t, int32_t T, int32_t nFrom) {
  if (T <= 0) return 255;
  const int32_t nStart = std::clamp(nFrom, 0, 255);
  const double dRatio = std::clamp(static_cast<double>(t) / T, 0.0, 1.0);
  return AlphaOf(dRatio * (255 - nStart) + nStart);
}

int32_t ScreenPaletteFactor(int32_t nAlpha) {
  return (std::clamp(nAlpha, 0, 255) * 256 + 127) / 255;
}

void cScreenColor::SetFromCmd(const std::vector<int32_t>& vParam, int bDirect3D, int nBpp) {
  const int32_t bRestore = Param(vParam, 4) != 0 ? 1 : 0;
  if (bRestore && bDirect3D && !m_bActive) return;
  if (bRestore && !bDirect3D && nBpp == 8 && !m_bDDUsed) return;

  m_byPrevRed = m_byRed;
  m_byPrevGreen = m_byGreen;
  m_byPrevBlue = m_byBlue;
  m_nPrevPercent = m_nPercent;
  m_nPrevAlpha = m_nAlpha;

  m_byRed = ColorByte(Param(vParam, 0));
  m_byGreen = ColorByte(Param(vParam, 1));
  m_byBlue = ColorByte(Param(vParam, 2));
  m_nPercent = std::clamp(Param(vParam, 3), 0, 100);
  m_bRestore = bRestore;
  const int64_t nTime = int64_t{Param(vParam, 5)} * kFramesPerTenth;
  m_nTime = static_cast<int32_t>(std::clamp<int64_t>(nTime, 0, std::numeric_limits<int32_t>::max()));
  m_bFlash = Param(vParam, 6) != 0 ? 1 : 0;
  // A count below 1 never ended the flashing.
  m_nFlashCount = std::max(Param(vParam, 7), 1);
  m_bActive = 1;
  m_nFrame = 0;
  m_nFlashCounter = 0;

  if (!bRestore) {
    m_nAlpha = 0;
    m_bDDUsed = 1;
    return;
  }
  // The restore fades from the colour that was shown.
  m_byRed = m_byPrevRed;
  m_byGreen = m_byPrevGreen;
  m_byBlue = m_byPrevBlue;
  m_nPercent = m_nPrevPercent;
  m_nAlpha = m_nPrevAlpha;
}

cScreenTint cScreenColor::Step(int bFreeze) {
  cScreenTint tint;
  tint.byRed = m_byRed;
  tint.byGreen = m_byGreen;
  tint.byBlue = m_byBlue;
  const int32_t t = m_nFrame;
  const int32_t T = m_nTime;
  if (m_bFlash) {
    // A pulse fades in over its time and snaps back; without a time each
    // pulse is one frame of the whole tint.
    const bool bPulseEnd = t >= T;
    tint.nAlpha = bPulseEnd && T > 0 ? 255 : ScreenFadeAlpha(t, T, m_nPercent);
    if (bPulseEnd && !bFreeze) {
      m_nFrame = 0;
      if (++m_nFlashCounter >= m_nFlashCount) m_bActive = 0;
    }
  } else if (m_bRestore) {
    tint.nAlpha = ScreenRestoreAlpha(t, T, m_nPrevAlpha);
    tint.byRed = m_byPrevRed;
    tint.byGreen = m_byPrevGreen;
    tint.byBlue = m_byPrevBlue;
    if (t >= T) m_bActive = 0;
  } else {
    // The colour stays at its final tint; only a strength of 0 ends it.
    tint.nAlpha = ScreenFadeAlpha(t, T, m_nPercent);
    if (t >= T && m_nPercent == 0) m_bActive = 0;
  }
  m_nAlpha = tint.nAlpha;
  if (!bFreeze && m_nFrame < T) ++m_nFrame;
  return tint;
}
