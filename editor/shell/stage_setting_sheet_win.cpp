/*
 * Edits the open stage through a modeless property sheet. The basic page binds many controls
 * straight to g_Stage, so reading them writes the stage, while the size and the background layers
 * go through working copies. Typing a size or a scroll limit only recomputes the figures shown.
 * PSN_APPLY on the basic page calls the sheet's Apply, which calls back the page's own Apply and
 * then reads the advanced pages, twice over. The control descriptions keep addresses of stage
 * fields and page members, so these must stay in place while the page lives.
 */
#include "editor/shell/stage_setting_sheet_win.h"

#include <commctrl.h>
#include <prsht.h>

#include <algorithm>
#include <cstdio>
#include <new>

#include "base/report.h"
#include "base/safe_delete.h"
#include "data_model/data_path.h"
#include "data_model/database.h"
#include "data_model/ed_stage.h"
#include "data_model/edit_config.h"
#include "data_model/globals.h"
#include "data_model/stage_labels.h"
#include "editor/shell/stage_advanced_pages_win.h"
#include "editor/shell/stage_back_dlg_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "editor/shell/stage_size_figures.h"
#include "framework/sound/sound_mgr_win.h"
#include "framework/windows/db_pickers.h"
#include "framework/windows/value_dlg_win.h"
#include "framework/windows/wnd_list_win.h"
#include "resources/editor_ids.h"

namespace {

const WORD kIdWidth = 11210, kIdHeight = 11211;
const WORD kIdMemory = 1427, kIdUndoWarning = 1428;
const WORD kIdBgm = 11222, kIdPlay = 1217;
const WORD kIdTimeLimitOn = 1269, kIdNoWaitAfterClear = 1285;
// The scroll limits: check, edit, spin, hidden-width static.
struct LimitIds {
  WORD wCheck, wEdit, wSpin, wHidden;
};
const LimitIds kLimits[4] = {{1265, 11214, 11215, 1429},
                             {1266, 11216, 11217, 1430},
                             {1267, 11218, 11219, 1431},
                             {1268, 11220, 11221, 1432}};
const WORD kRankingIds[cEdStage::kRankingItems] = {1316, 1317, 1318, 1319, 1320};
const int kNameChars = 30;
const WORD kIdBackList = 1222, kIdBackInsert = 1219, kIdBackEdit = 1220, kIdBackDelete = 1221;
// Accelerator table and pop-up menu of the list (command set 1 of type 1).
const WORD kAccelTable = 108;
const WORD kPopupMenu = 115;

// The row text of a layer: a circle when it shows at the start, else a dash, then the colour
// number or the picture name. A layer of colour 5 shown at the start reads "○ 色番号5".
void BackName(std::string& out, int, const cEdStageBack& back) {
  out = back.m_bShowAtStart ? "○" : "‐";
  if (back.m_bUseColor) {
    char sz[32];
    std::snprintf(sz, sizeof(sz), " 色番号%d", back.m_nColor);
    out += sz;
  } else {
    out += " " + back.m_strPicture;
  }
}

void SetText(HWND hDlg, WORD wId, const std::string& str) {
  SetDlgItemTextA(hDlg, wId, str.c_str());
}

}  // namespace

cStageBasicPage::cStageBasicPage(cWnd* pParent, cWndList* pWndList)
    : cStageSettingPage(IDD_STAGE_BASIC, pParent, pWndList) {
  cEdStage& st = g_Stage;
  m_nWorkWidth = st.m_nWidth;
  m_nWorkHeight = st.m_nHeight;
  // Sized before the check boxes below take the addresses of its elements: a later resize could
  // move them and leave the boxes writing to freed memory. Items added here start as 1.
  if (st.m_vRanking.size() < static_cast<size_t>(cEdStage::kRankingItems))
    st.m_vRanking.resize(cEdStage::kRankingItems, 1);
  MakeDbNumNameList(m_vBgmLabels, g_Database.m_vBgm, "なし", 0, 3, 0);

  SetCtrlDesc(Add(m_vText), 1002, &st.m_strName, kNameChars + 1, 0, 1, 1);
  // The smallest size an apply makes is the fields' minimum, so that a
  // field shows what the stage gets once it loses the focus (5 shows 20).
  // While the field has the focus, a shorter number stays as typed.
  AddEdit(kIdWidth, 11212, &m_nWorkWidth, kStageMinWidth, cEdStage::kMaxSize);
  AddEdit(kIdHeight, 11166, &m_nWorkHeight, kStageMinHeight, cEdStage::kMaxSize);
  AddCombo(1286, &EditConfig.m_nExpandWidth, g_strExpandWidth, 0);
  AddCombo(1287, &EditConfig.m_nExpandHeight, g_strExpandHeight, 0);
  int32_t* pLimit[4] = {&st.m_nLimitLeft, &st.m_nLimitRight, &st.m_nLimitTop, &st.m_nLimitBottom};
  // The ranges of a pair keep the same span at both ends: right minus left is 19 (19 - 0 and 511 -
  // 492), bottom minus top is 14 (14 - 0 and 511 - 497).
  const int32_t nMin[4] = {0, 19, 0, 14};
  const int32_t nMax[4] = {492, 511, 497, 511};
  for (int i = 0; i < 4; ++i) {
    AddCheck(kLimits[i].wCheck, &st.m_bScrollLimit[i]);
    AddEdit(kLimits[i].wEdit, kLimits[i].wSpin, pLimit[i], nMin[i], nMax[i]);
  }
  AddCombo(1263, &st.m_nScrollModeX, g_strScrollMode, 0);
  AddEdit(1256, 1257, &st.m_nAutoScrollX, -480, 480);
  AddCombo(1264, &st.m_nScrollModeY, g_strScrollMode, 0);
  AddEdit(1259, 1260, &st.m_nAutoScrollY, -480, 480);
  AddCheck(kIdTimeLimitOn, &st.m_bTimeLimit);
  AddEdit(1258, 1261, &st.m_nTimeLimit, 1, 999);
  AddEdit(1262, 1270, &st.m_nWarnTime, 0, 999);
  SetCtrlDesc<double>(Add(m_vEditD), 11223, &st.m_dGravity, 0.1, 1.0, 11168, 0.1);
  AddEdit(1273, 1274, &st.m_nPlayerDamageGuard, 0, 9999);
  AddEdit(1275, 1276, &st.m_nPlayerCharaGuard, 1, 9999);
  AddEdit(1277, 1278, &st.m_nEnemyDamageGuard, 0, 9999);
  AddEdit(1279, 1280, &st.m_nEnemyCharaGuard, 1, 9999);
  AddCheck(1284, &st.m_bStatusWindow);
  SetCtrlDesc<int32_t>(Add(m_vCombo), kIdBgm, &st.m_nBgm, &m_vBgmLabels, 0);
  AddCheck(1448, &st.m_bBgmLoop);
  AddCheck(1449, &st.m_bBgmKeep);
  AddCheck(kIdNoWaitAfterClear, &st.m_bNoKeyAfterClear);
  AddCheck(1271, &st.m_bStatusFromStock);
  AddCheck(1272, &st.m_bStatusToStock);
  AddCheck(1281, &st.m_bTextStage);
  AddCheck(1288, &st.m_bTextReady);
  AddCheck(1282, &st.m_bTextClear);
  AddCheck(1283, &st.m_bTextGameOver);
  for (int i = 0; i < cEdStage::kRankingItems; ++i)
    AddCheck(kRankingIds[i], &st.m_vRanking[static_cast<size_t>(i)]);
  // The list works on m_vBackWork rather than on st.m_vBack, so layers can be added, edited and
  // deleted without touching the stage until an apply.
  m_vBackList.Resize(1);
  SetCtrlDesc<cEdStageBack>(m_vBackList.Desc(0), kIdBackList, &st.m_vBack, &m_vBackWork, nullptr, 0,
                            &BackName, 0, 0, static_cast<int>(cEdStage::kMaxBackLayers), 0, 1, 0);
}

cStageBasicPage::~cStageBasicPage() {
  // Covers a page that goes while the background dialog still runs; otherwise RunBackDlg has
  // deleted it already.
  SafeDelete(m_pBackDlg);
}

// The base class does not know this list, so it is made here, in the step between making the
// common controls and filling them.
void cStageBasicPage::OnCreated() {
  CreateCtrls(this, m_vBackList);
  BackList().SetCmdSet(kAccelTable, kPopupMenu, 1, 1);
  BackList().SetCurPos(0, 1);
}

// The dialog gets a pointer into m_vBackWork and edits the layer in place, so the vector must not
// grow or shrink while it runs. Any result but 1 counts as cancelled and leaves the rows undrawn.
int cStageBasicPage::RunBackDlg(size_t nPos) {
  if (nPos >= m_vBackWork.size()) return 0;
  cCtrlList<cEdStageBack>& list = BackList();
  m_pBackDlg = new (std::nothrow) cStageBackDlg(this, &m_vBackWork[nPos], &list);
  if (m_pBackDlg == nullptr) return NoMemoryExit();
  const INT_PTR nResult = m_pBackDlg->DoModal(0);
  SafeDelete(m_pBackDlg);
  if (nResult != 1) return 0;
  list.GetItemText();
  list.RefreshRows();
  return 1;
}

int cStageBasicPage::EditBack() {
  cCtrlList<cEdStageBack>& list = BackList();
  const int nPos = list.GetCurPos();
  if (nPos < 0) return 0;
  list.m_nLastOp = kListOpEdit;
  return RunBackDlg(static_cast<size_t>(nPos));
}

int cStageBasicPage::InsertBack() {
  cCtrlList<cEdStageBack>& list = BackList();
  // Without a current row the first one is selected, so that the insertion has a position to work
  // from.
  if (list.GetCurRow() == -1) list.SelectOnly(0, 0);
  return list.InsertWithEditRun([&] {
    // Read when the list calls back, not before the insertion. A false result, from a cancelled
    // dialog or a missing position, tells the list that the edit did not go through.
    const int nPos = list.GetCurPos();
    return nPos >= 0 && RunBackDlg(static_cast<size_t>(nPos)) != 0;
  });
}

int cStageBasicPage::OnBackCommand(WPARAM wParam) {
  if (!m_vBackList.m_bCreated) return 0;
  const WORD wId = LOWORD(wParam);
  const WORD wCode = HIWORD(wParam);
  cCtrlList<cEdStageBack>& list = BackList();
  // Every notification of the list box counts as handled, also those that nothing is done for, so
  // OnCommand stops there.
  if (wId == kIdBackList) {
    if (wCode == LBN_SELCHANGE) list.OnSelChange();
    if (wCode == LBN_DBLCLK) EditBack();
    return 1;
  }
  if (wCode == BN_CLICKED) {
    switch (wId) {
      case kIdBackInsert:
        InsertBack();
        return 1;
      case kIdBackEdit:
        EditBack();
        return 1;
      case kIdBackDelete:
        list.DeleteRows(-1, 0);
        return 1;
    }
  }
  // A menu choice carries 0 in the high word, the same as BN_CLICKED, and an accelerator 1. Both
  // therefore get here when the switch does not know their id, and the list is asked for each in
  // turn.
  if (list.OnCommandKey(wId) || list.OnCommandMenu(wId)) {
    list.GetItemText();
    list.RefreshRows();
    return 1;
  }
  return 0;
}

// Reads what is typed, not the bound field, so the figures follow the typing. An empty or
// unreadable field counts as 0.
int cStageBasicPage::EditValue(WORD wId) const {
  BOOL bOk = FALSE;
  const int n = static_cast<int>(GetDlgItemInt(m_hWnd, wId, &bOk, TRUE));
  return bOk ? n : 0;
}

void cStageBasicPage::ShowMemory() {
  // Emptied before the free memory is measured, so that the old snapshots do not count as used.
  // UpdateEnables calls this on its first run too: opening the page already drops the undo steps.
  g_StageEdit.ClearHistory();
  const cStageMemoryFigures f =
      StageMemoryFigures(std::max(EditValue(kIdWidth), 1), std::max(EditValue(kIdHeight), 1));
  SetText(m_hWnd, kIdMemory, MemoryFiguresText(f));
  SetText(m_hWnd, kIdUndoWarning, UndoWarningText(g_Stage.m_nUndoSteps, f.nPossibleSteps));
}

void cStageBasicPage::ShowHiddenWidths() {
  // The limits are read whether their check boxes are on or not; an unchecked one only has its
  // figure greyed by UpdateEnables.
  const cHiddenWidths h =
      HiddenWidths(EditValue(kIdWidth), EditValue(kIdHeight), EditValue(kLimits[0].wEdit),
                   EditValue(kLimits[1].wEdit), EditValue(kLimits[2].wEdit), EditValue(kLimits[3].wEdit));
  const int nHidden[4] = {h.nLeft, h.nRight, h.nTop, h.nBottom};
  for (int i = 0; i < 4; ++i) SetText(m_hWnd, kLimits[i].wHidden, HiddenWidthText(nHidden[i]));
}

void cStageBasicPage::UpdateEnables() {
  for (const LimitIds& l : kLimits) {
    const int bOn = IsChecked(l.wCheck);
    EnableItem(l.wEdit, bOn);
    EnableItem(l.wHidden, bOn);
  }
  const int bTime = IsChecked(kIdTimeLimitOn);
  EnableItem(1258, bTime);
  EnableItem(1262, bTime);
  const int bRanking = IsChecked(kIdNoWaitAfterClear) ? 0 : 1;
  for (WORD wId : kRankingIds) EnableItem(wId, bRanking);
  // OnInitDialog sets m_bInit only after this call, with the edits already filled, so the figures
  // are worked out once here and afterwards only from OnCommand.
  if (!m_bInit && m_hWnd != nullptr) {
    // The first time: the figures of the size as it is.
    ShowMemory();
    ShowHiddenWidths();
  }
}

void cStageBasicPage::PlayMusic() {
  // Plays the track the combo shows, applied or not. The position serves directly as the index
  // into m_vBgm; 0 and -1 (no selection) play nothing, nor does a position past the table.
  const int nSel = ComboPos(kIdBgm);
  if (nSel < 1 || static_cast<size_t>(nSel) >= g_Database.m_vBgm.size()) return;
  const cBgm& bgm = g_Database.m_vBgm[static_cast<size_t>(nSel)];
  if (!g_SoundMgr.SetSlot(0, bgm.m_strPath.c_str(), bgm.m_nVolume) || !g_SoundMgr.Play(0, 0, 1, 1))
    ErrBoxOwned(m_hWnd, "%s", "読み込み失敗！");
}

void cStageBasicPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  const WORD wId = LOWORD(wParam);
  if (wId == kIdPlay && HIWORD(wParam) == BN_CLICKED) PlayMusic();
  cStageSettingPage::OnCommand(wParam, lParam);
  // The list's commands end here. What follows is for changed values only: a new size alters the
  // memory and the hidden widths, a scroll limit the hidden widths alone.
  if (m_bInit && OnBackCommand(wParam)) return;
  if (!m_bInit || GetChangedCtrlId(wParam) == 0) return;
  if (wId == kIdWidth || wId == kIdHeight) {
    ShowMemory();
    ShowHiddenWidths();
  }
  for (const LimitIds& l : kLimits) {
    if (wId == l.wCheck || wId == l.wEdit) ShowHiddenWidths();
  }
}

LRESULT cStageBasicPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // A right click completed over a layer: that layer, then the menu.
  if (m_bInit && m_vBackList.m_bCreated && IsRightClickDone()) {
    const POINT pt = {m_Mouse.nScreenX, m_Mouse.nScreenY};
    if (BackList().OnClick(pt) && BackList().m_hPopup != nullptr) TrackPopup(BackList().m_hPopup);
  }
  // The music is stopped first, then the editor window, if there still is one, takes the stage
  // back.
  if (uMsg == WM_DESTROY) {
    g_SoundMgr.Stop();
    if (g_pStageEditWnd != nullptr) g_pStageEditWnd->OnStageSettingsApplied();
  }
  if (uMsg == WM_NOTIFY && lParam != 0 &&
      reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(PSN_APPLY)) {
    // One notification applies the whole sheet, the advanced pages included. A dialog procedure
    // hands its answer over in DWLP_MSGRESULT and returns nonzero, so the base class is not asked.
    if (cStageSettingSheet* pSheet = static_cast<cStageSettingSheet*>(m_pSheet)) pSheet->Apply();
    SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, PSNRET_NOERROR);
    return 1;
  }
  return cStageSettingPage::WndProc(hWnd, uMsg, wParam, lParam);
}

void cStageBasicPage::Apply() {
  // The change sides saved before they are read: the second pass saves
  // the new ones.
  if (!EditConfig.Save(g_DataPath[kPathEditConfig]))
    Report("%s を保存できません", g_DataPath[kPathEditConfig]);
  CtrlsToData();
  // CheckStageResize raises these copies to the minimum size; they are written back so that the
  // work fields hold the size really asked of the stage.
  int nWidth = m_nWorkWidth, nHeight = m_nWorkHeight;
  const eStageResize check = CheckStageResize(g_Stage, nWidth, nHeight);
  m_nWorkWidth = nWidth;
  m_nWorkHeight = nHeight;
  if (check == kResizeUnchanged) return;
  // Only the size is given up: CtrlsToData has already stored the page's other values.
  if (check == kResizeNoMemory) {
    ErrBoxOwned(m_hWnd, "%s", "メモリ不足により、サイズの変更に失敗しました！");
    return;
  }
  ShowBusyDlg(this, nullptr, "サイズを変更しています...", "ステージサイズの変更", this, 1, 1);
  const int bDone = g_Stage.SetSize(nWidth, nHeight, EditConfig.m_nExpandWidth, EditConfig.m_nExpandHeight);
  // Closed before the result is looked at, so that the busy window is gone on failure too.
  CloseBusyDlg();
  // The resize changes nothing when it fails: the stage and the editor go on.
  if (!bDone) ErrBoxOwned(m_hWnd, "%s", "サイズの変更に失敗しました！");
}

cStageSettingSheet::cStageSettingSheet(cWnd* pParent, cPropSheet** ppOwner)
    : cPropSheet(1, pParent, &g_WndList) {
  Register<cPropSheet>(this, ppOwner);
}

cStageSettingSheet::~cStageSettingSheet() {
  // Also clears up after an Open that could make only some of the pages.
  DeletePages(m_pBasic, m_pAdvanced, m_pAdvanced2);
}

int cStageSettingSheet::Open() {
  m_pBasic = new (std::nothrow) cStageBasicPage(m_pParent, m_pWndList);
  m_pAdvanced = new (std::nothrow) cStageAdvancedPage(m_pParent, m_pWndList);
  m_pAdvanced2 = new (std::nothrow) cStageAdvanced2Page(m_pParent, m_pWndList);
  if (m_pBasic == nullptr || m_pAdvanced == nullptr || m_pAdvanced2 == nullptr) return NoMemoryExit();
  AddPage(m_pBasic);
  AddPage(m_pAdvanced);
  AddPage(m_pAdvanced2);
  if (Create() != 1) return 0;
  SetTitle("ステージの設定");
  return 1;
}

void cStageSettingSheet::Apply() {
  // The basic page goes first in each pass. When 20 is changed to 30, the first pass resizes the
  // stage; the second reads 30 again, finds it equal to the stage's width and stops before the
  // resize.
  for (int nPass = 0; nPass < 2; ++nPass) {
    m_pBasic->Apply();
    // A page not shown yet has nothing to read.
    for (cDlg* p : {static_cast<cDlg*>(m_pAdvanced), static_cast<cDlg*>(m_pAdvanced2)}) {
      if (p->m_hWnd != nullptr) p->CtrlsToData();
    }
  }
  // Passes the stored level through its setter once the last read of the controls is done.
  g_Stage.SetHitLevel(g_Stage.m_nHitLevel);
  g_StageEdit.g_bStageModified = 1;
}

int OpenStageSettingSheet(cStageEditWnd& owner) {
  cStageSettingSheet* pSheet = new (std::nothrow) cStageSettingSheet(&owner, &owner.m_pStageSettingSheet);
  if (pSheet == nullptr) return NoMemoryExit();
  owner.m_pStageSettingSheet = pSheet;
  return pSheet->Open();
}
