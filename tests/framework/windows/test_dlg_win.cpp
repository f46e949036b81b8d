/*
 * Binds a dialog's controls to the fields of one record and notes which commands count as changes.
 * The constructor only fills descriptors with item ids, field addresses and limits; OnInitDialog
 * creates the controls from them, copies the record in and then lets the script run. Item 1000
 * copies the controls back and closes with 1, while 1001 closes with 0 and copies nothing. The
 * descriptors keep addresses inside the record, so it must outlive the dialog.
 */
#include "tests/framework/windows/test_dlg_win.h"

#include <cstring>

namespace qvtest {

namespace {

const char* const kLabels[] = {"one", "two", "three", "four", ""};

}  // namespace

bool operator==(const Rec& a, const Rec& b) {
  return std::memcmp(&a, &b, sizeof(Rec)) == 0;
}

TestDlg::TestDlg(Rec* pRec, cWndList* pList, WORD wTemplate)
    : ScriptDlg(wTemplate, nullptr, kWndDialog, pList), m_pRec(pRec) {
  Rec& r = *pRec;
  m_vChar.Resize(1);
  SetCtrlDesc(m_vChar.Desc(0), 1100, &r.c, -100, 100, 0, 1);
  m_vUChar.Resize(1);
  SetCtrlDesc(m_vUChar.Desc(0), 1101, &r.uc, 0, 200, 0, 1);
  m_vShort.Resize(1);
  SetCtrlDesc(m_vShort.Desc(0), 1102, &r.s, -1000, 1000, 0, 1);
  m_vUShort.Resize(1);
  SetCtrlDesc(m_vUShort.Desc(0), 1103, &r.us, 0, 60000, 0, 1);
  // The second field's item is not in the template.
  m_vInt.Resize(2);
  SetCtrlDesc(m_vInt.Desc(0), 1104, &r.i, 0, 999, 1110, 5);
  SetCtrlDesc(m_vInt.Desc(1), 1199, &r.nMissing, 0, 999, 0, 1);
  m_vUInt.Resize(1);
  SetCtrlDesc(m_vUInt.Desc(0), 1105, &r.ui, 0u, 4294967295u, 0, 1u);
  m_vFloat.Resize(1);
  SetCtrlDesc(m_vFloat.Desc(0), 1106, &r.f, -10.0f, 10.0f, 0, 0.5f);
  m_vDouble.Resize(1);
  SetCtrlDesc(m_vDouble.Desc(0), 1107, &r.d, 0.0, 100.0, 1111, 0.1);
  m_vCombo.Resize(1);
  SetCtrlDesc(m_vCombo.Desc(0), 1120, &r.nCombo, kLabels, 1);
  m_vTable.Resize(1);
  // Names and values run in parallel: choosing "twenty" stands for 20, not for its index 1.
  SetCtrlDesc(m_vTable.Desc(0), 1121, &r.cTable, nullptr, &m_vTableNames, 0, &m_vTableValues);
  m_vCheck.Resize(2);
  // A one-byte field between two guard bytes, so a write of the wrong width shows; the next check
  // box is bound to an int.
  SetCtrlDesc(m_vCheck.Desc(0), 1130, &r.byFlag);
  SetCtrlDesc(m_vCheck.Desc(1), 1131, &r.nFlag);
  m_vRadio.Resize(3);
  // Three buttons share one field, each with its own value: item 1142 stands for 2.
  for (int i = 0; i < 3; ++i) SetCtrlDesc(m_vRadio.Desc(i), static_cast<WORD>(1140 + i), &r.nRadio, i);
  m_vTrack.Resize(1);
  SetCtrlDesc(m_vTrack.Desc(0), 1150, &r.nTrack, 0, 100000, 1000, 100, 1151);
  m_vStatic.Resize(1);
  SetCtrlDesc(m_vStatic.Desc(0), 1160);
  m_vCanvas.Resize(1);
  SetCtrlDesc(m_vCanvas.Desc(0), 1161, 32, 24, 100, 140);
  m_vButton.Resize(1);
  SetCtrlDesc(m_vButton.Desc(0), 1170);
}

LRESULT TestDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  SetWindowTextA(m_hWnd, "Test dialog");
  CreateCtrls(this, m_vChar);
  CreateCtrls(this, m_vUChar);
  CreateCtrls(this, m_vShort);
  CreateCtrls(this, m_vUShort);
  CreateCtrls(this, m_vInt);
  CreateCtrls(this, m_vUInt);
  CreateCtrls(this, m_vFloat);
  CreateCtrls(this, m_vDouble);
  CreateCtrls(this, m_vCombo);
  CreateCtrls(this, m_vTable);
  CreateCtrls(this, m_vCheck);
  CreateCtrls(this, m_vRadio);
  CreateCtrls(this, m_vTrack);
  CreateCtrls(this, m_vStatic);
  CreateCtrls(this, m_vCanvas);
  CreateCtrls(this, m_vButton);
  // Comes before Ready sets m_bInit, so commands caused by filling the controls are not recorded
  // as changes.
  DataToCtrls();
  Ready();
  return 0;
}

void TestDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  if (m_bInit) {
    if (WORD wId = GetChangedCtrlId(wParam)) {
      vChanged.push_back(wId);
    } else {
      vZeroChange.push_back(LOWORD(wParam));
    }
  }
  switch (LOWORD(wParam)) {
    case 1000:
      // Must come before Close, while the controls still hold their texts.
      CtrlsToData();
      Close(1);
      break;
    case 1001:
      Close(0);
      break;
  }
}

}  // namespace qvtest
