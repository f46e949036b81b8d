/*
 * Builds picker labels from a zero-padded number and a name: 7, three digits and "Door" give "007
 * Door".
 */
#include "framework/windows/db_pickers.h"

#include "base/report.h"

std::string EntryNumberText(int nNumber, int nDigits) {
  std::string str;
  return StrFormat(str, "%0*d", nDigits > 0 ? nDigits : 1, nNumber);
}

std::string EntryLabel(int nNumber, int nDigits, const std::string& strName) {
  std::string str;
  return StrFormat(str, "%s %s", EntryNumberText(nNumber, nDigits).c_str(), strName.c_str());
}
