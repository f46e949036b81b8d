// The flow page (template 201): a character's flows with their settings,
// basic conditions, key conditions and commands. It is page 4 of the
// character data sheet, editing the sheet's copy of the record, and the
// modal dialog "フローデータ" of the item command that changes flows,
// editing the flows at g_StageEdit.m_pEditFlows (OK writes them back,
// Cancel and the close box drop them).
//
// The flow list keeps its own copy of the record's flows; the selected
// flow is the working copy, which the other three lists and the settings
// edit and which is stored back into its row after every change. The four
// clipboards outlive the page in g_StageEdit.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "data_model/ed_flow.h"
#include "editor/data_editors/chara_page_win.h"
#include "editor/flow_editors/cmd_kind_dlg_win.h"
#include "editor/flow_editors/cond_kind_dlg_win.h"
#include "editor/flow_editors/key_cond_dlg_win.h"

class cFlowDataPage;

// The flow list: before it hands its copy to the record it takes the
// working copy into the selected row, and after it reloaded from the
// record the page shows the new working copy.
class cFlowListCtrl : public cCtrlList<cEdFlow> {
 public:
  void DataToCtrl() override;
  void CtrlToData() override;
  cFlowDataPage* m_pPage = nullptr;
};

class cFlowDataPage : public cCharaPage {
 public:
  // nKind kWndPage: the sheet's page at nIndex; kWndDialog: the item
  // command's modal dialog.
  cFlowDataPage(WORD wTemplateId, cWnd* pParent, int nKind, int nIndex, cWndList* pWndList);
  ~cFlowDataPage() override;

  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;
  void Rebind() override;
  void OnSetActive() override;
  void UpdateEnables() override;

  // A record's flows into the copy (one default flow when it has none);
  // without a record the item command's flows, if any.
  void BindRecord(const cEdChara* pRecord);
  // The note, the group combo and check 1418 by the trigger.
  void OnTimingChanged();
  // Combo 1098 follows check 1418.
  void OnTargetChanged();
  // Check 1024 by the parent, then the trigger and target rules.
  void UpdateStates();
  // The 26 flow controls locked while "継承" is ticked.
  void EnableInheritGroup() { UpdateEnables(); }
  // The working copy into its row of the flow list.
  void StoreBack();
  // The working copy was replaced: shown in every control but the flow
  // list, the three sub-lists on their first row.
  void OnFlowLoaded();

  bool IsItemCmd() const { return m_bItemCmd; }
  cFlowListCtrl& Flows() { return m_vFlowList.At(0); }
  cCtrlList<cCond>& Conds() { return m_vCondList.At(0); }
  cCtrlList<cEdKeyCond>& KeyConds() { return m_vKeyList.At(0); }
  cCtrlList<cEdCmd>& Cmds() { return m_cgCmdList.At(0); }

  std::vector<cEdFlow> m_vFlowWork;  // the flow list's copy
  cEdFlow m_Flow;                    // the working copy

 private:
  // Commands of the page's buttons and the sub-lists' inserts: 1 when one
  // ran.
  int OnPageButton(WORD wId, WORD wCode);
  // The lists' own key and menu operations, with the checks after a paste.
  void RunListOps(WORD wId);
  int InsertCond();
  int EditCondAt(int bNew);
  int InsertKeyCond();
  int EditKeyCond(int bNew);
  int InsertCmd();
  int EditCmd(int bNew);
  // The pop-up menu of the list under a finished right click.
  void PopupOnRightClick();
  // The forced ID of "フローの変更" with "変更" into the flow.
  void ForceFlowId(cEdFlow& flow) const;
  void ShowItemCmdCtrls();

  bool m_bItemCmd = false;
  cCtrlSet<cFlowListCtrl> m_vFlowList;
  cCtrlSet<cCtrlList<cCond>> m_vCondList;
  cCtrlSet<cCtrlList<cEdKeyCond>> m_vKeyList;
  cCtrlSet<cCtrlList<cEdCmd>> m_cgCmdList;
  cCtrlSet<cCtrlEditVal<uint8_t>> m_vEdit;
  cCtrlSet<cCtrlTextEdit> m_vText;
  cCtrlSet<cCtrlCheckVal> m_vCheck;
  cCtrlSet<cCtrlCombo<uint8_t>> m_vCombo;
  cCtrlSet<cCtrlCombo<int8_t>> m_vTrigger;
  cCtrlSet<cCtrlCanvas> m_vCanvas;
  cCtrlSet<cCtrlStatic> m_vNote;
  cCondKindDlg* m_pCondDlg = nullptr;
  cKeyCondDlg* m_pKeyCondDlg = nullptr;
  cCmdKindDlg* m_pCmdDlg = nullptr;
};

// The sheet's page maker for page 4.
cCharaPage* MakeFlowDataPage(WORD wTemplateId, cWnd* pParent, int nIndex, cWndList* pWndList);
