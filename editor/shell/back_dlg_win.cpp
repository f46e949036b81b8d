/*
 * Binds, creates and runs the picture path field and the colour swatch that a derived dialog adds
 * to its own controls. BindPathAndSwatch has to come before CreatePathAndSwatch, because the
 * controls are created from the descriptors it fills.
 */
#include "editor/shell/back_dlg_win.h"

#include "editor/shell/palette_swatch_win.h"
#include "framework/windows/file_dialog_win.h"

namespace {

const int kSwatchSize = 32;
const int kPathChars = 260;

}  // namespace

LRESULT cBackDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
  if (uMsg == WM_CLOSE) {
    // Close comes after OnMessage has seen the message, and the return skips the repaint below, so
    // nothing is painted after Close.
    Close(0);
    return 1;
  }
  if (r != 0 && m_bInit) OnPaint();
  return r;
}

void cBackDlg::BindPathAndSwatch(WORD wPath, std::string* pPath, WORD wSwatch) {
  m_wPath = wPath;
  m_vText.Resize(1);
  SetCtrlDesc(m_vText.Desc(0), wPath, pPath, kPathChars + 1, kPathChars, 1, 0);
  m_vSwatch.Resize(1);
  SetCtrlDesc(m_vSwatch.Desc(0), wSwatch, kSwatchSize, kSwatchSize, -1, -1);
}

void cBackDlg::CreatePathAndSwatch() {
  CreateCtrls(this, m_vText);
  CreateCtrls(this, m_vSwatch);
}

void cBackDlg::ShowSwatch(int64_t nColor) {
  ShowPaletteSwatch(m_vSwatch, nColor);
}

void cBackDlg::ChoosePicture(const char* pszFolder, const char* pszTitle) {
  std::string strPath;
  if (!OpenProjectFileDlg(m_hWnd, strPath, pszFolder, pszTitle, "BitmapFile ( *.bmp )\0*.bmp\0", "bmp")) return;
  // A cancelled choice has already returned, so the field then keeps its text.
  if (cCtrlTextEdit* pPath = FindCtrl(m_vText, m_wPath)) pPath->SetText(strPath.c_str());
}
