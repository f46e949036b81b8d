// What the pages of the stage settings sheet share: their control sets
// bound to the open stage's fields, made in OnInitDialog and filled from
// the fields; the enable logic run after loading, after every changed
// value and on activation; the sheet's Apply button enabled by every
// command that reaches a page. The sheet's apply reads the controls back
// into the fields (CtrlsToData).
#pragma once

#include <windows.h>

#include <cstdint>

#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/dlg_win.h"

class cStageSettingPage : public cDlg {
 public:
  cStageSettingPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

 protected:
  // The enable logic, from what the controls show.
  virtual void UpdateEnables() {}
  // After the controls are made, before they are filled.
  virtual void OnCreated() {}

  // A new description at the end of the set (constructors only).
  template <class C>
  static typename C::Desc& Add(cCtrlSet<C>& set) {
    set.Resize(set.Size() + 1);
    return set.Desc(set.Size() - 1);
  }
  void AddCheck(WORD wId, int32_t* pVal) { SetCtrlDesc(Add(m_vCheck), wId, pVal); }
  void AddEdit(WORD wId, WORD wSpinId, int32_t* pVal, int32_t nMin, int32_t nMax) {
    SetCtrlDesc<int32_t>(Add(m_vEdit), wId, pVal, nMin, nMax, wSpinId, 1);
  }
  void AddCombo(WORD wId, int32_t* pVal, const cLabelTable& labels, int nOffset) {
    SetCtrlDesc<int32_t>(Add(m_vCombo), wId, pVal, labels, nOffset);
  }
  int IsChecked(WORD wId) const;
  // The position shown by a combo box (-1 none).
  int ComboPos(WORD wId) const;

  cCtrlSet<cCtrlCheckVal> m_vCheck;
  cCtrlSet<cCtrlEditVal<int32_t>> m_vEdit;
  cCtrlSet<cCtrlCombo<int32_t>> m_vCombo;
  cCtrlSet<cCtrlEditVal<double>> m_vEditD;
  cCtrlSet<cCtrlTextEdit> m_vText;
};
