/*
 * Says which members make up the stored placement, repairs them after a read and judges whether a
 * stored client size is still usable. Position and flag are corrected in Read, while the size is
 * left alone until StoredClientSizeFits is asked with the work area.
 */
#include "game/shell/window_data.h"

#include <algorithm>

#include "base/platform_ui.h"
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
  m_bZoomed = m_bZoomed != 0 ? 1 : 0;
}

namespace {

constexpr int64_t kMinClientSide = 64;

bool SideFits(int32_t nSide, int32_t nWork, int nFull) {
  // 64-bit arithmetic keeps 4 * nFull from overflowing. A work side of 1040 with a full side of
  // 1080 gives min(1040, 4320) = 1040.
  const int64_t nMax = std::min<int64_t>(nWork, int64_t{4} * nFull);
  return nSide >= kMinClientSide && nSide <= nMax;
}

}  // namespace

bool StoredClientSizeFits(int32_t nWidth, int32_t nHeight, int32_t nWorkWidth, int32_t nWorkHeight) {
  int nFullWidth = 0, nFullHeight = 0;
  PlatformFullScreenSize(nFullWidth, nFullHeight);
  return SideFits(nWidth, nWorkWidth, nFullWidth) && SideFits(nHeight, nWorkHeight, nFullHeight);
}
