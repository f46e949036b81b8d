// The call log the fake music libraries keep, one line per call, which the
// tests take through an export of each library.
#pragma once

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace fakelib {

inline std::string& Log() {
  static std::string s_log;
  return s_log;
}

inline void LogF(const char* pFormat, ...) {
  char szLine[1024];
  va_list args;
  va_start(args, pFormat);
  std::vsnprintf(szLine, sizeof(szLine), pFormat, args);
  va_end(args);
  Log() += szLine;
  Log() += "\n";
}

// Copies the log out and empties it: the bytes the whole log needs.
inline int TakeLog(char* pOut, int nSize) {
  const int nNeed = static_cast<int>(Log().size()) + 1;
  if (pOut != nullptr && nSize >= nNeed) {
    std::memcpy(pOut, Log().c_str(), static_cast<size_t>(nNeed));
    Log().clear();
  }
  return nNeed;
}

inline bool FileExists(const char* pPath) {
  return pPath != nullptr && GetFileAttributesA(pPath) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace fakelib
