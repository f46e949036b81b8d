// The key condition dialog "キー条件" (template 204): one key condition of
// a flow, opened modally by the flow page for a key condition it has just
// inserted and for an existing one. The controls show the record; OK
// writes every control into it (also the press times while "1～∞"
// disables them) and gives 1, Cancel and the close box write nothing and
// give 0.
//
// The nineteen key combo boxes edit a copy of the key states with exactly
// 19 entries (entries a record lacks show "--"); OK writes them back into
// the record's first 19 entries and keeps any it holds beyond them.
#pragma once

#include <windows.h>

#include <cstdint>

#include "data_model/ed_flow.h"
#include "framework/windows/ctrl_set_win.h"

// What the flow page hands the dialog: the key condition edited and
// whether the page inserted it just now.
struct KeyCondEditCtx {
  cEdKeyCond* m_pKeyCond = nullptr;
  int m_bNew = 0;
};

class cKeyCondDlg : public cDlg {
 public:
  // nAnchorMode 0 puts the dialog's corner on the anchor's, any other
  // centres it on the anchor; without an anchor the system places it.
  cKeyCondDlg(WORD wTemplateId, cWnd* pParent, int nKind, const KeyCondEditCtx* pCtx, cWndList* pWndList,
              const cCtrl* pAnchor, int nAnchorMode);
  ~cKeyCondDlg() override;

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
  // The "to" time starts at the typed "from" time; "1～∞" disables both.
  void UpdateEnable();

  KeyCondEditCtx m_Ctx;

 private:
  cEdKeyCond m_NoKeyCond;
  uint8_t m_byKey[cEdKeyCond::kKeyNum] = {};
  cCtrlSet<cCtrlEditVal<uint16_t>> m_vEdit;
  cCtrlSet<cCtrlCheckVal> m_vCheck;
  cCtrlSet<cCtrlCombo<uint8_t>> m_vCombo;
};
