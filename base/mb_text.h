// Characters of code page 932 texts, by the code page's own byte rules and
// never by the running system's locale: a double-byte character is a lead
// byte (0x81-0x9F, 0xE0-0xFC) followed by a trail byte (0x40-0x7E,
// 0x80-0xFC). A lead byte without a trail byte after it (at the end of a
// text, or before a line break) stands alone as a character of one byte.
#pragma once

#include <cstddef>
#include <string>

bool IsCp932Lead(unsigned char c);
bool IsCp932Trail(unsigned char c);

// 1 when the byte at p is a lead byte and the next one a trail byte.
int IsMbPair(const char* p);

// The bytes of the character at p: 2 for a double-byte character, 1 for any
// other byte (0 at the terminating zero).
size_t MbCharBytes(const char* p);

// The number of characters: a double-byte character counts once, a line
// feed not at all, every other byte once.
int CountMbChars(const char* pText);
int CountMbChars(const std::string& str);

// The length of the longest beginning of str that fits nMaxBytes bytes
// without splitting a double-byte character.
size_t MbPrefixBytes(const std::string& str, size_t nMaxBytes);

// The position of the character before nPos (nPos > 0): a double-byte
// character is stepped over whole.
size_t MbPrevChar(const std::string& str, size_t nPos);
