// The "System.ini" reader over any bytes, with a new project's keys: it
// stays inside its buffers and leaves "FreeStage" empty or a usable path.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "data_model/system_defaults.h"
#include "framework/program/system_ini.h"
#include "tests/fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  static const std::vector<cSysOption> s_keys = DefaultIniOptions();
  static const std::string s_strPath = qvfuzz::TempPath("System.ini");
  qvfuzz::WriteFile(s_strPath, pData, nSize);
  SYSTEMINI ini;
  IniDefaults(ini, s_keys);
  const int nResult = ReadIniFile(s_strPath.c_str(), ini, s_keys);
  qvfuzz::Check(nResult == 0 || nResult == 1);
  const size_t nStage = strnlen(ini.FreeStage, sizeof(ini.FreeStage));
  qvfuzz::Check(nStage < sizeof(ini.FreeStage) && nStage != 1);
  return 0;
}
