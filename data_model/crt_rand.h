// The one random number generator of both programs. It reproduces the
// sequence of the Windows C runtime's srand/rand (RAND_MAX 32767), so that
// every build, and every replay, sees the same numbers from the same seed.
// Like the runtime's, the state of CrtSrand/CrtRand belongs to the calling
// thread: srand on one thread does not move the numbers of another, and each
// starts at seed 1. Code that owns its sequence (the game's play) keeps the
// state itself and steps it with CrtRandStep.
#pragma once

#include <cstdint>

const int kCrtRandMax = 32767;

void CrtSrand(uint32_t dwSeed);
// The next number, 0 to 32767.
int CrtRand();
// The next number of the sequence whose state the caller keeps.
int CrtRandStep(uint32_t& dwState);
// A draw (0 to 32767) as a whole number between a and b, both included, in
// either order: the draw modulo the span plus the smaller bound, the span
// taken in 64 bits so that any two bounds work.
int CrtRandSpan(int nDraw, int a, int b);
