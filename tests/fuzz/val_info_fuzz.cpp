// The common variable names ("data\\GValInfo.dat") over any bytes, through
// the project load's reader. A file it takes gives exactly 1000 names,
// writes, and reads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data_model/val_info.h"
#include "tests/fuzz/fuzz_file.h"

using qvfuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  static const std::string strIn = qvfuzz::TempPath("in.dat");
  static const std::string strOut = qvfuzz::TempPath("out.dat");
  qvfuzz::WriteFile(strIn, pData, nSize);
  std::vector<cValInfo> v;
  const int nLoaded = LoadCommonValInfo(v, strIn.c_str());
  Check(v.size() == static_cast<size_t>(kValInfoCount));
  if (!nLoaded) return 0;

  Check(SaveGValInfo(v, strOut.c_str()) == 1);
  const std::string strFirst = qvfuzz::ReadFile(strOut);
  std::vector<cValInfo> again;
  Check(LoadCommonValInfo(again, strOut.c_str()) == 1);
  Check(SaveGValInfo(again, strOut.c_str()) == 1);
  Check(qvfuzz::ReadFile(strOut) == strFirst);
  return 0;
}
