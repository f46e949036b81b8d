#include "data_model/crt_rand.h"

namespace {
// The C runtime keeps one state per thread, and every thread starts as if
// seeded with 1; so does this.
thread_local uint32_t t_dwRandState = 1;
}  // namespace

void CrtSrand(uint32_t dwSeed) {
  t_dwRandState = dwSeed;
}

int CrtRand() {
  return CrtRandStep(t_dwRandState);
}

int CrtRandStep(uint32_t& dwState) {
  dwState = dwState * 214013u + 2531011u;
  return static_cast<int>((dwState >> 16) & 0x7FFF);
}

int CrtRandSpan(int nDraw, int a, int b) {
  const int64_t nLow = a < b ? a : b;
  const int64_t nHigh = a < b ? b : a;
  return static_cast<int>(nDraw % (nHigh - nLow + 1) + nLow);
}
