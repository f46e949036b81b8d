// The base of the condition kinds' dialogs, and the launchers that run one
// for the condition kind chooser.
//
// A kind dialog edits one condition of a condition list, reached through
// the chooser's edit context (copied). Its contract:
//   - the constructor binds the controls to the condition's fields and,
//     for a new condition (IsNew()), writes the kind's defaults;
//   - OnInitDialog of a kind dialog: cCondDlg::OnInitDialog first (it
//     hides the focus holder 1075), then its controls (CreateCtrls),
//     DataToCtrls, OnCtrlChanged, and m_bInit = 1;
//   - OK (1000): every control writes its value into the condition,
//     result 1; Cancel (1001) and the close box write nothing, result 0;
//   - after every control change reported once initialised, OnCtrlChanged.
//
// A kind's dialog is made known to the chooser by registering its launcher
// under its template (RegisterCondDlg(196, &OpenCondDlg<cCondDlg_CommonVar>));
// the editor's own are listed in AddEditorCondDlgs (cond_dlgs_win.cpp).
#pragma once

#include <windows.h>

#include "editor/flow_editors/cond_edit_ctx.h"
#include "editor/flow_editors/dlg_registry.h"
#include "editor/flow_editors/kind_dlg_launch_win.h"
#include "framework/windows/dlg_win.h"

class cCondDlg : public cDlg {
 public:
  // nAnchorMode 0 puts the dialog's corner on the anchor's, any other
  // centres it on the anchor; without an anchor the system places it.
  cCondDlg(WORD wTemplateId, cWnd* pParent, int nKind, const CondEditCtx* pCtx, cWndList* pWndList,
           const cCtrl* pAnchor, int nAnchorMode);
  ~cCondDlg() override;

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
  // The dependent enables, ranges and lists; the base has none.
  virtual void OnCtrlChanged() {}

  // The condition edited (a dialog-owned blank one when the context has
  // none) and whether the list inserted it just now.
  cCond& Cond() { return *m_Ctx.m_pCond; }
  int IsNew() const { return m_Ctx.m_bNew; }

  CondEditCtx m_Ctx;

 protected:
  // OK and Cancel: 1 when the command was one of them.
  int OnOkCancel(WPARAM wParam);

 private:
  cCond m_NoCond;
};

// What a launcher is given to run one kind dialog for the chooser.
using CondLaunch = KindLaunch<cCondDlg, CondEditCtx>;

// Runs one kind dialog: 1 after OK, 0 otherwise.
using CondLauncher = int (*)(const CondLaunch& launch);

// The launcher of dialog class T (RunKindDlg).
template <class T>
int OpenCondDlg(const CondLaunch& launch) {
  return RunKindDlg<T>(launch);
}

// Registers the launcher of a template (null removes it): the launcher it
// replaces, or null.
CondLauncher RegisterCondDlg(WORD wDlgId, CondLauncher pfnLaunch);
CondLauncher FindCondDlg(WORD wDlgId);
// Runs the launcher registered for the launch's template: its result; 0
// when none is registered or no data sheet is open (the kinds' dialogs
// read the open sheet).
int LaunchCondDlg(const CondLaunch& launch);

// Lists the editor's own kind dialogs (cond_dlgs_win.cpp).
void AddEditorCondDlgs(cDlgRegistry<CondLauncher>& reg);
