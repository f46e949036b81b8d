/*
 * Turns a hand-written hex text into bytes in one forward scan that chooses by the character at
 * the current place. Reading a fixture loads its text and hands it to the same scan, with the
 * relative path as the name in failure messages. A fault is recorded as a test failure without
 * throwing, so the caller goes on with the bytes gathered so far.
 */
#include "tests/support/hex_fixture.h"

#include <gtest/gtest.h>

#include <cctype>

#include "tests/support/temp_dir.h"

namespace qvtest {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string ParseHex(const std::string& text, const std::string& where) {
  std::string bytes;
  size_t i = 0;
  int nLine = 1;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\n') {
      ++nLine;
      ++i;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '#') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (c == '"') {
      size_t end = text.find('"', i + 1);
      if (end == std::string::npos || text.find('\n', i) < end) {
        ADD_FAILURE() << where << ":" << nLine << ": unterminated text";
        return bytes;
      }
      bytes.append(text, i + 1, end - i - 1);
      i = end + 1;
    } else {
      int hi = HexDigit(c), lo = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
      // A pair must be followed by white space or the end: "4a 0D" gives 0x4A and 0x0D, while
      // "4a0D" fails at its first digit.
      bool bEnd = i + 2 >= text.size() || std::isspace(static_cast<unsigned char>(text[i + 2]));
      if (hi < 0 || lo < 0 || !bEnd) {
        ADD_FAILURE() << where << ":" << nLine << ": not a byte at \"" << text.substr(i, 8) << "\"";
        return bytes;
      }
      bytes += static_cast<char>(hi * 16 + lo);
      i += 2;
    }
  }
  return bytes;
}

std::string HexFixture(const std::string& relative) {
  std::string text = ReadFileBytes(Fixture(relative));
  if (text.empty()) ADD_FAILURE() << "no fixture " << relative;
  return ParseHex(text, relative);
}

}  // namespace qvtest
