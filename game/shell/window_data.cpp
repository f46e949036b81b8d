#include "game/shell/window_data.h"

#include <algorithm>

#include "framework/platform.h"

cWindowData g_WindowData;
const char kWindowDataPath[] = "user_data\\Window.dat";

void cWindowData::Regist(uint32_t) {
  ResetRegist();
  RegistInt(&m_nX);
  RegistInt(&m_nY);
  RegistInt(&m_nWidth);
  RegistInt(&m_nHeight);
  RegistInt(&m_bZoomed);
}

void cWindowData::Read(cSerialFile* fp) {
  cSerial::Read(fp);
  // A screen that has become smaller must not leave the window out of reach.
  int nWidth = 0, nHeight = 0;
  PlatformFullScreenSize(nWidth, nHeight);
  m_nX = std::clamp(m_nX, 0, std::max(nWidth, 0));
  m_nY = std::clamp(m_nY, 0, std::max(nHeight, 0));
}

bool StoredClientSizeFits(int32_t nWidth, int32_t nHeight, int32_t nWorkWidth, int32_t nWorkHeight) {
  return nWidth >= 1 && nWidth <= nWorkWidth && nHeight >= 1 && nHeight <= nWorkHeight;
}
