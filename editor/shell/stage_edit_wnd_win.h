// The stage editor window: the modeless dialog the user works in, owned by
// the frame window, with the map view and its scroll bars. It keeps its
// placement in the editor configuration, hides itself and the other editor
// windows when minimised, and ends the editor when closed.
#pragma once

#include <windows.h>

#include "framework/dlg_win.h"

class cSheetSizeSheet;

class cStageEditWnd : public cDlg {
 public:
  // Placed where it was last closed, else at (50, 50) with a 640 x 480 view.
  explicit cStageEditWnd(cWnd* pParent);
  // Its owned windows go first, then its own window.
  ~cStageEditWnd() override;

  // "クォルヴェイン", and the stage path after two blanks when there is one.
  void UpdateTitle();
  // Shows this window (and, once they exist, the palette windows of the
  // current palette kind).
  void ShowEditorWnds();
  void HideEditorWnds();

  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

  // The calibration sheet while it exists (the window list deletes it).
  cSheetSizeSheet* m_pSheetSizeSheet = nullptr;
  // The user minimised the window; cleared when the editor is restored.
  bool m_bMinimized = false;

 private:
  void OnDestroy();
};

// The current stage editor window, null while none exists.
extern cStageEditWnd* g_pStageEditWnd;
