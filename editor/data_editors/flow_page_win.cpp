/*
 * Edits a character's flows through four lists and a set of setting controls that all work on one
 * selected flow, m_Flow. Selecting a row copies that flow into m_Flow; edits go from there back
 * into the row in m_vFlowWork, then into the record copy m_Copy. OnCommand drives this: it runs
 * the button, inherit check or list operation, settles which controls are enabled, then stores
 * everything. As a sheet page it works on the character's record; as the item command's dialog it
 * takes its flows from g_StageEdit and returns them on OK.
 */
#include "editor/data_editors/flow_page_win.h"

#include <prsht.h>

#include <new>

#include "base/report.h"
#include "base/safe_delete.h"
#include "data_model/ed_palette.h"
#include "editor/data_editors/chara_sheet_win.h"
#include "editor/data_editors/cmd_list_ids.h"
#include "editor/data_editors/cond_list_win.h"
#include "editor/data_editors/cond_text.h"
#include "editor/data_editors/flow_rows.h"
#include "editor/flow_editors/cmd_summary.h"
#include "editor/shell/stage_edit.h"
#include "resources/editor_ids.h"

namespace {

enum : WORD {
  kIdOk = 1000,
  kIdCancel = 1001,
  kIdInherit = 1024,
  kIdPicture = 1060,
  kIdFlowInsert = 1066,
  kIdFlowDelete = 1067,
  kIdKeyEase = 1081,
  kIdFlowList = 1082,
  kIdFlowCondInsert = 1083,
  kIdFlowCondEdit = 1084,
  kIdFlowCondDelete = 1085,
  kIdFlowCondList = 1086,
  kIdCondMode = 1087,
  kIdCondOnce = 1088,
  kIdTrigger = 1089,
  kIdKeyEaseSpin = 1090,
  kIdKeyInsert = 1091,
  kIdKeyEdit = 1092,
  kIdKeyDelete = 1093,
  kIdKeyList = 1094,
  kIdFlowId = 1096,
  kIdGroup = 1097,
  kIdTargetNo = 1098,
  kIdTestOnly = 1416,
  kIdNote = 1417,
  kIdTarget = 1418,
  kIdKeyRepeat = 1433,
  kIdMemo = 1468,
};

// The flows' inheritance group.
const int kFlowGroup = 36;
const int kMaxFlows = 999;
const int kMaxConds = 99;
const int kMaxKeyConds = 99;
const int kMaxCmds = 999;
const int kMemoChars = 200;

// Inserts the sub-lists leave to the page, and their pastes.
const WORD kCondInsertIds[] = {kIdFlowCondInsert, 40034, 40106};
const WORD kKeyInsertIds[] = {kIdKeyInsert, 40036, 40111};
const WORD kCmdInsertIds[] = {kIdCmdInsert, 40101, 40119};
const WORD kFlowPasteIds[] = {40007, 40040};
const WORD kCmdPasteIds[] = {40096, 40117};

// The record at the list's current row, or null.
template <class T>
T* CurRecord(cCtrlList<T>& list) {
  const int nPos = list.GetCurPos();
  // The position may be -1, or one past the last record on the closing row. The pointer goes into
  // the vector itself, so it holds only until records are inserted or removed.
  if (nPos < 0 || list.m_pWork == nullptr || static_cast<size_t>(nPos) >= list.m_pWork->size())
    return nullptr;
  return &(*list.m_pWork)[static_cast<size_t>(nPos)];
}

// Runs the modal editor of the list's current record: its result; the
// rows are rebuilt after OK.
template <class T, class TDlg, class TMake>
int RunOnCur(cCtrlList<T>& list, TDlg*& pSlot, TMake make) {
  T* pRec = CurRecord(list);
  if (pRec == nullptr) return 0;
  pSlot = make(pRec);
  if (pSlot == nullptr) {
    NoMemoryExit();
    return 0;
  }
  const INT_PTR nResult = pSlot->DoModal(0);
  SafeDelete(pSlot);
  if (nResult != 1) return 0;
  list.GetItemText();
  list.RefreshRows();
  return 1;
}

}  // namespace

void cFlowListCtrl::DataToCtrl() {
  cCtrlList<cEdFlow>::DataToCtrl();
  if (m_pPage != nullptr) m_pPage->OnFlowLoaded();
}

void cFlowListCtrl::CtrlToData() {
  // The settings were written into the working copy before (the list is
  // the page's last control).
  if (m_pPage != nullptr && !OwnerUpdating()) m_pPage->StoreBack();
  // Comes after StoreBack, or the record would get the selected row without its latest edits.
  cCtrlList<cEdFlow>::CtrlToData();
}

cFlowDataPage::cFlowDataPage(WORD wTemplateId, cWnd* pParent, int nKind, int nIndex, cWndList* pWndList)
    : cCharaPage(wTemplateId, pParent, nIndex, pWndList, nKind), m_bItemCmd(nKind == kWndDialog) {
  // The item command has no character: a null record makes BindRecord take the flows at
  // g_StageEdit.m_pEditFlows.
  if (m_bItemCmd) {
    BindRecord(nullptr);
  } else {
    BindRecord(g_StageEdit.m_pEditChara);
  }
  AddGroup(kIdInherit, kFlowGroup,
           {kIdFlowInsert,     kIdFlowDelete,   kIdFlowList, kIdMemo,      kIdTrigger,        kIdTarget,
            kIdTargetNo,       kIdGroup,        kIdFlowId,   kIdTestOnly,  kIdFlowCondInsert, kIdFlowCondEdit,
            kIdFlowCondDelete, kIdFlowCondList, kIdCondMode, kIdCondOnce,  kIdKeyInsert,      kIdKeyEdit,
            kIdKeyDelete,      kIdKeyList,      kIdKeyEase,  kIdKeyRepeat, kIdCmdInsert,      kIdCmdEdit,
            kIdCmdDelete,      kIdCmdList});
  DescribeStepCtrls({kIdFlowInsert, kIdFlowDelete, kIdFlowCondInsert, kIdFlowCondEdit, kIdFlowCondDelete,
                     kIdKeyInsert, kIdKeyEdit, kIdKeyDelete, kIdCmdInsert, kIdCmdEdit, kIdCmdDelete});
  AddBinding(kCtrlCombo, kIdTrigger, [this] { OnTimingChanged(); });
  AddBinding(kCtrlCheckVal, kIdTarget, [this] { OnTargetChanged(); });
  BindInheritChecks();

  // A reference, not a copy: the descriptors below are given addresses of m_Flow's members, so
  // another flow is shown by assigning to m_Flow.
  cEdFlow& f = m_Flow;
  if (!m_Copy.m_vFlow.empty()) f = m_Copy.m_vFlow.front();
  m_vFlowList.Resize(1);
  // The flow list gets three places: the record's flows, its own copy of them and the working
  // copy. The sub-lists below pass null for the first and the last.
  SetCtrlDesc<cEdFlow>(m_vFlowList.Desc(0), kIdFlowList, &m_Copy.m_vFlow, &m_vFlowWork, &m_Flow, 1,
                       &FormatFlowRow, 0, 1, kMaxFlows, 0, 1, 0);
  m_vFlowList.At(0).m_pPage = this;
  // The sub-lists edit the working copy's arrays themselves.
  m_vCondList.Resize(1);
  SetCtrlDesc<cCond>(m_vCondList.Desc(0), kIdFlowCondList, nullptr, &f.m_vCond, nullptr, 1, &FormatCondText,
                     0, 0, kMaxConds, 0, 1, 0);
  m_vKeyList.Resize(1);
  SetCtrlDesc<cEdKeyCond>(m_vKeyList.Desc(0), kIdKeyList, nullptr, &f.m_vKeyCond, nullptr, 1,
                          &FormatKeyCondRow, 0, 0, kMaxKeyConds, 0, 1, 0);
  m_cgCmdList.Resize(1);
  SetCtrlDesc<cEdCmd>(m_cgCmdList.Desc(0), kIdCmdList, nullptr, &f.m_vCmd, nullptr, 1, &FormatCmdRow, 0, 0,
                      kMaxCmds, 0, 1, 0);
  m_vEdit.Resize(1);
  SetCtrlDesc<uint8_t>(m_vEdit.Desc(0), kIdKeyEase, &f.m_byKeyEase, 0, 15, kIdKeyEaseSpin, 1);
  m_vText.Resize(1);
  SetCtrlDesc(m_vText.Desc(0), kIdMemo, &f.m_strMemo, kMemoChars + 1, 0, 1, 1);
  m_vCheck.Resize(4);
  SetCtrlDesc(m_vCheck.Desc(0), kIdCondOnce, &f.m_bCondOnce);
  SetCtrlDesc(m_vCheck.Desc(1), kIdTestOnly, &f.m_bTestOnly);
  SetCtrlDesc(m_vCheck.Desc(2), kIdTarget, &f.m_bTargetInvolved);
  SetCtrlDesc(m_vCheck.Desc(3), kIdKeyRepeat, &f.m_bKeyRepeat);
  m_vTrigger.Resize(1);
  SetCtrlDesc<int8_t>(m_vTrigger.Desc(0), kIdTrigger, &f.m_cTrigger, g_strFlowTrigger, 0);
  m_vCombo.Resize(4);
  SetCtrlDesc<uint8_t>(m_vCombo.Desc(0), kIdCondMode, &f.m_byCondMode, g_strCondMode, 0);
  SetCtrlDesc<uint8_t>(m_vCombo.Desc(1), kIdGroup, &f.m_byGroup, g_strFlowGroup, 0);
  SetCtrlDesc<uint8_t>(m_vCombo.Desc(2), kIdFlowId, &f.m_byId, g_strFlowId, 0);
  SetCtrlDesc<uint8_t>(m_vCombo.Desc(3), kIdTargetNo, &f.m_byTargetNo, g_strTargetNo, 0);
  m_vCanvas.Resize(1);
  SetCtrlDesc(m_vCanvas.Desc(0), kIdPicture, kCharaPictureSize, kCharaPictureSize, -1, -1);
  m_vNote.Resize(1);
  SetCtrlDesc(m_vNote.Desc(0), kIdNote);
}

cFlowDataPage::~cFlowDataPage() = default;

// The item command supplies flows alone; the other fields of m_Copy stay untouched. With neither
// source the copy stays as it was, apart from the default flow added when it has none.
void cFlowDataPage::BindRecord(const cEdChara* pRecord) {
  if (pRecord != nullptr) {
    m_Copy = *pRecord;
  } else if (g_StageEdit.m_pEditFlows != nullptr) {
    m_Copy.m_vFlow = *g_StageEdit.m_pEditFlows;
  }
  // The flow list never becomes empty.
  if (m_Copy.m_vFlow.empty()) m_Copy.m_vFlow.emplace_back();
  if (m_bItemCmd) {
    for (cEdFlow& flow : m_Copy.m_vFlow) ForceFlowId(flow);
  }
}

void cFlowDataPage::ForceFlowId(cEdFlow& flow) const {
  if (!m_bItemCmd || g_StageEdit.m_nFlowChangeOp != 1) return;
  const int32_t nId = g_StageEdit.m_nFlowChangeId;
  // An ID outside the list of names becomes 0: with 10 names, 9 is kept, while 10 and -1 turn into
  // 0.
  flow.m_byId = static_cast<uint8_t>(nId >= 0 && nId < g_strFlowId.Count() ? nId : 0);
}

void cFlowDataPage::Rebind() {
  // Stepped to another entry: its flows from the first on.
  if (m_Copy.m_vFlow.empty()) m_Copy.m_vFlow.emplace_back();
  if (m_vFlowList.m_bCreated) Flows().SelectOnly(0, 0);
}

LRESULT cFlowDataPage::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  BeginInitDialog(wParam, lParam);
  if (m_bItemCmd) SetWindowTextA(m_hWnd, "フローデータ");
  CreateCtrls(this, m_vCondList);
  CreateCtrls(this, m_vKeyList);
  CreateCtrls(this, m_cgCmdList);
  CreateCtrls(this, m_vEdit);
  CreateCtrls(this, m_vText);
  CreateCtrls(this, m_vCheck);
  CreateCtrls(this, m_vTrigger);
  CreateCtrls(this, m_vCombo);
  CreateCtrls(this, m_vInherit);
  CreateCtrls(this, m_vButton);
  CreateCtrls(this, m_vStatic);
  CreateCtrls(this, m_vNote);
  CreateCtrls(this, m_vCanvas);
  // Last: on the way to the record it takes the settings written before it.
  CreateCtrls(this, m_vFlowList);
  Flows().SetCmdSet(108, 115, 1, 1);
  Conds().SetCmdSet(110, 116, 1, 2);
  KeyConds().SetCmdSet(109, 117, 1, 3);
  Cmds().SetCmdSet(112, 177, 1, 4);
  if (m_bItemCmd) {
    ShowItemCmdCtrls();
  } else {
    for (WORD wId : {WORD(kIdOk), WORD(kIdCancel)}) ShowWindow(GetDlgItem(m_hWnd, wId), SW_HIDE);
    ShowStepCtrls();
  }
  DataToCtrls();
  Flows().SelectOnly(0, 1);
  OnFlowLoaded();
  // From here on OnCommand acts on notifications; until now it only refreshed the lists, so
  // filling the controls could not count as an edit.
  m_bInit = 1;
  UpdateEnables();
  UpdateStates();
  // Cut or copied records outlive the page.
  Flows().m_vClip = g_StageEdit.m_vFlowClip;
  Conds().m_vClip = g_StageEdit.m_vFlowCondClip;
  KeyConds().m_vClip = g_StageEdit.m_vKeyCondClip;
  Cmds().m_vClip = g_StageEdit.m_vCmdClip;
  return 0;
}

// The dialog edits loose flows without a character, so the character number, stepping, picture and
// inherit check are hidden.
void cFlowDataPage::ShowItemCmdCtrls() {
  for (WORD wId :
       {WORD(kIdCharaNo), WORD(kIdCharaPrev), WORD(kIdCharaNext), WORD(kIdPicture), WORD(kIdInherit)}) {
    if (cCtrl* p = PageCtrl(wId)) p->Show(0);
  }
}

void cFlowDataPage::OnFlowLoaded() {
  if (!m_vFlowList.m_bCreated) return;
  ForceFlowId(m_Flow);
  // The flow list is the source of the working copy and calls this method from its own DataToCtrl,
  // so it is left out.
  UpdateCtrlsExcept(&Flows());
  // Positions left from the previous flow need not exist in the new one, so each sub-list goes
  // back to its first row.
  for (cListRows* p : {static_cast<cListRows*>(&Conds()), static_cast<cListRows*>(&KeyConds()),
                       static_cast<cListRows*>(&Cmds())})
    p->SelectOnly(0, 0);
  if (m_bInit) UpdateStates();
}

void cFlowDataPage::StoreBack() {
  if (m_vFlowList.m_bCreated) Flows().StoreEditRecord();
}

void cFlowDataPage::OnTimingChanged() {
  cCtrlCombo<int8_t>* pTrigger = FindCtrl(m_vTrigger, kIdTrigger);
  if (pTrigger == nullptr) return;
  const int nTrigger = pTrigger->GetSel();
  // The note follows the trigger even for inherited flows, hence it is set before the return
  // below.
  if (cCtrl* pNote = PageCtrl(kIdNote)) SetWindowTextA(pNote->m_hWnd, FlowTriggerNote(nTrigger));
  // An inherited group stays locked; going on could enable the combo and the check again.
  if (IsGroupChecked(kFlowGroup)) return;
  cCtrlCombo<uint8_t>* pGroup = FindCtrl(m_vCombo, kIdGroup);
  if (pGroup != nullptr) {
    // Only trigger 0 leaves the group free. Trigger 4, for instance, sets it to 0 and locks it,
    // while the target check stays usable; trigger 3 locks both and clears the check.
    if (nTrigger != 0) pGroup->SelectValue(0);
    pGroup->Enable(nTrigger == 0);
  }
  cCtrlCheckVal* pTarget = FindCtrl(m_vCheck, kIdTarget);
  if (pTarget != nullptr) {
    const int bOn = FlowTriggerTargetable(nTrigger);
    if (!bOn) pTarget->SetCheck(0);
    pTarget->Enable(bOn);
  }
}

void cFlowDataPage::OnTargetChanged() {
  cCtrlCheckVal* pTarget = FindCtrl(m_vCheck, kIdTarget);
  // Inherited flows keep every control locked.
  const int bOn = pTarget != nullptr && pTarget->GetCheck() && !IsGroupChecked(kFlowGroup);
  EnableCtrl(m_vCombo, kIdTargetNo, bOn);
}

void cFlowDataPage::UpdateEnables() {
  // The base settles the inherit group first; the lock below has to follow, or it could be lifted
  // again.
  cCharaPage::UpdateEnables();
  // "変更" gives every flow the command's ID.
  if (m_bItemCmd && g_StageEdit.m_nFlowChangeOp == 1) EnableCtrl(m_vCombo, kIdFlowId, 0);
}

void cFlowDataPage::UpdateStates() {
  // The order matters: the enables cover the whole group, the trigger rules then restrict it and
  // may clear the target check, and the target number combo reads that check last.
  UpdateEnables();
  OnTimingChanged();
  OnTargetChanged();
}

void cFlowDataPage::OnSetActive() {
  cCharaPage::OnSetActive();
  RefreshLists();
}

int cFlowDataPage::InsertCond() {
  cCtrlList<cCond>& list = Conds();
  // With no current row the first one is made current, so that the new condition has a place.
  if (list.GetCurRow() == -1) list.SelectOnly(0, 0);
  return list.InsertWithEditRun([&] { return EditCondAt(1); });
}

int cFlowDataPage::EditCondAt(int bNew) {
  cCtrlList<cCond>& list = Conds();
  CondEditCtx ctx;
  ctx.m_pCond = CurRecord(list);
  ctx.m_bNew = bNew;
  ctx.m_nDistMode = kCondForFlow;
  // An insert also comes through here, with bNew 1, and is not recorded as an edit.
  if (!bNew) list.m_nLastOp = kListOpEdit;
  return ::EditCond(list, &m_pCondDlg, IDD_COND_KIND, ctx, m_pWndList, 0);
}

int cFlowDataPage::InsertKeyCond() {
  cCtrlList<cEdKeyCond>& list = KeyConds();
  if (list.GetCurRow() == -1) list.SelectOnly(0, 0);
  return list.InsertWithEditRun([&] { return EditKeyCond(1); });
}

int cFlowDataPage::EditKeyCond(int bNew) {
  cCtrlList<cEdKeyCond>& list = KeyConds();
  if (!bNew) list.m_nLastOp = kListOpEdit;
  return RunOnCur(list, m_pKeyCondDlg, [&](cEdKeyCond* pKey) {
    KeyCondEditCtx ctx;
    ctx.m_pKeyCond = pKey;
    ctx.m_bNew = bNew;
    return new (std::nothrow) cKeyCondDlg(IDD_KEY_COND, this, kWndDialog, &ctx, m_pWndList, &list, 1);
  });
}

int cFlowDataPage::InsertCmd() {
  cCtrlList<cEdCmd>& list = Cmds();
  // Commands go before a selected row only (the closing row appends).
  if (list.GetCurRow() == -1) return 0;
  if (list.InsertWithEditRun([&] {
        if (EditCmd(1)) return 1;
        DebugBox("m_cgCmdList.m_Ctrl.m_nCurPos = %d", list.GetCurPos());
        return 0;
      }))
    return 1;
  return 0;
}

int cFlowDataPage::EditCmd(int bNew) {
  cCtrlList<cEdCmd>& list = Cmds();
  if (!bNew) list.m_nLastOp = kListOpEdit;
  return RunOnCur(list, m_pCmdDlg, [&](cEdCmd* pCmd) {
    CmdEditCtx ctx;
    ctx.m_pCmd = pCmd;
    ctx.m_bNew = bNew;
    return new (std::nothrow)
        cCmdKindDlg(IDD_CMD_KIND, this, kWndDialog, &ctx, m_pWndList, &list, bNew ? 0 : 1);
  });
}

int cFlowDataPage::OnPageButton(WORD wId, WORD wCode) {
  // These tables hold further command IDs besides the button's, such as 40034 for conditions.
  // Testing them first and returning 1 keeps such a command from reaching RunListOps, even when
  // the insert was cancelled.
  if (IsOneOf(wId, kCondInsertIds)) return InsertCond(), 1;
  if (IsOneOf(wId, kKeyInsertIds)) return InsertKeyCond(), 1;
  if (IsOneOf(wId, kCmdInsertIds)) return InsertCmd(), 1;
  switch (wId) {
    case kIdFlowInsert:
      if (Flows().InsertRow()) OnFlowLoaded();
      return 1;
    case kIdFlowDelete:
      if (Flows().DeleteRows(-1, 0)) OnFlowLoaded();
      return 1;
    case kIdFlowList:
      if (wCode == LBN_SELCHANGE) {
        Flows().OnSelChange();
        OnFlowLoaded();
      }
      return 1;
    case kIdFlowCondEdit:
      return EditCondAt(0), 1;
    case kIdFlowCondDelete:
      return Conds().DeleteRows(-1, 0), 1;
    case kIdFlowCondList:
      if (wCode == LBN_SELCHANGE) Conds().OnSelChange();
      if (wCode == LBN_DBLCLK) EditCondAt(0);
      return 1;
    case kIdKeyEdit:
      return EditKeyCond(0), 1;
    case kIdKeyDelete:
      return KeyConds().DeleteRows(-1, 0), 1;
    case kIdKeyList:
      if (wCode == LBN_SELCHANGE) KeyConds().OnSelChange();
      if (wCode == LBN_DBLCLK) EditKeyCond(0);
      return 1;
    case kIdCmdEdit:
      return EditCmd(0), 1;
    case kIdCmdDelete:
      return Cmds().DeleteRows(-1, 0), 1;
    case kIdCmdList:
      if (wCode == LBN_SELCHANGE) Cmds().OnSelChange();
      if (wCode == LBN_DBLCLK) EditCmd(0);
      return 1;
    case kIdOk:
      // Brings the last edits through m_Flow and its row into m_Copy before the flows are copied
      // out.
      CtrlsToData();
      if (m_bItemCmd && g_StageEdit.m_pEditFlows != nullptr) {
        // Flows inserted or pasted since the dialog opened may carry another ID.
        for (cEdFlow& flow : m_Copy.m_vFlow) ForceFlowId(flow);
        *g_StageEdit.m_pEditFlows = m_Copy.m_vFlow;
      }
      Close(1);
      return 1;
    case kIdCancel:
      Close(0);
      return 1;
  }
  return 0;
}

void cFlowDataPage::RunListOps(WORD wId) {
  const cPltSizes& common = CommonPlt();
  const cPltSizes& stage = StagePlt();
  cFlowListCtrl& flows = Flows();
  // Read before the operation, as the paste check needs the number of flows there were until then.
  const size_t nFlows = m_vFlowWork.size();
  if (flows.OnCommandKey(wId) || flows.OnCommandMenu(wId)) {
    // The clipboard outlives the page, so a pasted flow may come from an earlier opening and is
    // checked against the current common and stage sizes.
    if (IsOneOf(wId, kFlowPasteIds))
      ForEachPasted(flows, nFlows, [&](cEdFlow& flow) { flow.ValidateSub(common, stage); });
    flows.OnSelChange();
    OnFlowLoaded();
    return;
  }
  for (cListRows* p : {static_cast<cListRows*>(&Conds()), static_cast<cListRows*>(&KeyConds())}) {
    if (p->OnCommandKey(wId) || p->OnCommandMenu(wId)) {
      p->GetItemText();
      return;
    }
  }
  cCtrlList<cEdCmd>& cmds = Cmds();
  // The command list works on this array itself, so its size is the number of commands before a
  // paste.
  const size_t nCmds = m_Flow.m_vCmd.size();
  if (cmds.OnCommandKey(wId) || cmds.OnCommandMenu(wId)) {
    if (IsOneOf(wId, kCmdPasteIds)) {
      ForEachPasted(cmds, nCmds, [&](cEdCmd& cmd) { cmd.ValidateSub(common, stage); });
      m_Flow.ValidateSub(common, stage);
    }
    cmds.GetItemText();
  }
}

void cFlowDataPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  // While the controls are being filled, their notifications stem from the page's own writes, not
  // from the user.
  if (!m_bInit || m_bUpdating) {
    RefreshLists();
    return;
  }
  const WORD wId = LOWORD(wParam);
  if (wId == kIdInherit && IsCtrlChange(kCtrlCheckVal, kIdInherit, wParam)) {
    // Ticking calls PullInherit before the controls are locked; unticking pulls nothing and only
    // renews the locks.
    if (IsGroupChecked(kFlowGroup)) PullInherit();
    EnableInheritGroup();
  } else if (!OnPageButton(wId, HIWORD(wParam))) {
    RunBinding(wParam);
    RunListOps(wId);
  }
  if (!m_bInit || m_hWnd == nullptr) return;  // closed
  // Must run before the store below, because it can reset the group and the target check, and
  // those values have to be saved too.
  UpdateStates();
  // Every change reaches the working copy, its row and the record copy.
  CtrlsToData();
  RefreshLists();
  // Tells the property sheet that the page has changes, which enables its Apply button if it has
  // one.
  if (m_hSheet != nullptr) SendMessageA(m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void cFlowDataPage::PopupOnRightClick() {
  if (!IsRightClickDone()) return;
  const POINT pt = {m_Mouse.nScreenX, m_Mouse.nScreenY};
  // At most one list handles the click: the first with a row under the pointer, after which the
  // method returns.
  cCtrlListBase* aList[] = {&Flows(), &Conds(), &KeyConds(), &Cmds()};
  for (cCtrlListBase* pBase : aList) {
    if (pBase->RowAtPoint(pt) < 0) continue;
    int bOpen = 0;
    if (pBase == &Flows()) bOpen = Flows().OnClick(pt);
    if (pBase == &Conds()) bOpen = Conds().OnClick(pt);
    if (pBase == &KeyConds()) bOpen = KeyConds().OnClick(pt);
    if (pBase == &Cmds()) bOpen = Cmds().OnClick(pt);
    if (bOpen && pBase->m_hPopup != nullptr) TrackPopup(pBase->m_hPopup);
    return;
  }
}

LRESULT cFlowDataPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const LRESULT r = cCharaPage::WndProc(hWnd, uMsg, wParam, lParam);
  // The created flag keeps a page whose controls were never made from overwriting the stored
  // clipboards with empty ones.
  if (uMsg == WM_DESTROY && m_vFlowList.m_bCreated) {
    g_StageEdit.m_vFlowClip = Flows().m_vClip;
    g_StageEdit.m_vFlowCondClip = Conds().m_vClip;
    g_StageEdit.m_vKeyCondClip = KeyConds().m_vClip;
    g_StageEdit.m_vCmdClip = Cmds().m_vClip;
  }
  // Acts as Cancel, for the dialog alone.
  if (uMsg == WM_CLOSE && m_bItemCmd) {
    Close(0);
    return 1;
  }
  // Runs after every message, so a finished click is noticed whichever message completes it. The
  // window may be gone by now, hence the handle test.
  if (m_bInit && m_hWnd != nullptr) PopupOnRightClick();
  return r;
}

void cFlowDataPage::OnPaint() {
  // The picture control is hidden in the item command's dialog, which has no character to draw.
  if (!m_bInit || m_bItemCmd) return;
  DrawRecord(FindCtrl(m_vCanvas, kIdPicture), m_Copy);
}

cCharaPage* MakeFlowDataPage(WORD wTemplateId, cWnd* pParent, int nIndex, cWndList* pWndList) {
  // Gives null when memory runs out, so the caller has to check.
  return new (std::nothrow) cFlowDataPage(wTemplateId, pParent, kWndPage, nIndex, pWndList);
}
