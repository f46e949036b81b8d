/*
 * Writes a bad element access as one line to the error log, then the report, and closes the main
 * window.
 */
#include "base/guarded_access.h"

#include <string>

#include "base/platform_ui.h"
#include "base/report.h"

void GuardedAccessFailed(char cKind, int nIndex, int nSize, int nElemSize, eCloseHow how) {
  std::string strLine;
  StrFormat(strLine, "err %c[%d] ( %d , %d )", cKind, nIndex, nSize, nElemSize);
  ErrLog(strLine.c_str());
  ReportText(strLine.c_str());
  PlatformCloseMainWindow(how == eCloseHow::Post);
}
