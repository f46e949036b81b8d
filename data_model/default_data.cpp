#include "data_model/default_data.h"

#include <string>

#include "base/path_util.h"
#include "base/platform.h"
#include "base/platform_ui.h"
#include "base/report.h"
#include "data_model/data_path.h"

namespace {

// A folder's path from the table, without its final separator.
std::string FolderName(int nPath) {
  std::string str = g_DataPath[nPath];
  std::vector<size_t> vSep = PathSeparators(str);
  if (!vSep.empty() && vSep.back() + 1 == str.size()) str.pop_back();
  return str;
}

}  // namespace

int CreateDefaultData(void* hOwner) {
  const std::string strData = FolderName(kPathData);
  const std::string strDefault = FolderName(kPathDefault);
  if (PlatformIsFolder(strData.c_str())) return 1;
  if (!PlatformIsFolder(strDefault.c_str())) return 0;
  // A file of that name is the user's; copying over it or removing it after
  // a failed copy would destroy it.
  if (PlatformExists(strData.c_str())) {
    std::string strMsg;
    StrFormat(strMsg,
              "「%s」という名前のファイルがあるため、データフォルダを作成できません！\n"
              "このファイルの名前を変更するか、別の場所へ移動して下さい。",
              strData.c_str());
    ReportErr("%s", strMsg.c_str());
    MsgBoxOwned(hOwner, strMsg.c_str(), kErrCaption, QV_MB_OK);
    return 0;
  }
  if (MsgBoxOwned(hOwner, "データが存在しません！デフォルトデータを作成しますか？\n",
                  "デフォルトデータ作成の確認", QV_MB_YESNO) != QV_IDYES)
    return 0;
  if (!PlatformCreateFolder(strData.c_str())) {
    ReportErr("%s の作成に失敗しました", strData.c_str());
    return 0;
  }
  // The data folder did not exist before, so all of it is this copy's.
  std::string strFailed;
  if (PlatformCopyTree(strDefault.c_str(), strData.c_str(), strFailed)) return 1;
  ReportErr("%s のコピーに失敗しました", strFailed.c_str());
  if (!PlatformRemoveTree(strData.c_str())) ReportErr("%s の削除に失敗しました", strData.c_str());
  return 0;
}
