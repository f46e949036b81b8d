#include "data_model/stage_save.h"

#include <string>

#include "data_model/data_path.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "data_model/stage_file.h"
#include "framework/path_util.h"
#include "framework/report.h"

namespace {

// Older-version files are handled only in the stage folder.
const char kStageFolder[] = "data\\lumd\\";

// "lumd_896": the file-kind name and this release's data version.
std::string StageExt() {
  std::string str;
  return StrFormat(str, "%s_%u", g_strFileKind[kFileStage], cSerial::m_dwVersion);
}

}  // namespace

int SaveStageFile(cEdStage& stage, const char* pPath, int nOldStageFile) {
  stage.KeepOnePlayer();
  const std::string strExt = StageExt();
  std::string strPath;
  if (!ChangeExt(strPath, pPath, strExt.c_str())) strPath = std::string(pPath) + "." + strExt;
  if (!SaveStageFileWithBackup(stage, strPath.c_str())) {
    ErrBox("ステージファイル %s の保存に失敗しました！", strPath.c_str());
    return 0;
  }
  const std::string strOld = stage.m_strPath;
  std::string strOldFolder = strOld;
  CutFileName(strOldFolder);
  if (!strOld.empty() && strOld != strPath && strOldFolder == kStageFolder &&
      cSerial::IsOldVersionFile(strOld.c_str(), cSerial::m_dwVersion)) {
    DisposeOldStageFile(strOld.c_str(), nOldStageFile);
  }
  stage.m_strPath = strPath;
  return 1;
}
