// The one random number generator of both programs. It reproduces the
// sequence of the Windows C runtime's srand/rand (RAND_MAX 32767), so that
// every build, and every replay, sees the same numbers from the same seed.
// Like the runtime's, the state belongs to the calling thread: srand on one
// thread does not move the numbers of another, and each starts at seed 1.
#pragma once

#include <cstdint>

const int kCrtRandMax = 32767;

void CrtSrand(uint32_t dwSeed);
// The next number, 0 to 32767.
int CrtRand();
