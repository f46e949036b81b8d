// The platform seam for fuzz targets: boxes are not shown, closing is a no-op.
#include "framework/platform.h"

int PlatformMsgBox(const char*, const char*, unsigned) { return QV_IDOK; }
void PlatformCloseMainWindow(bool) {}
