/*
 * Derives the name on a copy of the path, so strName is written only on success.
 */
#include "editor/data_editors/db_file_name.h"

#include "base/path_util.h"

int DbNameFromPath(std::string& strName, const std::string& strPath) {
  std::string str = strPath;
  const std::vector<size_t> vSep = PathSeparators(str);
  // A final separator leaves no file name.
  if (str.empty() || (!vSep.empty() && vSep.back() + 1 == str.size())) return 0;
  // For example, "bgm\\town.ogg" becomes "town.ogg" and then "town".
  GetFileName(str);
  RemoveExt(str);
  if (str.empty()) return 0;
  strName = str;
  return 1;
}
