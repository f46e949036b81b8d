// The dialogs of the dialog and control tests, from the templates of
// dlg_test.rc: a dialog with a control of every kind bound to one record,
// and a page with its own scroll bars. A test gives a dialog a script that
// runs once the dialog is initialised (inside its modal loop, for DoModal)
// and drives it with real messages.
#pragma once

#include <windows.h>
// windows.h first
#include <commctrl.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/dlg_win.h"
#include "framework/windows/wnd_list_win.h"

namespace qvtest {

const UINT kRunScript = WM_APP + 1;

struct Rec {
  char c = 0;
  unsigned char uc = 0;
  short s = 0;
  unsigned short us = 0;
  int i = 0;
  unsigned int ui = 0;
  float f = 0;
  double d = 0;
  int nCombo = 0;
  signed char cTable = 0;
  uint8_t byGuard0 = 0xAA;
  uint8_t byFlag = 0;
  uint8_t byGuard1 = 0xBB;
  int nFlag = 0;
  int nRadio = 0;
  int32_t nTrack = 0;
  int nMissing = 77;  // bound to an item the template lacks
};

bool operator==(const Rec& a, const Rec& b);

inline std::string ItemText(HWND hDlg, int nId) {
  char szText[256] = {};
  GetDlgItemTextA(hDlg, nId, szText, sizeof(szText));
  return szText;
}

// WM_SETTEXT, as pasting a whole text would.
inline void SetItemText(HWND hDlg, int nId, const char* pText) {
  SetDlgItemTextA(hDlg, nId, pText);
}

inline void Click(HWND hDlg, int nId) {
  SendMessageA(GetDlgItem(hDlg, nId), BM_CLICK, 0, 0);
}

// Dispatches what is waiting.
inline void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// Runs its script once initialised; a script that leaves the dialog open
// closes it with -1, so a failed expectation never hangs a modal run.
class ScriptDlg : public cDlg {
 public:
  using cDlg::cDlg;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
    if (IsRightClickDone()) ++nRightClicks;
    if (uMsg == kRunScript) {
      std::function<void()> run;
      run.swap(script);
      if (run) run();
      if (m_bInit && !m_bModeless) Close(-1);
      return 1;
    }
    if (uMsg == WM_CLOSE) {
      Close(0);
      return 1;
    }
    return r != 0 ? 1 : 0;
  }
  void OnPaint() override { ++nPaints; }
  // Ready: runs the script from the message loop.
  void Ready() {
    m_bInit = 1;
    PostMessageA(m_hWnd, kRunScript, 0, 0);
  }

  std::function<void()> script;
  int nRightClicks = 0;
  int nPaints = 0;
};

class TestDlg : public ScriptDlg {
 public:
  TestDlg(Rec* pRec, cWndList* pList, WORD wTemplate = 9001);
  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

  Rec* m_pRec;
  std::vector<WORD> vChanged;     // GetChangedCtrlId of every command once initialised
  std::vector<WORD> vZeroChange;  // ids of commands GetChangedCtrlId called no change
  cCtrlSet<cCtrlEditVal<char>> m_vChar;
  cCtrlSet<cCtrlEditVal<unsigned char>> m_vUChar;
  cCtrlSet<cCtrlEditVal<short>> m_vShort;
  cCtrlSet<cCtrlEditVal<unsigned short>> m_vUShort;
  cCtrlSet<cCtrlEditVal<int>> m_vInt;
  cCtrlSet<cCtrlEditVal<unsigned int>> m_vUInt;
  cCtrlSet<cCtrlEditVal<float>> m_vFloat;
  cCtrlSet<cCtrlEditVal<double>> m_vDouble;
  cCtrlSet<cCtrlCombo<int>> m_vCombo;
  cCtrlSet<cCtrlCombo<signed char>> m_vTable;
  cCtrlSet<cCtrlCheckVal> m_vCheck;
  cCtrlSet<cCtrlRadio> m_vRadio;
  cCtrlSet<cCtrlTrackBar> m_vTrack;
  cCtrlSet<cCtrlStatic> m_vStatic;
  cCtrlSet<cCtrlCanvas> m_vCanvas;
  cCtrlSet<cCtrlCheck> m_vButton;
  std::vector<std::string> m_vTableNames = {"ten", "twenty", "thirty"};
  std::vector<signed char> m_vTableValues = {10, 20, 30};
};

// The page with its own scroll bars: a view of 200 x 100 pixels.
class PageDlg : public ScriptDlg {
 public:
  explicit PageDlg(cWndList* pList) : ScriptDlg(9002, nullptr, kWndDialog, pList) {
    SetLayout(200, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3);
  }
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override {
    cDlg::OnInitDialog(wParam, lParam);
    cCtrlCanvas::Desc desc;
    desc.wId = 1006;
    m_Canvas.Attach(this, desc);
    Ready();
    return 0;
  }
};

}  // namespace qvtest
