/*
 * Runs the new-stage dialog, whose controls are bound to fields of EditConfig. OnInitDialog fills
 * them from there, Refresh follows the palette choice, and Apply reads them back, builds the new
 * stage and puts it in place of g_Stage. The order in Apply matters: whatever can refuse the
 * request comes before the open stage is released, and the undo history is given up only just
 * before the build.
 */
#include "editor/shell/new_stage_dlg_win.h"

#include <memory>
#include <string>

#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/ed_stage.h"
#include "data_model/edit_config.h"
#include "data_model/globals.h"
#include "editor/shell/new_stage.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/windows/file_dialog_win.h"
#include "framework/windows/stage_loader_win.h"
#include "framework/windows/value_dlg_win.h"
#include "resources/editor_ids.h"

namespace {

const WORD kIdTemplate = 1247, kIdTemplateBrowse = 1248;
const WORD kIdPltSource = 1310, kIdPltFile = 1311, kIdPltFileBrowse = 1312;
const int kPathChars = 260;

// A directory of that name does not count as the file, and a path whose attributes cannot be read
// counts as missing.
bool FileExists(const std::string& strPath) {
  const DWORD dw = GetFileAttributesA(strPath.c_str());
  return dw != INVALID_FILE_ATTRIBUTES && !(dw & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

cNewStageDlg::cNewStageDlg(cWnd* pParent, cWndList* pWndList)
    : cDlg(IDD_NEW_STAGE, pParent, kWndDialog, pWndList), m_pOwnerWnd(pParent) {
  m_vText.Resize(2);
  SetCtrlDesc(m_vText.Desc(0), kIdTemplate, &EditConfig.m_strNewStage, kPathChars + 1, kPathChars, 1, 0);
  SetCtrlDesc(m_vText.Desc(1), kIdPltFile, &EditConfig.m_strPltFile, kPathChars + 1, kPathChars, 1, 0);
  m_vCombo.Resize(1);
  SetCtrlDesc<int32_t>(m_vCombo.Desc(0), kIdPltSource, &EditConfig.m_nPltSource, g_strPltSource, 0);
}

cNewStageDlg::~cNewStageDlg() = default;

LRESULT cNewStageDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  CreateCtrls(this, m_vText);
  CreateCtrls(this, m_vCombo);
  DataToCtrls();
  Refresh();
  // Set last, so that notices the controls send while they are being filled do not reach Refresh
  // through OnCommand.
  m_bInit = 1;
  return 0;
}

void cNewStageDlg::Refresh() {
  // The choice is the position.
  const LRESULT nSel = SendDlgItemMessageA(m_hWnd, kIdPltSource, CB_GETCURSEL, 0, 0);
  // CB_ERR is negative: with nothing selected the edit and its button keep their state.
  if (nSel < 0) return;
  // The entries of g_strPltSource must stand in the order of the kPltSource values, since position
  // 3 is taken for kPltSourceFile.
  const int bFile = nSel == kPltSourceFile ? 1 : 0;
  EnableItem(kIdPltFile, bFile);
  EnableItem(kIdPltFileBrowse, bFile);
}

void cNewStageDlg::Browse(WORD wEditId, const char* pFolder, const char* pTitle, const char* pFilter,
                          const char* pExt) {
  std::string strPath;
  // Cancelling leaves the text in the edit as it was.
  if (!OpenProjectFileDlg(m_hWnd, strPath, pFolder, pTitle, pFilter, pExt)) return;
  if (cCtrlTextEdit* pEdit = FindCtrl(m_vText, wEditId)) pEdit->SetText(strPath.c_str());
}

int cNewStageDlg::Apply() {
  // Asked before CtrlsToData, so answering No leaves EditConfig unchanged as well.
  if (g_StageEdit.g_bStageOpen && MsgBoxOwned(m_hWnd, "現在のステージは破棄されます。\n新規作成しますか？\n",
                                              "新規作成の確認", MB_YESNO) != IDYES)
    return 0;
  CtrlsToData();
  const std::string strTemplate = EditConfig.m_strNewStage;
  const std::string strPltFile = EditConfig.m_strPltFile;
  const int nPltSource = EditConfig.m_nPltSource;
  ShowBusyDlg(m_pOwnerWnd, nullptr, "ステージを作成しています...", "ステージの新規作成", m_pOwnerWnd, 1, 1);
  // Tested before the history is cleared, so a missing palette file costs no undo steps; a failure
  // inside BuildNewStage does.
  if (nPltSource == kPltSourceFile && !FileExists(strPltFile)) {
    CloseBusyDlg();
    ErrBoxOwned(m_hWnd, "ステージパレットファイル %s が見つかりません！", strPltFile.c_str());
    return 0;
  }
  // The history goes first: the new stage needs its memory.
  g_StageEdit.ClearHistory();
  std::unique_ptr<cEdStage> pFresh;
  const eNewStageResult result = BuildNewStage(pFresh, strTemplate, nPltSource, strPltFile);
  if (result != kNewStageMade) {
    CloseBusyDlg();
    switch (result) {
      case kNewStageNoTemplate:
        ErrBoxOwned(m_hWnd, "ステージファイル %s が見つかりません！", strTemplate.c_str());
        break;
      case kNewStageBadPalette:
        PaletteLoadErrBox(m_hWnd, strPltFile.c_str());
        break;
      default:
        ErrBoxOwned(m_hWnd, "%s", "メモリが不足しています！");
        break;
    }
    // The open stage is as it was; so is the history's size.
    g_StageEdit.ResizeHistory(g_Stage.m_nUndoSteps, g_Stage.m_nPitch, g_Stage.m_nHeight);
    return 0;
  }
  // The wheel direction belongs to the editor run, not to the stage.
  const int32_t nWheelDir = g_Stage.m_nWheelDir;
  ReleaseProgramStage();
  g_Stage.TakeOver(*pFresh);
  pFresh.reset();
  g_Stage.m_nWheelDir = nWheelDir;
  // The new stage has no file of its own yet, so neither path may go on naming an earlier one.
  g_Stage.m_strPath.clear();
  g_StageEdit.m_strStagePath.clear();
  g_StageEdit.g_bStageOpen = 1;
  // A failed save is only reported: the new stage is already open, so the result is still 1.
  if (!EditConfig.Save(g_DataPath[kPathEditConfig]))
    Report("%s を保存できません", g_DataPath[kPathEditConfig]);
  CloseBusyDlg();
  return 1;
}

void cNewStageDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  const WORD wId = LOWORD(wParam);
  switch (wId) {
    case 1000:
      // A refusal or failure in Apply passes 0 to Close, the same value as command 1001.
      Close(Apply());
      return;
    case 1001:
      Close(0);
      return;
    case kIdTemplateBrowse:
      // The filter holds pairs of label and pattern separated by null characters; the literal's
      // own terminator supplies the second null that ends the list.
      if (HIWORD(wParam) == BN_CLICKED)
        Browse(kIdTemplate, "data\\lumd\\", "ステージの選択", "StageFile ( *.lumd_* )\0*.lumd_*\0", "lumd_*");
      return;
    case kIdPltFileBrowse:
      if (HIWORD(wParam) == BN_CLICKED)
        Browse(kIdPltFile, "data\\kavr\\", "ステージパレットの選択", "PaletteFile ( *.kavr )\0*.kavr\0",
               "kavr");
      return;
  }
  if (m_bInit && GetChangedCtrlId(wParam) != 0) Refresh();
}
