#include "framework/windows/ctrl_text_edit_win.h"

#include "framework/windows/dlg_text_win.h"
#include "framework/windows/dlg_win.h"

void cCtrlTextEdit::Attach(cDlg* pOwner, const Desc& desc) {
  m_nEditType = 2;
  cCtrl::Attach(pOwner, desc.wId);
  m_pStr = desc.pStr;
  m_nReadLimit = desc.nReadLimit != 0 ? desc.nReadLimit : 4096;
  m_nMaxPerLine = desc.nMaxPerLine != 0 ? desc.nMaxPerLine : 1024;
  m_nMaxLines = desc.nMaxLines != 0 ? desc.nMaxLines : 32;
  m_bMbMode = desc.bMbMode;
  SetAsProgram(m_pStr != nullptr ? *m_pStr : std::string());
}

// The change the text causes runs as the program's, whether the item
// reports it (single-line edits do) or not (multi-line ones).
void cCtrlTextEdit::SetAsProgram(const std::string& str) {
  m_strLast = str;
  m_bBeingSet = 1;
  SetDlgItemString(m_hOwnerWnd, m_wId, str);
  OnChange();
  m_bBeingSet = 0;
}

void cCtrlTextEdit::DataToCtrl() {
  if (m_pStr != nullptr) SetAsProgram(*m_pStr);
}

void cCtrlTextEdit::CtrlToData() {
  // A field the template lacks writes nothing.
  if (OwnerUpdating() || m_pStr == nullptr || m_hWnd == nullptr) return;
  GetText(*m_pStr);
}

void cCtrlTextEdit::SetText(const char* pText) {
  SetAsProgram(pText != nullptr ? pText : "");
}

void cCtrlTextEdit::GetText(std::string& out) const {
  GetDlgItemString(m_hOwnerWnd, m_wId, out, ByteLimit());
}

void cCtrlTextEdit::OnChange() {
  // Writing the text back raises EN_UPDATE again, which ends here.
  if (m_bBusy || m_hWnd == nullptr) return;
  m_bBusy = 1;
  cTextState state;
  const std::string strShown = GetWndString(m_hWnd);
  GetText(state.strText);
  DWORD dwStart = 0, dwEnd = 0;
  SendMessageA(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
  state.nStart = m_nSelStart = static_cast<int>(dwStart);
  state.nEnd = m_nSelEnd = static_cast<int>(dwEnd);
  cTextLimits limits;
  limits.nMaxPerLine = m_nMaxPerLine;
  limits.nMaxLines = m_nMaxLines;
  limits.bMbMode = m_bMbMode;
  const bool bBackspace = (GetKeyState(VK_BACK) & 0x8000) != 0;
  ApplyTextLimits(state, m_strLast, limits, bBackspace, m_bBeingSet != 0);
  // Writing back an unchanged text would only move the view.
  const bool bChanged = state.strText != strShown;
  if (bChanged) SetDlgItemString(m_hOwnerWnd, m_wId, state.strText);
  if (!m_bBeingSet && (bChanged || state.nStart != m_nSelStart || state.nEnd != m_nSelEnd))
    SendMessageA(m_hWnd, EM_SETSEL, static_cast<WPARAM>(state.nStart), state.nEnd);
  m_strLast = state.strText;
  m_bBusy = 0;
}
