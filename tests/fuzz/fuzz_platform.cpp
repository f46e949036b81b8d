// The platform seam for fuzz targets: boxes are not shown, closing is a no-op,
// the clock stands still.
#include "base/platform.h"
#include "base/platform_ui.h"

int PlatformMsgBox(const char*, const char*, unsigned) { return QV_IDOK; }
int PlatformMsgBoxOwned(void*, const char*, const char*, unsigned) { return QV_IDOK; }
void PlatformFullScreenSize(int& nWidth, int& nHeight) {
  nWidth = 1024;
  nHeight = 768;
}
int PlatformCloseMainWindow(bool) { return 1; }
void PlatformLocalTime(cSysTime& time) { time = cSysTime(); }
