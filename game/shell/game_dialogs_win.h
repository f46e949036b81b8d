// The game's own dialogs: the file dialog of the stage and replay requests,
// the ranking name entry, and the drawing-mode question of start-up. Their
// templates are in resources/game_dialogs.rc.
#pragma once

#include <windows.h>

#include <string>

#include "framework/windows/ctrl_text_edit_win.h"
#include "framework/windows/ctrl_win.h"
#include "framework/windows/dlg_win.h"

enum : WORD {
  kNameEntryDlgId = 102,
  kDrawModeDlgId = 103,
  kGameFileDlgId = 104,
};

// The screen point at offset from the window's top-left corner; from the
// screen's corner without a window.
POINT OffsetFromWindow(const cWnd* pWnd, POINT offset);

// Runs the system's open or save dialog from its initialisation and closes
// at once, never showing itself: 1 when a file was chosen, else 0. The
// caller's string is the proposed name of a replay save and takes the
// chosen path; a cancelled open empties it, a cancelled save leaves it.
class cGameFileDlg : public cDlg {
 public:
  // nFileKind: an eGameFileKind.
  cGameFileDlg(WORD wTemplateId, cWnd* pParent, int nKind, cWndList* pWndList, std::string* pPath,
               int nFileKind);
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

  std::string* m_pPath;
  int m_nFileKind;
};

// The ranking name: at the main window's corner + (240, 220) (the screen's
// in full screen), the pointer over its field, the name (NameEntryTarget)
// filled in and selected. OK stores what was typed, whole characters of at
// most kRankNameBytes bytes, and closes with IDOK; a close gives 0.
class cNameEntryDlg : public cDlg {
 public:
  cNameEntryDlg(WORD wTemplateId, cWnd* pParent, int nKind, cWndList* pWndList);
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

  std::string* m_pName;  // null: nothing to edit
  cCtrlTextEdit m_Edit;
  cCtrlTextEdit::Desc m_EditDesc;
};

// Direct3D or DirectDraw, and whether to ask again, bound to g_BootData:
// Start saves "user_data\\Boot.dat" and closes with 1, Cancel with 0.
class DrawModeDlg : public cDlg {
 public:
  DrawModeDlg(WORD wTemplateId, cWnd* pParent, int nKind, cWndList* pWndList);
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
  void OnCommand(WPARAM wParam, LPARAM lParam) override;

  cCtrlRadio m_Radio[2];
  cCtrlRadio::Desc m_RadioDesc[2];
  cCtrlCheckVal m_NoAsk;
  cCtrlCheckVal::Desc m_NoAskDesc;
  cCtrlStatic m_Note;
  cCtrlStatic::Desc m_NoteDesc;
};
