// The drawing-mode choice "user_data\\Boot.dat" over any bytes, through the
// start-up's own step: a file it takes settles "Direct3D" on 0 or 1, writes
// 20 bytes and reads back to the same bytes; one it refuses leaves the
// defaults.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/program/system_ini.h"
#include "game/shell/boot_data.h"
#include "tests/fuzz/fuzz_file.h"

using qvfuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  cSerial::SetSerialVersion(cSerial::kVersion, 1);
  static const std::string strIn = qvfuzz::TempPath("in.dat");
  static const std::string strOut = qvfuzz::TempPath("out.dat");
  qvfuzz::WriteFile(strIn, pData, nSize);
  cBootData boot;
  SYSTEMINI ini = {};
  ini.Direct3D = 2;
  bool bAsked = false;
  Check(SettleDrawingMode(ini, boot, strIn.c_str(), [&](cBootData&) { return bAsked = true; }));
  Check(ini.Direct3D == 0 || ini.Direct3D == 1);
  Check(bAsked == (boot.m_bNoAsk == 0));

  Check(boot.Save(strOut.c_str()) == 1);
  const std::string strFirst = qvfuzz::ReadFile(strOut);
  Check(strFirst.size() == 20);
  cBootData again;
  Check(again.Load(strOut.c_str()) == 1);
  Check(again.m_nDrawMode == boot.m_nDrawMode && again.m_bNoAsk == boot.m_bNoAsk);
  Check(again.Save(strOut.c_str()) == 1);
  Check(qvfuzz::ReadFile(strOut) == strFirst);
  return 0;
}
