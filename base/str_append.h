// Formatting appended to a string, for texts built piece by piece (the
// editor's one-line summaries of commands and conditions).
#pragma once

#include <string>

#include "base/report.h"

// Formats like printf and appends the result to out; never overflows.
std::string& StrFormatAppend(std::string& out, const char* pFormat, ...) QV_PRINTF(2, 3);
