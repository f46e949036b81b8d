// The random numbers of one play. Every random choice of stage play draws
// from the running play's generator (cStageWorld::RandRange), seeded at
// stage set-up, so that a replay sees the same numbers. Its state is its own:
// the game-loop thread and the pause thread take turns running the game and
// draw one sequence between them. Nothing in the game draws from the
// thread-local CrtRand.
#pragma once

#include <cstdint>

#include "data_model/crt_rand.h"

class cPlayRand {
 public:
  void Seed(uint32_t dwSeed) { m_dwState = dwSeed; }
  // The next number, 0 to 32767: the C runtime's sequence.
  int Rand() { return CrtRandStep(m_dwState); }
  // A whole number between a and b, both included, in either order.
  int RandRange(int a, int b) { return CrtRandSpan(Rand(), a, b); }

  uint32_t m_dwState = 1;
};
