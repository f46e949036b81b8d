// "イベント" (template 161): one world map event on a working copy, its
// name and its entries (a world, a road or a wall each) with the world's
// number, name and start stage, the conditions under which it is offered,
// the game-clear action and an optional change of a common variable. OK
// records an undo step of the world map and writes the copy back: 1;
// Cancel and the close box: 0. A rename of a common variable takes effect at
// once and is saved, whatever the end.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "data_model/world_event.h"
#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/dlg_win.h"

class cWorldMapEditWnd;

class cWorldEventDlg : public cDlg {
 public:
  // pEditor: the world map editor, which records the undo step.
  cWorldEventDlg(cWorldMapEditWnd* pEditor, cEdWorldEvent* pEvent);

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  // The preview of the current entry's graphic.
  void OnPaint() override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

  // The graphic names "1".."n", one per 32-pixel row of the event sheet.
  static std::vector<std::string> GraphicNames();
  // The condition list ("変数条件なし", then variable 1 on) and the change
  // list (variable 1 on) of the common variables.
  static void BuildVarLists(std::vector<std::string>& vCond, std::vector<std::string>& vChange);

  cEdWorldEvent m_Work;
  cEdWorldEntry m_CurEntry;

 private:
  cCtrlList<cEdWorldEntry>& List() { return m_vList.At(0); }
  void UpdateEnable();
  // The entry's controls from the current entry.
  void Refill();
  void Ok();
  void ChooseStage();
  // "_": the common variable the combo shows renamed.
  void RenameVar(WORD wComboId);
  bool Checked(WORD wId);

  cWorldMapEditWnd* m_pEditor;
  cEdWorldEvent* m_pEvent;
  std::vector<std::string> m_vGraphicNames;
  std::vector<std::string> m_vCondVars;
  std::vector<std::string> m_vChangeVars;
  cCtrlSet<cCtrlList<cEdWorldEntry>> m_vList;
  cCtrlSet<cCtrlTextEdit> m_vText;
  cCtrlSet<cCtrlCombo<uint32_t>> m_vCombo;
  cCtrlSet<cCtrlEditVal<uint32_t>> m_vNumber;
  cCtrlSet<cCtrlEditVal<int32_t>> m_vValue;
  cCtrlSet<cCtrlCheckVal> m_vCheck;
  cCtrlSet<cCtrlCanvas> m_vPreview;
};
