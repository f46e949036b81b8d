/*
 * Moves a number by a step and jumps to the opposite end past a limit.
 */
#include "editor/data_editors/add_wrap.h"

int AddWrap(int nValue, int nStep, int nMin, int nMax) {
  // Summed in 64 bits, as the sum may not fit an int.
  const long long n = static_cast<long long>(nValue) + nStep;
  if (n < nMin) return nMax;
  if (n > nMax) return nMin;
  return static_cast<int>(n);
}
