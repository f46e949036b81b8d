#include <cstring>

#include "data_model/serial_file.h"
#include "framework/program/system_ini.h"
#include "framework/windows/file_dialog_win.h"
#include "game/shell/game_dialogs_win.h"
#include "game/shell/game_file_kind.h"

cGameFileDlg::cGameFileDlg(WORD wTemplateId, cWnd* pParent, int nKind, cWndList* pWndList, std::string* pPath,
                           int nFileKind)
    : cDlg(wTemplateId, pParent, nKind, pWndList), m_pPath(pPath), m_nFileKind(nFileKind) {}

LRESULT cGameFileDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  DataToCtrls();
  cGameFileTexts texts;
  char szFile[MAX_PATH] = {};
  int nChosen = 0;
  if (GameFileTexts(m_nFileKind, g_SystemIni.English != 0, texts)) {
    // Killed saves' temporary files would be listed as the files they
    // were meant to become.
    cSerialFile::RemoveLeftovers(texts.pInitDir);
    if (texts.bSave) {
      // A proposed name too long for the dialog is not proposed.
      if (m_pPath != nullptr && m_pPath->size() < sizeof(szFile))
        std::memcpy(szFile, m_pPath->c_str(), m_pPath->size());
      nChosen =
          SaveFileDlg(m_hWnd, szFile, texts.pInitDir, texts.pTitle, texts.szFilter, texts.szDefExt, TRUE);
    } else {
      nChosen = OpenFileDlg(m_hWnd, szFile, sizeof(szFile), texts.pInitDir, texts.pTitle, texts.szFilter,
                            texts.szDefExt, FALSE);
    }
  }
  // A cancelled save keeps the name it proposed.
  if (m_pPath != nullptr && (nChosen != 0 || !texts.bSave)) *m_pPath = nChosen != 0 ? szFile : "";
  Close(nChosen != 0 ? 1 : 0);
  return 0;
}
