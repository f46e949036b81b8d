// Number and time texts of the ranking board, the status box and the save
// slot names.
#pragma once

#include <cstdint>
#include <string>

// The decimal text of a value over max(width, digit count) places: missing
// places are "0", or spaces without bZeroFill (the last place stays a
// digit); "-" before a negative value, "+" before any other with bPlus.
// Widths above 32 count as 32, negative ones as 0.
std::string FormatNumber(int32_t nValue, int nWidth, int bZeroFill, int bPlus);
// Hundredths of a second as "mm:ss.hh" (minutes take more places when they
// need them), with one "-" in front of a negative time.
std::string FormatTime(int32_t nHundredths);
// The number of decimal digits of a value, 1 to 10 (the sign not counted).
int CountDigits(int32_t nValue);
