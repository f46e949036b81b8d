/*
 * Walks code page 932 texts one character at a time. MbCharBytes gives the step, taking two bytes
 * only when IsMbPair finds a lead byte with a trail byte after it, and the counting, cutting and
 * stepping-back functions repeat that step from the beginning of the text.
 */
#include "base/mb_text.h"

bool IsCp932Lead(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

bool IsCp932Trail(unsigned char c) {
  return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

int IsMbPair(const char* p) {
  // The terminating zero is no trail byte, so p[1] is never read past it.
  return IsCp932Lead(static_cast<unsigned char>(p[0])) && IsCp932Trail(static_cast<unsigned char>(p[1])) ? 1
                                                                                                         : 0;
}

size_t MbCharBytes(const char* p) {
  if (p[0] == '\0') return 0;
  return IsMbPair(p) ? 2 : 1;
}

int CountMbChars(const char* pText) {
  int n = 0;
  for (const char* p = pText; *p != '\0';) {
    const size_t nBytes = MbCharBytes(p);
    if (*p != '\n') ++n;
    p += nBytes;
  }
  return n;
}

int CountMbChars(const std::string& str) {
  return CountMbChars(str.c_str());
}

size_t MbPrefixBytes(const std::string& str, size_t nMaxBytes) {
  if (str.size() <= nMaxBytes) return str.size();
  size_t nKeep = 0;
  while (nKeep < str.size()) {
    const size_t nBytes = MbCharBytes(str.c_str() + nKeep);
    // With "A" and one double-byte character (3 bytes) and nMaxBytes 2, the walk keeps 1 byte, as
    // 1 + 2 > 2. A zero inside the string has length 0 and ends it.
    if (nBytes == 0 || nKeep + nBytes > nMaxBytes) break;
    nKeep += nBytes;
  }
  return nKeep;
}

size_t MbPrevChar(const std::string& str, size_t nPos) {
  // Walk from the start: only there is it known which bytes are lead bytes.
  size_t nPrev = 0;
  for (size_t i = 0; i < nPos && i < str.size();) {
    nPrev = i;
    const size_t nBytes = MbCharBytes(str.c_str() + i);
    if (nBytes == 0) break;
    i += nBytes;
  }
  return nPrev;
}
