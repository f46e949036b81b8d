// The condition list control of the data editors' pages (block data page,
// item page 1, character page 1) and of the flow-operation dialog: list
// box 1044 with one line per condition (FormatCondText) and a separator
// line after the last, at most 99 conditions, several lines selectable;
// "挿入" 1041, "編集" 1042, "削除" 1043; the keys of accelerator table 108
// (Ctrl+X, Ctrl+C, Ctrl+V, Del on the list, Ctrl+I 40033 inserts) and the
// pop-up menu 115 ("新規挿入" 40042 inserts). Conditions are inserted and
// changed through the condition kind chooser; a cancelled insert leaves
// the list as it was.
//
// The owner (a page or a dialog) drives it:
//
//   m_Conds.Bind(&m_Copy.m_vCond, kCondForAppear, bNoDistPaste, 1);  // constructor
//   m_Conds.Create(this);                    // OnInitDialog, before DataToCtrls
//   m_Conds.OnCommand(wParam);               // OnCommand, after cDlg::OnCommand
//   RefreshLists();                          // last in OnCommand, as for every list
//   m_Conds.OnMessage(uMsg, wParam, lParam); // WndProc, after OnMessage
//
// CtrlsToData of the owner writes the list's working copy back into the
// bound array. OnMessage rebuilds the lines when a page becomes active,
// opens the pop-up menu on a right click over a line (it takes the owner's
// right clicks) and, for a list that shares the editor's condition
// clipboard, hands the clipboard back to m_vCondClip on WM_DESTROY (Create
// took it from there).
#pragma once

#include <windows.h>

#include <vector>

#include "data_model/cond.h"
#include "editor/flow_editors/cond_edit_ctx.h"
#include "editor/flow_editors/cond_kind_dlg_win.h"
#include "framework/windows/ctrl_set_win.h"

enum : WORD {
  kIdCondInsert = 1041,
  kIdCondEdit = 1042,
  kIdCondDelete = 1043,
  kIdCondList = 1044,
};

// Runs the condition kind chooser (template wDlgId) on the list's current
// condition, given by the context, next to the list; nListMode 1 hides, 2
// disables the window list meanwhile. The chooser is kept in *ppSlot while
// it runs. 1 after OK, with the lines rebuilt; 0 when the list has no
// current condition or nothing was confirmed.
int EditCond(cCtrlList<cCond>& list, cCondKindDlg** ppSlot, WORD wDlgId, const CondEditCtx& ctx,
             cWndList* pWndList, int nListMode);

class cCondListCtrl {
 public:
  // Before the owner's window exists: the conditions the list edits (its
  // working copy is its own), where they belong (kCondForAppear ...),
  // whether a distance condition is refused on paste (the block and item
  // pages) and whether the clipboard is the editor's m_vCondClip.
  void Bind(std::vector<cCond>* pConds, int nDistMode, int bRefuseDistPaste, int bShareClip);
  // In the owner's OnInitDialog: the list's window, command sets and
  // clipboard; line 0 becomes current.
  void Create(cDlg* pOwner);

  // A command of the owner: 1 when it was the list's (its buttons, its
  // notifications, its keys and menu).
  int OnCommand(WPARAM wParam);
  // Every message of the owner, after the owner's OnMessage.
  void OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);

  // A new condition at the current line (the top without one), edited in
  // the chooser: 1 after OK, 0 when refused or cancelled (it is gone again).
  int Insert();
  // The current condition in its kind's dialog: 1 after OK.
  int Edit();
  // The lines from the working copy.
  void Rebuild();

  cCtrlList<cCond>& List() { return m_vList.At(0); }
  std::vector<cCond>& Work() { return m_vWork; }

 private:
  // The pop-up menu at the cursor when the owner's right click hit a line.
  void PopupOnRightClick();
  bool ClipHasDistance();

  cDlg* m_pOwner = nullptr;
  int m_nDistMode = kCondForAppear;
  int m_bRefuseDistPaste = 0;
  int m_bShareClip = 0;
  std::vector<cCond> m_vWork;
  cCtrlSet<cCtrlList<cCond>> m_vList;
  cCondKindDlg* m_pKindDlg = nullptr;  // the chooser while it runs
};
