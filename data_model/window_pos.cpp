#include "data_model/window_pos.h"

#include <algorithm>

#include "framework/platform.h"

void cWindowPos::Regist(uint32_t dwVersion) {
  ResetRegist();
  if (dwVersion >= 72) RegistInt(&m_bValid);
  RegistInt(&m_nX);
  RegistInt(&m_nY);
  RegistInt(&m_nWidth);
  RegistInt(&m_nHeight);
  if (dwVersion >= 122) RegistInt(&m_bShow);
}

void cWindowPos::Read(cSerialFile* fp) {
  cSerial::Read(fp);
  // A window stored on a screen that is gone, or that was larger, must not
  // open out of reach.
  int nWidth = 0, nHeight = 0;
  PlatformFullScreenSize(nWidth, nHeight);
  m_nX = std::clamp(m_nX, 0, std::max(nWidth, 0));
  m_nY = std::clamp(m_nY, 0, std::max(nHeight, 0));
}
