/*
 * Turns 32-bit integers and times into decimal text. Digits are written from the right into a
 * string of zeros, leading zeros are then blanked if asked, and the sign goes in front last, so it
 * comes on top of the width.
 */
#include "game/records/number_format.h"

#include <algorithm>

namespace {

const int kMaxWidth = 32;

// In 64 bits, so that INT_MIN has a magnitude too.
uint64_t Magnitude(int32_t nValue) {
  return nValue < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(nValue)) : static_cast<uint64_t>(nValue);
}

}  // namespace

int CountDigits(int32_t nValue) {
  int nDigits = 1;
  for (uint64_t n = Magnitude(nValue); n >= 10; n /= 10) ++nDigits;
  return nDigits;
}

std::string FormatNumber(int32_t nValue, int nWidth, int bZeroFill, int bPlus) {
  const int nPlaces = std::max(std::clamp(nWidth, 0, kMaxWidth), CountDigits(nValue));
  std::string str(static_cast<size_t>(nPlaces), '0');
  uint64_t n = Magnitude(nValue);
  for (int i = nPlaces - 1; i >= 0 && n > 0; --i, n /= 10)
    str[static_cast<size_t>(i)] = static_cast<char>('0' + n % 10);
  if (!bZeroFill) {
    // Stopping before the last place leaves 0 at width 3 as two spaces and a 0.
    for (int i = 0; i < nPlaces - 1 && str[static_cast<size_t>(i)] == '0'; ++i)
      str[static_cast<size_t>(i)] = ' ';
  }
  if (nValue < 0) return "-" + str;
  if (bPlus) return "+" + str;
  return str;
}

std::string FormatTime(int32_t nHundredths) {
  const uint64_t c = Magnitude(nHundredths);
  // 12345 hundredths are 123 whole seconds, so the parts are 2, 3 and 45 and the text is 02:03.45.
  const std::string strMin = FormatNumber(static_cast<int32_t>(c / 100 / 60), 2, 1, 0);
  const std::string strSec = FormatNumber(static_cast<int32_t>(c / 100 % 60), 2, 1, 0);
  const std::string strHun = FormatNumber(static_cast<int32_t>(c % 100), 2, 1, 0);
  return (nHundredths < 0 ? "-" : "") + strMin + ":" + strSec + "." + strHun;
}
