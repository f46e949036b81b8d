// The small modal dialogs in which a database page edits one entry of its
// current record's second list (an effect's frame, a sword type's
// position): bound straight to that entry, OK writes every control into
// it, Cancel or closing leaves it as it was.
#pragma once

#include <windows.h>

#include <cstdint>

#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/dlg_win.h"

class cDbEntryDlg : public cDlg {
 public:
  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

 protected:
  // Placed over the anchor control (the page's list), centred on it with
  // bCenter. The derived dialog describes its controls in its constructor.
  cDbEntryDlg(WORD wTemplateId, cWnd* pParent, cWndList* pWndList, const cCtrl* pAnchor, int bCenter)
      : cDlg(wTemplateId, pParent, kWndDialog, pWndList, pAnchor, bCenter) {}

  template <class C>
  static typename C::Desc& Add(cCtrlSet<C>& set) {
    set.Resize(set.Size() + 1);
    return set.Desc(set.Size() - 1);
  }

  cCtrlSet<cCtrlEditVal<int32_t>> m_vEditI32;
  cCtrlSet<cCtrlEditVal<uint32_t>> m_vEditU32;
  cCtrlSet<cCtrlCheckVal> m_vCheck;
  cCtrlSet<cCtrlCombo<uint32_t>> m_vCombo;
};
