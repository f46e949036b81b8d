// The warning threshold of the status bars: a value at or below it shows
// in the warning colour.
#pragma once

#include <cstdint>

// Entries of the system data's status list with a threshold.
enum : int { kStatusHP = 2, kStatusSP = 3 };

// 1 when status entry nEntry's threshold is at or above the value, or, for
// a threshold in percent, at or above value x 100 / maximum (no warning for
// a maximum of 0 or less).
int IsStatusWarning(int nEntry, int64_t nValue, int64_t nMax);
