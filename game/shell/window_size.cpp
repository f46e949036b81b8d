/*
 * Lists the whole multiples of 640*480 that the work area holds and computes the window's place
 * for a chosen one. Ids double as the multiplier, so text, menu and size all follow from the same
 * number.
 */
#include "game/shell/window_size.h"

namespace {

const int32_t kBaseW = 640;
const int32_t kBaseH = 480;

const char* const kSizeTexts[] = {"100% (640*480)", "200% (1280*960)", "300% (1920*1440)", "400% (2560*1920)",
                                  "500% (3200*2400)"};

// Pulls one edge inside [0, nFar): a negative start becomes 0, one that
// would reach past the far edge is moved back.
int32_t PullInside(int32_t nStart, int32_t nSize, int32_t nFar) {
  if (nStart < 0) return 0;
  // The size must fit nFar, as ids from SizeMenuIds do; 640 into 600 would give -40.
  if (nStart + nSize >= nFar) return nFar - nSize;
  return nStart;
}

}  // namespace

const char* SizeMenuText(int nId) {
  return nId >= kSizeMenuFirst && nId <= kSizeMenuLast ? kSizeTexts[nId - 1] : nullptr;
}

std::vector<int> SizeMenuIds(int32_t nWorkRight, int32_t nWorkBottom) {
  std::vector<int> v;
  for (int n = kSizeMenuFirst; n <= kSizeMenuLast; ++n) {
    if (nWorkRight >= kBaseW * n && nWorkBottom >= kBaseH * n) v.push_back(n);
  }
  return v;
}

cSizedPlace SizedPlace(int nId, int32_t nWndLeft, int32_t nWndTop, int32_t nClientW, int32_t nWorkRight,
                       int32_t nWorkBottom) {
  cSizedPlace place;
  place.nClientW = kBaseW * nId;
  place.nClientH = kBaseH * nId;
  // From left 400 and width 640, id 2 gives 400 + (320 - 640) = 80; from left 100 it gives -220,
  // pulled to 0.
  place.nX = PullInside(nWndLeft + (nClientW / 2 - place.nClientW / 2), place.nClientW, nWorkRight);
  place.nY = PullInside(nWndTop, place.nClientH, nWorkBottom);
  return place;
}
