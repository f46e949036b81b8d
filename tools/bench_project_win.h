// How the Windows benches of the editor start: the project folder named on
// the command line made current and loaded, the number of runs, and the
// bench's own report file. False, after saying why, when they cannot run.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/report.h"
#include "data_model/serial.h"
#include "editor/shell/project_load_win.h"

namespace bench {

inline bool OpenBenchProject(int argc, char** argv, const char* pName, int nDefaultRuns, int& nRuns) {
  if (argc < 2 || !SetCurrentDirectoryA(argv[1])) {
    std::printf("usage: %s <project folder> [runs]\n", pName);
    return false;
  }
  nRuns = argc > 2 ? std::max(1, std::atoi(argv[2])) : nDefaultRuns;
  ReportCreate("Report_Bench.txt");
  cSerial::SetSerialVersion(896, 0);
  if (!LoadProject()) {
    std::printf("the project did not load\n");
    return false;
  }
  return true;
}

}  // namespace bench
