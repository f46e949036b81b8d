// Relative and absolute paths through the system's own path functions,
// which know code page 932.
#include <shlwapi.h>
#include <windows.h>

#include "base/path_util.h"

int PathToRelative(std::string& strPath) {
  if (strPath.size() >= kMaxPath) return 0;
  if (PathIsRelativeA(strPath.c_str())) return 1;
  char szCur[MAX_PATH];
  DWORD n = GetCurrentDirectoryA(MAX_PATH, szCur);
  // 0 is a failure; a result of MAX_PATH or more means the path did not fit the buffer.
  if (n == 0 || n >= MAX_PATH) return 0;
  char szRel[MAX_PATH] = {};
  // Fails when the two paths share no beginning, as on different drives: from "C:\\a" there is no
  // relative path to "D:\\b". strPath then keeps its old value.
  if (!PathRelativePathToA(szRel, szCur, FILE_ATTRIBUTE_DIRECTORY, strPath.c_str(), FILE_ATTRIBUTE_NORMAL))
    return 0;
  strPath = szRel;
  return 1;
}

int PathToAbsolute(std::string& strPath) {
  if (strPath.size() >= kMaxPath) return 0;
  if (!PathIsRelativeA(strPath.c_str())) return 1;
  char szFull[MAX_PATH];
  DWORD n = GetFullPathNameA(strPath.c_str(), MAX_PATH, szFull, nullptr);
  if (n == 0 || n >= MAX_PATH) return 0;
  strPath = szFull;
  return 1;
}
