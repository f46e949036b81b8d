// What the nine pages of the system settings sheet share: their control
// sets, filled by each page's constructor and made in OnInitDialog, the
// enable logic run after loading, after every changed value and on
// activation, the Apply button enabled by every command, and the paint
// hook run after every message handled. Pages 1 and 2 also apply the
// sheet and, when their window goes, stop the music preview and give the
// stage editor back.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/dlg_win.h"

// The page templates, in tab order.
enum : WORD {
  kIddSysGeneral = 248,
  kIddSysMode = 277,
  kIddSysStockSound = 249,
  kIddSysStatus = 250,
  kIddSysTerm = 251,
  kIddSysIni = 272,
  kIddSysCompat1 = 278,
  kIddSysCompat2 = 282,
  kIddSysCompat3 = 284,
};

class cSysPage : public cDlg {
 public:
  // bEndsSheet: the page answers the sheet's Apply and its end.
  cSysPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList, int bEndsSheet);

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

 protected:
  // The enable logic, from what the controls show, not from the data.
  virtual void UpdateEnables() {}
  // A button click, before the enable logic runs.
  virtual void OnClick(WORD) {}

  // A new description at the end of the set (constructors only).
  template <class C>
  static typename C::Desc& Add(cCtrlSet<C>& set) {
    set.Resize(set.Size() + 1);
    return set.Desc(set.Size() - 1);
  }
  void AddCheck(WORD wId, uint32_t* pVal) { SetCtrlDesc(Add(m_vCheck), wId, pVal); }
  void AddCheck(WORD wId, uint8_t* pVal) { SetCtrlDesc(Add(m_vCheck), wId, pVal); }
  // nChars characters; bLimit counts a double-byte character as one.
  void AddText(WORD wId, std::string* pStr, int nChars, int bLimit) {
    SetCtrlDesc(Add(m_vText), wId, pStr, nChars + 1, 0, 1, bLimit);
  }
  void AddButton(WORD wId) { SetCtrlDesc(Add(m_vButton), wId); }

  int IsChecked(WORD wId) const;
  // The shown mark only; the field changes on Apply.
  void SetChecked(WORD wId, int bOn);

  cCtrlSet<cCtrlCheckVal> m_vCheck;
  cCtrlSet<cCtrlEditVal<int32_t>> m_vEdit32;
  cCtrlSet<cCtrlEditVal<uint32_t>> m_vEditU32;
  cCtrlSet<cCtrlEditVal<uint8_t>> m_vEdit8;
  cCtrlSet<cCtrlTextEdit> m_vText;
  cCtrlSet<cCtrlCombo<uint32_t>> m_vCombo;
  cCtrlSet<cCtrlCombo<int32_t>> m_vComboI;
  cCtrlSet<cCtrlCheck> m_vButton;
  cCtrlSet<cCtrlCanvas> m_vCanvas;

 private:
  int m_bEndsSheet;
};
