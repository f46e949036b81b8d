/*
 * Formats the variable arguments with StrFormatV and appends the text to out.
 */
#include "framework/str_append.h"

#include <cstdarg>

std::string& StrFormatAppend(std::string& out, const char* pFormat, ...) {
  va_list args;
  va_start(args, pFormat);
  out += StrFormatV(pFormat, args);
  va_end(args);
  return out;
}
