/*
 * Turns the text of a number field into values and back, without touching a window. A field's text
 * first goes through FilterNumberText, and the parsers read what it leaves, so they expect digits,
 * points and at most a leading minus. Limits and the field's state are kept by cEditValue, which
 * calls these functions.
 */
#include "framework/windows/edit_value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/mb_text.h"

namespace {

// Beyond every bound type, and far from overflowing while digits are added.
const int64_t kParseCap = 1000000000000000LL;

}  // namespace

// 0.25 prints as "0.2500000000", and without the trailing zeros two digits remain. A step finer
// than ten decimals is rounded to them first.
int DecimalsOf(double dStep) {
  char szText[1024];
  const int n = std::snprintf(szText, sizeof(szText), "%.10f", dStep);
  if (n <= 0 || n >= static_cast<int>(sizeof(szText))) return 0;
  const std::string str(szText, static_cast<size_t>(n));
  const size_t nPoint = str.find('.');
  if (nPoint == std::string::npos) return 0;
  // The digits after the point, less the trailing zeros.
  size_t nEnd = str.size();
  while (nEnd > nPoint + 1 && str[nEnd - 1] == '0') --nEnd;
  return static_cast<int>(nEnd - nPoint - 1);
}

void NumberText(std::string& out, int32_t nValue, int nWidth, int bZeroFill, int bPlus) {
  // The magnitude in 64 bits, so that the smallest int has one too.
  const int64_t nMag = nValue < 0 ? -static_cast<int64_t>(nValue) : static_cast<int64_t>(nValue);
  int nDigits = 1;
  for (int64_t n = nMag; n >= 10; n /= 10) ++nDigits;
  if (nWidth <= 0 || nWidth < nDigits) nWidth = nDigits;
  out.assign(static_cast<size_t>(nWidth), '0');
  int64_t n = nMag;
  for (int i = nWidth - 1; i >= 0 && n > 0; --i, n /= 10)
    out[static_cast<size_t>(i)] = static_cast<char>('0' + n % 10);
  if (!bZeroFill) {
    // Stops before the last digit, so 0 in a width of 3 gives two spaces and "0". The sign is put
    // in front afterwards and widens the text by one.
    for (size_t i = 0; i + 1 < out.size() && out[i] == '0'; ++i) out[i] = ' ';
  }
  if (nValue < 0) {
    out.insert(out.begin(), '-');
  } else if (bPlus) {
    out.insert(out.begin(), '+');
  }
}

// The minus test looks at what has been kept, not at the position: "a-5" gives "-5", while "5-3"
// gives "53". pText must not be null.
std::string FilterNumberText(const char* pText) {
  std::string out;
  for (size_t i = 0; pText[i] != '\0'; ++i) {
    const unsigned char c = static_cast<unsigned char>(pText[i]);
    if (IsMbPair(pText + i)) {
      ++i;  // the whole double-byte character goes
      continue;
    }
    if ((c >= '0' && c <= '9') || c == '.' || (c == '-' && out.empty())) out.push_back(static_cast<char>(c));
  }
  return out;
}

bool IsEditValChar(unsigned nChar) {
  return nChar == '-' || nChar == '.' || (nChar >= '0' && nChar <= '9') || (nChar >= 1 && nChar <= 39);
}

std::string ImeNumberChars(const char* pText, size_t nBytes) {
  std::string out;
  for (size_t i = 0; i < nBytes;) {
    const unsigned char c = static_cast<unsigned char>(pText[i]);
    // A lead byte at the very end has no second byte and is dropped like a single one.
    if (!IsCp932Lead(c) || i + 1 >= nBytes) {
      ++i;  // single bytes are dropped
      continue;
    }
    const unsigned char t = static_cast<unsigned char>(pText[i + 1]);
    // The digits lie in a row from 0x4F, so 0x53 gives '4'.
    if (c == 0x82 && t >= 0x4F && t <= 0x58) {
      out.push_back(static_cast<char>('0' + (t - 0x4F)));  // "０" to "９"
    } else if (c == 0x81 && t == 0x7C) {
      out.push_back('-');  // "－"
    } else if (c == 0x81 && t == 0x44) {
      out.push_back('.');  // "．"
    }
    i += 2;
  }
  return out;
}

std::string FormatEditInt(int64_t nValue) {
  return std::to_string(static_cast<long long>(nValue));
}

std::string FormatEditFloat(double dValue, int nDecimals) {
  // The first call only measures, since a large double printed with %f can run to over 300 digits.
  const int n = std::snprintf(nullptr, 0, "%.*f", nDecimals, dValue);
  if (n <= 0) return std::string();
  std::vector<char> v(static_cast<size_t>(n) + 1);
  std::snprintf(v.data(), v.size(), "%.*f", nDecimals, dValue);
  return std::string(v.data(), static_cast<size_t>(n));
}

std::string LeadingNumberText(const std::string& strFiltered) {
  size_t n = !strFiltered.empty() && strFiltered[0] == '-' ? 1 : 0;
  while (n < strFiltered.size() && strFiltered[n] >= '0' && strFiltered[n] <= '9') ++n;
  return strFiltered.substr(0, n);
}

int64_t ParseEditInt(const std::string& strFiltered) {
  size_t i = 0;
  const bool bNegative = !strFiltered.empty() && strFiltered[0] == '-';
  if (bNegative) i = 1;
  int64_t n = 0;
  for (; i < strFiltered.size() && strFiltered[i] >= '0' && strFiltered[i] <= '9'; ++i) {
    // Once n reaches the cap further digits are passed over, so n stays below ten times the cap
    // and cannot overflow. A lone "-" reads as 0.
    if (n < kParseCap) n = n * 10 + (strFiltered[i] - '0');
  }
  return bNegative ? -n : n;
}

double ParseEditFloat(const std::string& strFiltered, int nDecimals) {
  // strtod stops at a second point, so "1.2.3" reads as 1.2. An empty text gives 0.
  const double d = std::strtod(strFiltered.c_str(), nullptr);
  if (!std::isfinite(d)) return d;  // beyond every limit: clamped later
  // Rounded to the decimals the field shows.
  return std::strtod(FormatEditFloat(d, nDecimals).c_str(), nullptr);
}
