// The window placement "user_data\\Window.dat" over any bytes, through
// cSerial::Load. A file it takes puts the window's corner on the screen,
// reads its maximised flag as 0 or 1, writes, and reads back to the same
// bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/platform_ui.h"
#include "game/shell/window_data.h"
#include "tests/fuzz/fuzz_file.h"

using qvfuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  cSerial::SetSerialVersion(cSerial::kVersion, 1);
  static const std::string strIn = qvfuzz::TempPath("in.dat");
  static const std::string strOut = qvfuzz::TempPath("out.dat");
  qvfuzz::WriteFile(strIn, pData, nSize);
  cWindowData data;
  if (!data.Load(strIn.c_str())) return 0;
  int nWidth = 0, nHeight = 0;
  PlatformFullScreenSize(nWidth, nHeight);
  Check(data.m_nX >= 0 && data.m_nX <= nWidth && data.m_nY >= 0 && data.m_nY <= nHeight);
  Check(data.m_bZoomed == 0 || data.m_bZoomed == 1);

  Check(data.Save(strOut.c_str()) == 1);
  const std::string strFirst = qvfuzz::ReadFile(strOut);
  Check(strFirst.size() == 32);
  cWindowData again;
  Check(again.Load(strOut.c_str()) == 1);
  Check(again.Save(strOut.c_str()) == 1);
  Check(qvfuzz::ReadFile(strOut) == strFirst);
  return 0;
}
