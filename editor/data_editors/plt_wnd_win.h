// A palette window (template 103): one of the six grids of 32 x 32
// pictures of the common or stage block, character or item palette, 8
// cells a row, beside the stage editor window. A left click selects the
// entry under the cursor and makes it the stage pen's brush; a right click
// opens the entry's data editor (right-click mode 0). The status bar names
// the selected entry; the tool bar sets the pen tool and the right-click
// mode, which in mode 1 shows the pop-up menu of entry edits; the menu bar
// changes the entry count and moves entries. The stage editor's commands and Space, F5 and F7 go
// on to the stage editor window; the close box does nothing; when the
// window is destroyed its placement is stored and "e_data\\EditConfig.dat"
// saved.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "editor/data_editors/plt_ops.h"
#include "editor/shell/graphic_source.h"
#include "editor/shell/side_wnd_win.h"

class cBlockDataSheet;
class cCharaDataSheet;
class cItemDataSheet;

class cPltWnd : public cSideWnd {
 public:
  // nWnd: the placement record 1..6, which names palette and kind.
  cPltWnd(int nWnd, cWnd* pParent);
  ~cPltWnd() override;

  void OnIdle() override {}
  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
  void Relayout() override;
  // This window's tool bar shows the tool or the click mode pressed.
  void SyncPenButtons(int nTool) override;
  void SyncClickButtons(int nMode) override;
  // Drawn again when an entry's picture, the selection, the clipboard's
  // mark or the rows shown changed since the last drawing; a hidden window
  // draws when it is shown.
  void RedrawIfChanged() override;
  void RefreshDataSheet() override;

  // The entry the kind's data editor opens on (nothing for entry -1 or one
  // past the palette), with the brush and the selection on it.
  void OpenDataEditor(int n);
  // The entry under the cursor selected and made the brush.
  void SelectAtCursor();
  // The entry number under the cursor.
  int CellAtCursor();
  int Count() const;
  std::string EntryName(int n) const;

  int m_nWnd;
  int m_bStage;
  int m_nKind;
  int m_nTopRow = 0;
  // The data editors this window opened; the window list clears them.
  cBlockDataSheet* m_pBlockSheet = nullptr;
  cCharaDataSheet* m_pCharaSheet = nullptr;
  cItemDataSheet* m_pItemSheet = nullptr;

 private:
  // The entry under a click's point, -1 outside the cells.
  int CellAtClick(LPARAM lParam) const;
  void SelectEntry(int n);
  void CreateToolBar();
  // "データ数の変更" and "データの移動".
  void OnEntryCount();
  void OnDataMove();
  // The pop-up menu's commands on the selected entry.
  void OnPopupCommand(WORD wId);
  template <class T>
  void RunPopupCommand(WORD wId, const PltView<T>& view, const PltView<T>& twin);
  // The pop-up menu at a right click's point, on the entry there.
  void ShowPopup(LPARAM lParam);
  // After an edit of the palette: the brush (unless appended), the stage
  // editor repainted, the window laid out again.
  void AfterEdit(int bLoadBrush);
  void FitHeight();
  // The view loses whole rows until the window's bottom is within the
  // desktop's work area (one row stays).
  void CutToWorkArea();
  // Places the window at its place beside the stage editor again, kept on
  // the work area with its own width.
  void KeepBesideParent();
  void OnSize();
  void ScrollTo(int nRow);
  void StorePlacement();
  // The twin window (the other palette of the kind), or null.
  cSideWnd* Twin() const;
  // What the window shows, drawn into *pDC when given: a key that changes
  // with every picture, frame and row that does.
  uint64_t Shown(cMemDC* pDC) const;
  GraphicPlan EntryPlan(int n, int x, int y) const;
  int m_nContentH = 32;
  // The key of the last drawing.
  uint64_t m_nShownKey = 0;
  HMENU m_hPopupMenu = nullptr;
};

// The title of a palette window's placement record 1..6.
const char* PltWndTitle(int nWnd);
// Puts the makers of the six palette windows in place for the stage
// editor window.
void InstallPltWnds();
