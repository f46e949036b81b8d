#include "editor/data_editors/no_text_win.h"

#include <cstdio>

void SetNoText(cCtrl& ctrl, int nNo) {
  char sz[32];
  std::snprintf(sz, sizeof sz, "No.%d", nNo);
  ctrl.SetText(sz);
}
