#include "base/str_append.h"

#include <cstdarg>
#include <cstdio>

std::string& StrFormatAppend(std::string& out, const char* pFormat, ...) {
  va_list args;
  va_start(args, pFormat);
  // Short pieces, as nearly all are, go straight from the stack to the end
  // of out, with no text made between.
  char szSmall[512];
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(szSmall, sizeof szSmall, pFormat, copy);
  va_end(copy);
  if (n >= 0 && static_cast<size_t>(n) < sizeof szSmall) {
    out.append(szSmall, static_cast<size_t>(n));
  } else if (n >= 0) {
    out += StrFormatV(pFormat, args);
  }
  va_end(args);
  return out;
}
