// The user-interface side of the platform seam for a native command-line
// tool: a box becomes a line on the error output and is answered with OK.
#include <cstdio>

#include "framework/platform.h"

int PlatformMsgBox(const char* pText, const char* pCaption, unsigned) {
  std::fprintf(stderr, "%s: %s\n", pCaption ? pCaption : "", pText ? pText : "");
  return QV_IDOK;
}

int PlatformMsgBoxOwned(void*, const char* pText, const char* pCaption, unsigned nType) {
  return PlatformMsgBox(pText, pCaption, nType);
}

void PlatformFullScreenSize(int& nWidth, int& nHeight) {
  nWidth = 640;
  nHeight = 480;
}

int PlatformCloseMainWindow(bool) {
  return 0;
}
