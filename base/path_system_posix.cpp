// Relative and absolute paths natively, in the form the system's path
// functions give on Windows: '\\' between folders, ".\\" before a path
// inside the current folder, "..\\" for each step up.
#include "base/path_util.h"
#include "base/platform.h"

namespace {

bool IsAbsolute(const std::string& strPath) {
  return !strPath.empty() && (strPath[0] == '\\' || strPath[0] == '/');
}

}  // namespace

int PathToAbsolute(std::string& strPath) {
  if (strPath.size() >= kMaxPath) return 0;
  if (IsAbsolute(strPath)) return 1;
  std::string strCur = PlatformCurrentFolder();
  if (strCur.empty()) return 0;
  std::string strFull;
  for (const std::string& strPart : PathNames(strCur + "\\" + strPath)) strFull += "\\" + strPart;
  if (strFull.empty()) strFull = "\\";
  if (strFull.size() >= kMaxPath) return 0;
  strPath = strFull;
  return 1;
}

int PathToRelative(std::string& strPath) {
  if (strPath.size() >= kMaxPath) return 0;
  if (!IsAbsolute(strPath)) return 1;
  std::string strCur = PlatformCurrentFolder();
  if (strCur.empty()) return 0;
  std::vector<std::string> vCur = PathNames(strCur);
  std::vector<std::string> vPath = PathNames(strPath);
  size_t nCommon = 0;
  while (nCommon < vCur.size() && nCommon < vPath.size() && vCur[nCommon] == vPath[nCommon]) ++nCommon;
  std::string strRel = nCommon == vCur.size() ? "." : "..";
  for (size_t i = nCommon + 1; i < vCur.size(); ++i) strRel += "\\..";
  for (size_t i = nCommon; i < vPath.size(); ++i) strRel += "\\" + vPath[i];
  if (strRel.size() >= kMaxPath) return 0;
  strPath = strRel;
  return 1;
}
