/*
 * Reads and sets window texts with the ANSI messages, sizing each buffer by the window's answer.
 */
#include "framework/windows/dlg_text_win.h"

#include "base/mb_text.h"

std::string GetWndString(HWND hWnd) {
  if (hWnd == nullptr) return std::string();
  const LRESULT nLen = SendMessageA(hWnd, WM_GETTEXTLENGTH, 0, 0);
  if (nLen <= 0) return std::string();
  std::string str(static_cast<size_t>(nLen) + 1, '\0');
  const LRESULT nGot = SendMessageA(hWnd, WM_GETTEXT, str.size(), reinterpret_cast<LPARAM>(&str[0]));
  // The announced length may exceed the text, so the count actually copied decides.
  str.resize(nGot > 0 ? static_cast<size_t>(nGot) : 0);
  return str;
}

void GetDlgItemString(HWND hDlg, int nId, std::string& out, int nLimit) {
  out = GetWndString(hDlg != nullptr ? GetDlgItem(hDlg, nId) : nullptr);
  // A limit of 1 leaves room for the zero alone and gives an empty text.
  if (nLimit > 0) out.resize(MbPrefixBytes(out, static_cast<size_t>(nLimit - 1)));
}

void SetDlgItemString(HWND hDlg, int nId, const std::string& str) {
  if (hDlg != nullptr) SetDlgItemTextA(hDlg, nId, str.c_str());
}
