// The stage editor window: the modeless dialog the user works in, owned by
// the frame window, with its menu, tool bar, status bar, the map view and
// its scroll bars. It routes the editor's commands, keeps its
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

  // Pushes an undo snapshot of the masked layers (1 blocks, 2 characters,
  // 4 items) and updates undo and redo.
  void PushUndo(int nMask);
  void ClearUndo();
  // Redraws the palette windows of the current kind.
  void RefreshPalettes();

  // Menu and tool-bar states from the editor state: the sets that need a
  // stage, undo and redo from the counts, the palette kind, the view marks.
  void UpdateStates();
  void UpdateToolBar();
  void UpdateMenu();
  void UpdateUndoRedo();
  void UpdatePltKind(int nKind);
  void UpdateViewChecks();

  // The stage and stage palette files. Each is false when the user
  // cancelled or the file could not be read or written; then the open
  // stage, its flags and its files stay as they were.
  bool OpenStage();
  // The open once the file is chosen (a path as the dialog gives it).
  bool OpenStageFile(const char* pChosen);
  // bOverwrite: the overwrite-save commands and test play write the open
  // file in place (nothing when unchanged) and propose this version's name
  // for an older file; without it the user names a new file.
  bool SaveStage(bool bOverwrite);
  // Offers to save a modified stage and common palette: false when the user
  // cancelled or a chosen save failed.
  bool ConfirmSave();
  // Warns when the stage's file is gone (renamed or deleted in a dialog).
  void CheckStageFileExists();
  bool LoadStagePalette();
  bool SaveStagePalette();
  // "data\\CommonPalette.tosva"; a box names it when it cannot be written,
  // and the modified flag then stays.
  bool SaveCommonPalette();

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

  // The calibration sheet while it exists (the window list deletes it).
  cSheetSizeSheet* m_pSheetSizeSheet = nullptr;
  // The map cell at the view's top-left corner.
  int m_nScrollX = 0, m_nScrollY = 0;
  // The user minimised the window; cleared when the editor is restored.
  bool m_bMinimized = false;

 private:
  void CreateBars();
  // A strip's buttons; blank ones when the strip file is missing.
  void AddStripButtons(const cToolButton* pButtons, int nCount, const char* pPath);
  void CenterOnPlayer();
  // Palette kind from a menu item or a tool bar button.
  void SetKindCmd(int nKind);
  // Asks, then empties the masked layers after an undo snapshot.
  void ClearLayers(int nMask, const char* pQuestion);
  void CloseStage();
  // The file commands; false for any other command.
  bool OnFileCommand(WORD wId);
  // History sized for the stage, then the frame makes this window anew.
  void AfterStageChange();
  void OnSize();
  void ReadScrollPos();
  void OnDestroy();
};

// The current stage editor window, null while none exists.
extern cStageEditWnd* g_pStageEditWnd;
