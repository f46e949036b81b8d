/*
 * Splits and rebuilds paths by the positions of their separators and of the extension's dot. Both
 * scans step over CP932 double-byte characters, whose second byte can equal a backslash. The
 * extension functions build on ExtDot; the file searches ask the platform layer.
 */
#include "framework/path_util.h"

#include <cstdio>

#include "framework/platform.h"

bool IsCp932Lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

std::vector<size_t> PathSeparators(const std::string& strPath) {
  std::vector<size_t> v;
  for (size_t i = 0; i < strPath.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(strPath[i]);
    // In the bytes 0x95 0x5C the second is no separator. A lead byte at the very end has no trail
    // byte and counts as a single one.
    if (IsCp932Lead(c) && i + 1 < strPath.size()) {
      ++i;  // the trail byte, whatever it is, belongs to the character
      continue;
    }
    if (c == '\\' || c == '/') v.push_back(i);
  }
  return v;
}

namespace {

// Where the file name begins: after the last separator.
size_t FileNameStart(const std::string& strPath) {
  std::vector<size_t> v = PathSeparators(strPath);
  return v.empty() ? 0 : v.back() + 1;
}

// The position of the "." that starts the extension, or npos. Only the file
// name is searched: a "." in a folder name is not an extension.
size_t ExtDot(const std::string& strPath) {
  size_t nStart = FileNameStart(strPath);
  size_t nDot = std::string::npos;
  for (size_t i = nStart; i < strPath.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(strPath[i]);
    if (IsCp932Lead(c) && i + 1 < strPath.size()) {
      ++i;
      continue;
    }
    // The last dot wins: "a.tar.gz" has the extension "gz".
    if (c == '.') nDot = i;
  }
  return nDot;
}

}  // namespace

void GetFileName(std::string& strPath) {
  if (strPath.size() < 2) return;
  std::vector<size_t> v = PathSeparators(strPath);
  // A final separator is not taken: "dir\\" keeps its name.
  while (!v.empty() && v.back() == strPath.size() - 1) v.pop_back();
  if (v.empty()) return;
  strPath.erase(0, v.back() + 1);
}

void CutFileName(std::string& strPath) {
  std::vector<size_t> v = PathSeparators(strPath);
  if (v.empty()) {
    strPath.clear();
    return;
  }
  // The separator stays, so a file name can be appended directly.
  strPath.resize(v.back() + 1);
}

int GetExt(std::string& strOut, const std::string& strPath) {
  size_t nDot = ExtDot(strPath);
  if (nDot == std::string::npos) return 0;
  // A name ending in a dot gives an empty extension and still returns 1.
  strOut = strPath.substr(nDot + 1);
  return 1;
}

int HasExt(const std::string& strPath, const std::string& strExt) {
  std::string strCur;
  // The comparison is case-sensitive and takes strExt without its dot.
  return GetExt(strCur, strPath) && strCur == strExt ? 1 : 0;
}

int ChangeExt(std::string& strOut, const std::string& strPath, const char* pExt) {
  strOut = strPath;
  size_t nDot = ExtDot(strPath);
  if (nDot == std::string::npos) return 0;
  if (pExt == nullptr) {
    strOut.resize(nDot);
  } else {
    // The dot is kept, so pExt comes without one: "a.txt" with "bmp" gives "a.bmp".
    strOut.resize(nDot + 1);
    strOut += pExt;
  }
  return 1;
}

int RemoveExt(std::string& strPath) {
  std::string strOut;
  if (!ChangeExt(strOut, strPath, nullptr)) return 0;
  strPath = strOut;
  return 1;
}

int EnumFiles(std::vector<std::string>& vList, const char* pFolder, const char* pExt) {
  std::vector<std::string> vNames;
  if (!PlatformFindFiles(pFolder, pExt, vNames)) return 0;
  // Appends; entries already in vList stay.
  for (const std::string& strName : vNames) vList.push_back(std::string(pFolder) + "\\" + strName);
  return 1;
}

int FindLatestVersionFile(std::string& strOut, const char* pPath, const char* pExt) {
  std::string strStem;
  ChangeExt(strStem, pPath, pExt);  // a path without "." is its own stem
  // Leaves room for the four characters of "_999" and the terminator.
  if (strStem.size() + 5 >= kMaxPath) return 0;
  char szNumber[8];
  // Counts down, so the first hit has the highest number and gaps don't matter.
  for (int n = 999; n >= 0; --n) {
    std::snprintf(szNumber, sizeof(szNumber), "_%03d", n);
    std::string strName = strStem + szNumber;
    if (PlatformExists(strName.c_str())) {
      strOut = strName;
      return 1;
    }
  }
  return 0;
}

int NumberedName(std::string& strOut, const std::string& strPath, int n) {
  strOut = strPath;
  std::string strExt;
  if (!GetExt(strExt, strPath) || strExt.size() > 31) return 0;
  std::string strBase = strPath;
  RemoveExt(strBase);
  // "a.txt" with 2 becomes "a (2).txt". On the failure above strOut holds the unchanged path.
  strOut = strBase + " (" + std::to_string(n) + ")." + strExt;
  return 1;
}
