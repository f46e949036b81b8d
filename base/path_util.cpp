#include "base/path_util.h"

#include <cstdio>
#include <cstring>

#include "base/platform.h"

std::vector<size_t> PathSeparators(const std::string& strPath) {
  std::vector<size_t> v;
  for (size_t i = 0; i < strPath.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(strPath[i]);
    if (IsCp932Lead(c) && i + 1 < strPath.size()) {
      ++i;  // the trail byte, whatever it is, belongs to the character
      continue;
    }
    if (c == '\\' || c == '/') v.push_back(i);
  }
  return v;
}

std::vector<std::string> PathNames(const std::string& strPath) {
  std::vector<std::string> v;
  size_t nFixed = 0;  // a drive is never stepped out of
  size_t nStart = 0;
  std::vector<size_t> vSep = PathSeparators(strPath);
  vSep.push_back(strPath.size());
  for (size_t i : vSep) {
    std::string strPart = strPath.substr(nStart, i - nStart);
    nStart = i + 1;
    if (strPart.empty() || strPart == ".") continue;
    if (strPart == "..") {
      if (v.size() > nFixed) v.pop_back();
      continue;
    }
    if (v.empty() && strPart.back() == ':') nFixed = 1;
    v.push_back(strPart);
  }
  return v;
}

namespace {

bool TooLong(const std::string& str) {
  return str.size() >= kMaxPath;
}

// A caller's buffer as a string; false when it holds no zero within
// kMaxPath bytes. Reads no further than the zero.
bool FromBuffer(const char* p, std::string& str) {
  if (p == nullptr) return false;
  size_t n = 0;
  while (n < kMaxPath && p[n] != '\0') ++n;
  if (n == kMaxPath) return false;
  str.assign(p, n);
  return true;
}

// Copies a result into a caller's buffer of kMaxPath bytes; false, with
// the buffer untouched, when it does not fit.
bool ToBuffer(char* p, const std::string& str) {
  if (TooLong(str)) return false;
  std::memcpy(p, str.c_str(), str.size() + 1);
  return true;
}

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
    if (c == '.') nDot = i;
  }
  return nDot;
}

// A path in the form IsSamePath compares; false when it cannot be made
// absolute.
bool ComparableForm(const std::string& strPath, std::string& strOut) {
  std::string str = strPath;
  if (!PathToAbsolute(str)) return false;
  strOut.clear();
  for (const std::string& strPart : PathNames(str)) strOut += "\\" + strPart;
  // Letters in one case; the second byte of a double-byte character is no
  // letter, whatever its value.
  for (size_t i = 0; i < strOut.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(strOut[i]);
    if (IsCp932Lead(c)) {
      ++i;
    } else if (c >= 'A' && c <= 'Z') {
      strOut[i] = static_cast<char>(c - 'A' + 'a');
    }
  }
  return true;
}

}  // namespace

int IsSamePath(const std::string& strA, const std::string& strB) {
  std::string strFormA, strFormB;
  if (!ComparableForm(strA, strFormA) || !ComparableForm(strB, strFormB)) return 0;
  return strFormA == strFormB ? 1 : 0;
}

int PathToRelative(char* pPath) {
  std::string str;
  if (!FromBuffer(pPath, str) || !PathToRelative(str)) return 0;
  return ToBuffer(pPath, str) ? 1 : 0;
}

int PathToAbsolute(char* pPath) {
  std::string str;
  if (!FromBuffer(pPath, str) || !PathToAbsolute(str)) return 0;
  return ToBuffer(pPath, str) ? 1 : 0;
}

std::string JoinPath(const std::string& strFolder, const std::string& strName) {
  if (strFolder.empty()) return strName;
  const std::vector<size_t> vSep = PathSeparators(strFolder);
  const bool bEndsInSeparator = !vSep.empty() && vSep.back() + 1 == strFolder.size();
  return strFolder + (bEndsInSeparator ? "" : "\\") + strName;
}

void GetFileName(std::string& strPath) {
  if (strPath.size() < 2 || TooLong(strPath)) return;
  std::vector<size_t> v = PathSeparators(strPath);
  // A final separator is not taken: "dir\\" keeps its name.
  if (!v.empty() && v.back() == strPath.size() - 1) v.pop_back();
  if (v.empty()) return;
  strPath.erase(0, v.back() + 1);
}

void GetFileName(char* pPath) {
  std::string str;
  if (!FromBuffer(pPath, str)) return;
  GetFileName(str);
  ToBuffer(pPath, str);
}

void CutFileName(std::string& strPath) {
  if (TooLong(strPath)) return;
  std::vector<size_t> v = PathSeparators(strPath);
  if (v.empty()) {
    strPath.clear();
    return;
  }
  strPath.resize(v.back() + 1);
}

void CutFileName(char* pPath) {
  std::string str;
  if (!FromBuffer(pPath, str)) return;
  CutFileName(str);
  ToBuffer(pPath, str);
}

int GetExt(std::string& strOut, const std::string& strPath) {
  if (TooLong(strPath)) return 0;
  size_t nDot = ExtDot(strPath);
  if (nDot == std::string::npos) return 0;
  strOut = strPath.substr(nDot + 1);
  return 1;
}

int GetExt(char* pOut, const char* pPath) {
  std::string strPath, strExt;
  if (!FromBuffer(pPath, strPath) || !GetExt(strExt, strPath)) return 0;
  return ToBuffer(pOut, strExt) ? 1 : 0;
}

int HasExt(const std::string& strPath, const std::string& strExt) {
  std::string strCur;
  return GetExt(strCur, strPath) && strCur == strExt ? 1 : 0;
}

int ChangeExt(std::string& strOut, const std::string& strPath, const char* pExt) {
  strOut = strPath;
  if (TooLong(strPath)) return 0;
  size_t nDot = ExtDot(strPath);
  if (nDot == std::string::npos) return 0;
  std::string strNew = strPath.substr(0, nDot);
  if (pExt != nullptr) strNew += std::string(".") + pExt;
  if (TooLong(strNew)) return 0;
  strOut = strNew;
  return 1;
}

int ChangeExt(char* pOut, const char* pPath, const char* pExt) {
  std::string strPath, strOut;
  if (!FromBuffer(pPath, strPath)) return 0;
  int nResult = ChangeExt(strOut, strPath, pExt);
  ToBuffer(pOut, strOut);
  return nResult;
}

int RemoveExt(std::string& strPath) {
  std::string strOut;
  if (!ChangeExt(strOut, strPath, nullptr)) return 0;
  strPath = strOut;
  return 1;
}

int RemoveExt(char* pPath) {
  std::string str;
  if (!FromBuffer(pPath, str) || !RemoveExt(str)) return 0;
  return ToBuffer(pPath, str) ? 1 : 0;
}

int EnumFiles(std::vector<std::string>& vList, const char* pFolder, const char* pExt) {
  if (pFolder == nullptr || pExt == nullptr) return 0;
  const std::string strFolder = pFolder;
  if (TooLong(strFolder + "\\*." + pExt)) return 0;
  std::vector<std::string> vNames;
  if (!PlatformFindFiles(pFolder, pExt, vNames)) return 0;
  for (const std::string& strName : vNames) vList.push_back(strFolder + "\\" + strName);
  return 1;
}

int FindLatestVersionFile(std::string& strOut, const char* pPath, const char* pExt) {
  std::string strPath;
  if (!FromBuffer(pPath, strPath)) return 0;
  std::string strStem, strExt;
  if (!ChangeExt(strStem, strPath, pExt)) {
    if (GetExt(strExt, strPath)) return 0;  // the new name would be too long
    strStem = strPath;                      // a path without "." is its own stem
  }
  if (TooLong(strStem + "_999")) return 0;
  char szNumber[8];
  for (int n = 999; n >= 0; --n) {
    std::snprintf(szNumber, sizeof(szNumber), "_%d%d%d", n / 100, n / 10 % 10, n % 10);
    std::string strName = strStem + szNumber;
    if (PlatformExists(strName.c_str())) {
      strOut = strName;
      return 1;
    }
  }
  return 0;
}

int FindLatestVersionFile(char* pOut, const char* pPath, const char* pExt) {
  std::string strOut;
  if (!FindLatestVersionFile(strOut, pPath, pExt)) return 0;
  return ToBuffer(pOut, strOut) ? 1 : 0;
}

int NumberedName(std::string& strOut, const std::string& strPath, int n) {
  strOut = strPath;
  std::string strExt;
  if (!GetExt(strExt, strPath)) return 0;
  std::string strBase = strPath;
  RemoveExt(strBase);
  std::string strName = strBase + " (" + std::to_string(n) + ")." + strExt;
  if (TooLong(strName)) return 0;
  strOut = strName;
  return 1;
}

int NumberedName(char* pOut, const char* pPath, int n) {
  std::string strPath, strOut;
  if (!FromBuffer(pPath, strPath)) return 0;
  int nResult = NumberedName(strOut, strPath, n);
  ToBuffer(pOut, strOut);
  return nResult;
}
