/*
 * Reports a failed load, choosing the text by a static flag of cSerial and not by the path, so the
 * flag must still describe that load when this runs.
 */
#include "game/shell/load_err_msg.h"

#include "base/report.h"
#include "data_model/serial.h"

void LoadErrMsg(const char* pPath) {
  if (cSerial::m_bNewerFile) {
    ReportErrBox(
        "%s の読み込みに失敗しました！\n実行ファイル(.exe)より上位のバージョンのファイルは使用できません。",
        pPath);
  } else {
    ReportErrBox("%s の読み込みに失敗しました！", pPath);
  }
}
