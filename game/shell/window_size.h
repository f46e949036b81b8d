// The window-size menu of a Direct3D window: the picture at 100% to 500%,
// offered as far as the desktop's work area holds it, and where the window
// goes when one is chosen.
#pragma once

#include <cstdint>
#include <vector>

// Menu ids 1 to 5 are the sizes 100% to 500%.
const int kSizeMenuFirst = 1;
const int kSizeMenuLast = 5;

// "100% (640*480)" ... "500% (3200*2400)"; null for other ids.
const char* SizeMenuText(int nId);

// The ids the work area allows (its right edge at least 640·n, its bottom
// edge at least 480·n), in menu order.
std::vector<int> SizeMenuIds(int32_t nWorkRight, int32_t nWorkBottom);

struct cSizedPlace {
  int32_t nX, nY;              // the window's new top-left corner
  int32_t nClientW, nClientH;  // its new client size
};

// Size n: the client becomes 640·n × 480·n, centred horizontally on the old
// one (each half truncated), the top edge kept, then pulled inside the
// work area whose right and bottom edges are given (a negative corner
// becomes 0).
cSizedPlace SizedPlace(int nId, int32_t nWndLeft, int32_t nWndTop, int32_t nClientW, int32_t nWorkRight,
                       int32_t nWorkBottom);
