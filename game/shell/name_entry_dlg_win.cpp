/*
 * Runs a dialog that edits one ranking name in place. The constructor fixes the target string and
 * describes the edit control, OnInitDialog attaches that control and fills it, and OK copies the
 * text back, cuts it and closes with IDOK. Cancel and WM_CLOSE close with 0 and skip that copy.
 * Without a target string no edit control is attached.
 */
#include "framework/program/system_ini.h"
#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/dlg_text_win.h"
#include "game/shell/game_dialogs_win.h"
#include "game/shell/game_init.h"
#include "game/shell/name_entry.h"

namespace {

const WORD kNameEditId = 1003;
const WORD kNameLabelId = 1007;
const WORD kOkId = 1000;
const WORD kNameCancelId = 1001;
const POINT kNameCornerOffset = {240, 220};
const POINT kNamePointerOffset = {80, 65};

// In a window the dialog follows the main window; in full screen the
// screen's corner is the picture's.
POINT NameEntryCorner(const cWnd* pParent) {
  // A null window leaves the offset as plain screen coordinates. With a main window at (100, 50)
  // the corner is (340, 270) and the pointer goes to (420, 335).
  return OffsetFromWindow(g_bWindowMode ? pParent : nullptr, kNameCornerOffset);
}

}  // namespace

POINT OffsetFromWindow(const cWnd* pWnd, POINT offset) {
  RECT rc;
  if (pWnd != nullptr && pWnd->m_hWnd != nullptr && GetWindowRect(pWnd->m_hWnd, &rc)) {
    offset.x += rc.left;
    offset.y += rc.top;
  }
  return offset;
}

cNameEntryDlg::cNameEntryDlg(WORD wTemplateId, cWnd* pParent, int nKind, cWndList* pWndList)
    : cDlg(wTemplateId, pParent, nKind, pWndList, NameEntryCorner(pParent).x, NameEntryCorner(pParent).y),
      m_pName(NameEntryTarget()) {
  const POINT pt = NameEntryCorner(pParent);
  SetCursorPos(pt.x + kNamePointerOffset.x, pt.y + kNamePointerOffset.y);
  // One line of bytes: a double-byte character that would not fit whole
  // is refused as it is typed.
  if (m_pName != nullptr)
    SetCtrlDesc(m_EditDesc, kNameEditId, m_pName, kRankNameBytes + 1, kRankNameBytes, 1, 0);
}

LRESULT cNameEntryDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  if (m_pName != nullptr) {
    m_Edit.Attach(this, m_EditDesc);
    AddCtrl(&m_Edit);
  }
  DataToCtrls();
  if (m_Edit.m_hWnd != nullptr) {
    SetFocus(m_Edit.m_hWnd);
    // Selects the whole name, so that the first key typed replaces it.
    SendMessageA(m_Edit.m_hWnd, EM_SETSEL, 0, -1);
  }
  if (g_SystemIni.English) SetDlgItemString(m_hWnd, kNameLabelId, "     Name");
  m_bInit = 1;
  return 0;
}

void cNameEntryDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (CommandFilter(wParam)) cDlg::OnCommand(wParam, lParam);
  switch (LOWORD(wParam)) {
    case kOkId:
      CtrlsToData();
      // The cut works on the stored string, so it has to come after CtrlsToData.
      if (m_pName != nullptr) LimitRankName(*m_pName);
      Close(IDOK);
      break;
    case kNameCancelId:
      Close(0);
      break;
  }
}

LRESULT cNameEntryDlg::OnMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const LRESULT r = cDlg::OnMessage(hWnd, uMsg, wParam, lParam);
  if (uMsg == WM_CLOSE) Close(0);
  return r;
}
