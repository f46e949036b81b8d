// The editor configuration ("e_data\\EditConfig.dat") over any bytes,
// through cSerial::Load. A file it takes keeps every window on the screen,
// writes, and reads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/platform_ui.h"
#include "data_model/edit_config.h"
#include "tests/fuzz/fuzz_file.h"

using qvfuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  static const std::string strIn = qvfuzz::TempPath("in.dat");
  static const std::string strOut = qvfuzz::TempPath("out.dat");
  qvfuzz::WriteFile(strIn, pData, nSize);
  cEditConfig config;
  if (!config.Load(strIn.c_str())) return 0;
  int nWidth = 0, nHeight = 0;
  PlatformFullScreenSize(nWidth, nHeight);
  for (const cWindowPos& pos : config.m_vWndPos) {
    Check(pos.m_nX >= 0 && pos.m_nX <= nWidth && pos.m_nY >= 0 && pos.m_nY <= nHeight);
  }

  Check(config.Save(strOut.c_str()) == 1);
  const std::string strFirst = qvfuzz::ReadFile(strOut);
  cEditConfig again;
  Check(again.Load(strOut.c_str()) == 1);
  Check(again.Save(strOut.c_str()) == 1);
  Check(qvfuzz::ReadFile(strOut) == strFirst);
  return 0;
}
