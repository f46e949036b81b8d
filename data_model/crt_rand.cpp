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
  t_dwRandState = t_dwRandState * 214013u + 2531011u;
  return static_cast<int>((t_dwRandState >> 16) & 0x7FFF);
}
