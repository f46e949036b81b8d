// The stage editor window: the modeless dialog the user works in, owned by
// the frame window, with its menu, tool bar, status bar, the map view and
// its scroll bars. It owns the palette windows and the other editors it
// opens, routes the editor's commands, takes the data editors' returns
// (iStageEditHost) and the palette-kind changes of the edit state
// (cPltKindView), keeps its placement in the editor configuration, hides
// itself and the other editor windows when minimised, and ends the editor
// when closed.
//
// The map view (mouse, wheel, keys, idle and painting) is one set of
// members whose bodies live in stage_map_view_win.cpp; the map tools they
// drive are cStageMapEdit's (editor/shell/stage_map_edit.h).
#pragma once

#include <windows.h>

#include <cstdint>

#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_host.h"
#include "framework/program/thread_win.h"
#include "framework/windows/dlg_win.h"

class cNewStageDlg;
class cPropSheet;
class cSheetSizeSheet;
class cStageOptionDlg;
class cSideWnd;

class cStageEditWnd : public cDlg, public iStageEditHost, public cPltKindView {
 public:
  // Placed where it was last closed, else at (50, 50) with a 640 x 480 view.
  explicit cStageEditWnd(cWnd* pParent);
  // Its owned windows go first, then its own window.
  ~cStageEditWnd() override;

  // "クォルヴェイン", and the stage path after two blanks when there is one.
  void UpdateTitle();

  // --- Palette windows and the group window (records 1..7 of EditConfig) ---
  // Makes them anew, each shown when a stage is open, the current kind is
  // its kind and its visible flag is set.
  void CreatePaletteWnds();
  // The window of a placement record 1..7, or null.
  cSideWnd*& SideWnd(int nWnd);
  // Only with a stage open: the other kinds' windows hidden, the kind's
  // shown by their flags.
  void ShowBlockPalettes();
  void ShowCharaPalettes();
  void ShowItemPalettes();
  // This window, and the palette windows of the current kind by their
  // flags (none without a stage).
  void ShowEditorWnds();
  void HideEditorWnds();
  // Redraws the palette windows of the current kind.
  void RefreshPalettes();
  // Redraws all six palette windows.
  void RefreshAllPalettes();
  // The idle step's share: the open data editor of each palette window
  // shows its page again, then the six windows draw what changed, in the
  // order stage blocks, common blocks, stage characters, common characters,
  // stage items, common items.
  void RefreshDataSheets();
  void RedrawChangedPalettes();

  // --- iStageEditHost ---
  // Pushes an undo snapshot of the masked layers (1 blocks, 2 characters,
  // 4 items) and updates undo and redo.
  void PushUndo(int nMask) override;
  // A data editor closed: its origin (g_nEditFrom) decides what follows.
  void ApplyBlockData() override;
  void ApplyCharaData() override;
  void ApplyItemData() override;
  void OnDatabaseChanged() override;
  void Repaint() override;
  void ForwardCommand(uint16_t wId) override;
  void OnSpaceKey() override;

  // --- Returns of the other editors ---
  void OnStageSettingsApplied();
  void OnWorldMapClosed();
  void OnSystemSheetClosed();
  void OnPrjOptionClosed();

  void ClearUndo();

  // --- cPltKindView ---
  void ShowPltKind(int nKind) override;
  void SyncPenButtons(int nKind) override;
  void SyncClickButtons(int nKind) override;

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
  // --- Map view (stage_map_view_win.cpp) ---
  // WM_MOUSEMOVE .. WM_RBUTTONDBLCLK.
  void OnMouse(UINT uMsg, WPARAM wParam, LPARAM lParam);
  // Every WM_KEYDOWN but F7, which the window procedure turns into
  // command 40133, and Space.
  void OnKeyDown(WPARAM wKey);
  void OnWheel(WPARAM wParam, LPARAM lParam);
  void OnIdle() override;
  // Draws the map into the view control; also outside WM_PAINT.
  void OnPaint() override;
  // Reads both scroll bars back into m_nScrollX and m_nScrollY.
  void ReadScrollPos();

  // Test play of the open stage (0) or of the whole game (1): false when
  // the game was not started.
  bool TestPlay(int nKind);

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

  // Owned windows: deleted with this window, except the sheets and the
  // database window, which the window list deletes once they are closed.
  // Until their parts exist they are held by their base classes.
  cNewStageDlg* m_pNewStageDlg = nullptr;
  cSideWnd* m_pCommonBlockPlt = nullptr;
  cSideWnd* m_pCommonCharaPlt = nullptr;
  cSideWnd* m_pCommonItemPlt = nullptr;
  cSideWnd* m_pStageBlockPlt = nullptr;
  cSideWnd* m_pStageCharaPlt = nullptr;
  cSideWnd* m_pStageItemPlt = nullptr;
  cSideWnd* m_pCharaGroupWnd = nullptr;
  cDlg* m_pWorldMapEditWnd = nullptr;
  cPropSheet* m_pStageSettingSheet = nullptr;
  cStageOptionDlg* m_pStageOptionDlg = nullptr;
  cPropSheet* m_pDatabaseDlg = nullptr;
  cPropSheet* m_pSystemSheet = nullptr;
  cPropSheet* m_pPrjOptionSheet = nullptr;
  cDlg* m_pBmpConvertDlg = nullptr;
  // The calibration sheet while it exists (the window list deletes it).
  cSheetSizeSheet* m_pSheetSizeSheet = nullptr;
  // The map cell at the view's top-left corner.
  int m_nScrollX = 0, m_nScrollY = 0;
  // Never started; ended with the window.
  cThread m_Thread;
  // The user minimised the window; cleared when the editor is restored.
  bool m_bMinimized = false;

 private:
  void CreateBars();
  // A strip's buttons; blank ones when the strip file is missing.
  void AddStripButtons(const cToolButton* pButtons, int nCount, const char* pPath);
  void CenterOnPlayer();
  // Palette kind from a menu item or a tool bar button.
  void SetKindCmd(int nKind);
  // Space: the next palette kind.
  void NextKindKey();
  // Asks, then empties the masked layers after an undo snapshot.
  void ClearLayers(int nMask, const char* pQuestion);
  void CloseStage();
  // The file commands; false for any other command.
  bool OnFileCommand(WORD wId);
  bool OnTestPlayCommand(WORD wId);
  // History sized for the stage, then the frame makes this window anew.
  void AfterStageChange();
  // The palette windows of one kind (0..2) shown by their flags, the
  // others hidden.
  void ShowKindWnds(int nKind);
  // After a data editor of a kind closed.
  void ApplyData(int nKind);
  // The openers of the other editors' windows.
  bool OpenerCommand(WORD wId);
  void OnSize();
  void OnDestroy();
  // The window procedure's own part: 1 for what it handled.
  LRESULT OwnMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT rBase);

  // --- Map view members (stage_map_view_win.cpp) ---
  // The map cursor from the mouse as last read.
  void UpdateMapCursor();
};

// The box of a stage palette file that could not be read (a newer one
// named as such).
void PaletteLoadErrBox(HWND hOwner, const char* pPath);

// The current stage editor window, null while none exists.
extern cStageEditWnd* g_pStageEditWnd;
