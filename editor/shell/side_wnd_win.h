// The windows beside the stage editor window: the six palette windows and
// the group window, one per placement record 1..7 of the editor
// configuration. The stage editor window makes them through the makers the
// palette part puts in place (the editor program's start-up, before the
// first stage editor window), shows and hides them by the palette kind and
// their visible flags, redraws them and keeps their tool bars in step.
// A record without a maker gets no window.
#pragma once

#include "framework/windows/dlg_win.h"

class cSideWnd : public cDlg {
 public:
  using cDlg::cDlg;

  // The palette contents changed: records and scroll range read again.
  virtual void Relayout() {}
  // The tool bars show the pen tool (0..4) and the right-click mode (0, 1).
  virtual void SyncPenButtons(int) {}
  virtual void SyncClickButtons(int) {}
  // The editor's idle step: the window drawn again when what it shows
  // changed since it last drew (a window that cannot tell draws).
  virtual void RedrawIfChanged() { OnPaint(); }
  // The editor's idle step: the data editor this window opened, while it is
  // open, shows its current page again.
  virtual void RefreshDataSheet() {}

  // A message sent on to the stage editor window (the parent).
  void ToStageEditor(UINT uMsg, WPARAM wParam, LPARAM lParam);
  // The stage editor's accelerator commands (new, open, save, test play,
  // redo, undo, whole-game test play) sent on to it: 1 when wId is one.
  int ForwardStageCommand(WORD wId);
};

// Makes the window of placement record nWnd (1..7), not yet created, with
// the stage editor window as parent; null when there is no memory.
using SideWndMaker = cSideWnd* (*)(int nWnd, cWnd* pParent);

// Puts the maker of record nWnd in place (null: none): the one it replaces.
SideWndMaker SetSideWndMaker(int nWnd, SideWndMaker pfnMake);
SideWndMaker GetSideWndMaker(int nWnd);

// The palette kind a window of record nWnd shows (the group window goes
// with the characters): 0 blocks, 1 characters, 2 items; -1 for no record
// of such a window.
int SideWndKind(int nWnd);
