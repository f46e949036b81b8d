#include "data_model/crt_rand.h"

#include <atomic>

namespace {
// A fresh C runtime starts as if seeded with 1.
std::atomic<uint32_t> g_dwRandState{1};
}  // namespace

void CrtSrand(uint32_t dwSeed) { g_dwRandState.store(dwSeed, std::memory_order_relaxed); }

int CrtRand() {
  uint32_t dwOld = g_dwRandState.load(std::memory_order_relaxed);
  uint32_t dwNew;
  do {
    dwNew = dwOld * 214013u + 2531011u;
  } while (!g_dwRandState.compare_exchange_weak(dwOld, dwNew, std::memory_order_relaxed));
  return static_cast<int>((dwNew >> 16) & 0x7FFF);
}
