// The world map editor window: the modeless dialog in which the user paints
// g_WorldMap, opened by the stage editor window's "ワールドマップ" while the
// other editor windows are hidden and disabled. It has its menu, tool bar,
// status bar, the map view with both scroll bars, and beside it the palette
// window of the edit state's kind. The map work itself (pen, right-drag,
// popup commands, undo, saving) is cWorldMapEdit's; this window hands it the
// mouse and commands and gives it the popup menu and the dialogs.
#pragma once

#include <windows.h>

#include "editor/shell/chip_undo.h"
#include "editor/shell/world_map_edit.h"
#include "framework/windows/dlg_win.h"

class cWorldBackDlg;

class cWorldMapEditWnd : public cDlg, public cChipPltKindView, public cWorldMapEditHost {
 public:
  // Placed where it was last closed, else at the stage editor window's
  // place with a 640 x 480 view; pParent owns it.
  explicit cWorldMapEditWnd(cWnd* pParent);
  // The owned windows and dialogs go first, then its own window.
  ~cWorldMapEditWnd() override;

  // --- cDlg ---
  // A completed right click with the event palette opens the event popup;
  // a right-drag with the pointer beyond the view goes on and scrolls.
  void OnIdle() override;
  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  // Draws the map into the view and the cursor cell into the status bar;
  // also outside WM_PAINT.
  void OnPaint() override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

  // --- cChipPltKindView ---
  void ShowPltKind(int nKind) override;

  // --- cWorldMapEditHost ---
  int RunEventDlg(cEdWorldEvent& event, int bNew) override;
  int TrackEventPopup(const cEventPopupItems& items) override;
  void UpdateUndoState() override;
  void RepaintPalette() override;
  void SetListClipboard(const cEdWorldEvent& event) override;

  void PushUndo() { m_Edit.PushUndo(); }
  // This window and its palette window shown or hidden, enabled or not.
  void ShowAll(int bShow);
  void EnableAll(int bEnable);
  void UpdatePaletteButtons();
  void UpdatePaletteMenu();
  void UpdateUndoButtons();
  void UpdateUndoMenu();
  // The palette window of a kind; the other one goes.
  void OpenChipPalette();
  void OpenEventPalette();
  // "ワールドマップの設定": the settings dialog with this window and its
  // palette hidden; after OK the map is validated, its scroll ranges and
  // palette follow and the history is dropped.
  void RunSettings();

  // The one window that exists, null while none does.
  static cWorldMapEditWnd* s_pThis;

  cDlg* m_pChipPlt = nullptr;
  cDlg* m_pEventPlt = nullptr;
  cWorldBackDlg* m_pBackDlg = nullptr;  // while the settings dialog runs
  cDlg* m_pEventDlg = nullptr;          // while an event dialog runs
  int m_nScrollX = 0, m_nScrollY = 0;   // the map cell at the view's top-left
  HMENU m_hPopupMenu = nullptr;         // menu 163
  // Minimised by the user; the frame's activation restores and clears it.
  int m_bMinimized = 0;
  // A right press on the map, and its release with the left button up: the
  // click the idle step answers with the event popup. Taken from the
  // messages themselves: the buttons' state read on a later message has
  // lost the release already.
  int m_bRightPressed = 0;
  int m_bRightClicked = 0;
  // The map work; it holds the working event of the event dialog.
  cWorldMapEdit m_Edit;

 private:
  void CreateBars();
  void OnSize();
  void ReadScrollPos();
  void OnDestroy();
  // WM_MOUSEMOVE .. WM_RBUTTONUP, after the base has read the mouse.
  void OnMouse(UINT uMsg, WPARAM wParam, LPARAM lParam);
  void UpdateMapCursor();
  void SetKind(int nKind);
  // The window procedure's own part: 1 for what it handled.
  LRESULT OwnMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT rBase);
};

// Puts the world map editor in place as the stage editor window's opener of
// "ワールドマップ".
void InstallWorldMapEditor();
