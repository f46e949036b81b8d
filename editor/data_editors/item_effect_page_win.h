// Page "2" of the item data sheet (template 203): the item's size
// ("巨大化"), how it is taken, whether it shows above the taker's head, its
// sound and the item commands it runs when taken, in inheritance groups 8
// to 12 (checks 1024 .. 1028; the last, "継承↓", above the command list).
// The page edits its own copy of the record, handed to and from page 1 as
// the pages are left; page 1 stores it. For palette entries "←" and "→"
// step through page 1's copy of the palette.
//
// The command list (1095) shows one summary line per command and a
// separator, at most 999 commands; "挿入", "編集", a double click and the
// keys and menu of the record lists (Ctrl+I, "新規挿入") open the item
// command kind chooser next to the list; pasted commands have their
// palette and database references checked. Cut or copied commands outlive
// the sheet (g_StageEdit.m_vItemCmdClip).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "data_model/ed_item.h"
#include "editor/data_editors/chara_page_win.h"
#include "editor/data_editors/item_sheet_win.h"
#include "editor/flow_editors/item_cmd_kind_dlg_win.h"
#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/dlg_win.h"

class cItemEffectPage : public cDlg {
 public:
  cItemEffectPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);
  ~cItemEffectPage() override;

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

  cCtrlList<cEdCmd>& Cmds() { return m_vCmdList.At(0); }
  // The chooser opened from the command list, while it runs.
  bool IsChooserOpen() const { return m_pCmdDlg != nullptr; }

  cEdItem m_Copy;

 private:
  // The copy's fields described (after the copy took another record), and
  // attached again once the controls exist; the list stays bound.
  void Bind();
  // The controls of the five groups by their checks.
  void UpdateGroups();
  // The checks enabled while the copy has a parent palette, then the
  // refresh handlers.
  void UpdateInheritState();
  // Entering the page: the copy shown.
  void OnSetActive();
  // The list's buttons, notifications, keys and menu: 1 when it took the
  // command.
  int OnListCommand(WORD wId, WORD wCode);
  int InsertCmd();
  int EditCmd(int bNew);
  // One entry back (-1) or forward (+1) in page 1's palette copy.
  void Step(int nDelta);
  void ShowNo();
  void PopupOnRightClick();
  cItemDataSheet* Sheet() const { return static_cast<cItemDataSheet*>(m_pSheet); }

  std::vector<std::string> m_vSoundNames;
  std::vector<cEdCmd> m_vCmdWork;
  std::vector<CmdBinding> m_vBinding;
  cCtrlSet<cCtrlList<cEdCmd>> m_vCmdList;
  cCtrlSet<cCtrlCheckVal> m_vInherit;
  cCtrlSet<cCtrlCheckVal> m_vCheck;
  cCtrlSet<cCtrlCombo<uint8_t>> m_vCombo8;
  cCtrlSet<cCtrlCombo<uint16_t>> m_vSound;
  cCtrlSet<cCtrlCheck> m_vButton;
  cCtrlSet<cCtrlStatic> m_vStatic;
  cCtrlSet<cCtrlCanvas> m_vCanvas;
  cItemCmdKindDlg* m_pCmdDlg = nullptr;
};

// The sheet's maker of page 2.
ItemPage MakeItemEffectPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);
// Registers page 2 with the item data sheet, for the editor program.
void InstallItemPages();
