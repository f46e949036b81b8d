#include "editor/flow_editors/item_cmd_kind_dlg_win.h"

#include "editor/shell/stage_edit.h"

int cItemCmdKindDlg::Launch(const CmdLaunch& launch) {
  return OpenItemCmdParamDlg(launch);
}

int OpenItemCmdParamDlg(const CmdLaunch& launch) {
  // Item commands belong to the record of the open item sheet.
  if (g_StageEdit.m_pItemSheet == nullptr) return 0;
  return LaunchCmdParamDlg(launch);
}
