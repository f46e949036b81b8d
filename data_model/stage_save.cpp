#include "data_model/stage_save.h"

#include <string>

#include "base/path_util.h"
#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "data_model/stage_file.h"

namespace {

// Whether strOld is the older-version file of the stage saved as strNew in
// place: the same folder and name but for the version, and that folder the
// project's stage folder, whatever form either path takes (".\\data\\lumd",
// absolute, another letter case).
bool IsOlderFileSavedInPlace(const std::string& strOld, const std::string& strNew,
                             const std::string& strExt) {
  std::string strOldAsNew, strOldFolder = strOld;
  if (strOld.empty() || !ChangeExt(strOldAsNew, strOld, strExt.c_str())) return false;
  CutFileName(strOldFolder);
  return !IsSamePath(strOld, strNew) && IsSamePath(strOldAsNew, strNew) &&
         IsSamePath(strOldFolder, kStageFolder);
}

}  // namespace

int SaveStageFile(cEdStage& stage, const char* pPath, int nOldStageFile) {
  stage.KeepOnePlayer();
  const std::string strExt = StageFileExt();
  std::string strPath;
  if (!ChangeExt(strPath, pPath, strExt.c_str())) strPath = std::string(pPath) + "." + strExt;
  if (!SaveStageFileWithBackup(stage, strPath.c_str())) {
    ErrBox("ステージファイル %s の保存に失敗しました！", strPath.c_str());
    return 0;
  }
  // Saving under another name leaves every other file alone.
  const std::string strOld = stage.m_strPath;
  if (IsOlderFileSavedInPlace(strOld, strPath, strExt) &&
      cSerial::IsOldVersionFile(strOld.c_str(), cSerial::m_dwVersion)) {
    DisposeOldStageFile(strOld.c_str(), nOldStageFile);
  }
  stage.m_strPath = strPath;
  return 1;
}
