/*
 * Stores a window's placement and clamps its corner to the screen after reading.
 */
#include "data_model/window_pos.h"

#include <algorithm>

#include "base/platform_ui.h"

void cWindowPos::Regist(uint32_t dwVersion) {
  ResetRegist();
  if (dwVersion >= 72) RegistInt(&m_bValid);
  RegistInt(&m_nX);
  RegistInt(&m_nY);
  RegistInt(&m_nWidth);
  RegistInt(&m_nHeight);
  if (dwVersion >= 122) RegistInt(&m_bShow);
}

void PullOntoScreen(int32_t& nX, int32_t& nY) {
  int nWidth = 0, nHeight = 0;
  PlatformFullScreenSize(nWidth, nHeight);
  // The inner max keeps the upper bound from falling below 0, as std::clamp requires; on a screen
  // 1920 wide, 2500 becomes 1920.
  nX = std::clamp(nX, 0, std::max(nWidth, 0));
  nY = std::clamp(nY, 0, std::max(nHeight, 0));
}

void cWindowPos::Read(cSerialFile* fp) {
  cSerial::Read(fp);
  PullOntoScreen(m_nX, m_nY);
}
