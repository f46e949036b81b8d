#include "game/shell/window_data.h"

#include "data_model/window_pos.h"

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
  PullOntoScreen(m_nX, m_nY);
}

bool StoredClientSizeFits(int32_t nWidth, int32_t nHeight, int32_t nWorkWidth, int32_t nWorkHeight) {
  return nWidth >= 1 && nWidth <= nWorkWidth && nHeight >= 1 && nHeight <= nWorkHeight;
}
