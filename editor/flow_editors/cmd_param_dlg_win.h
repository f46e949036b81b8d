// The base of every command parameter dialog, and the launchers that run
// one for a kind chooser.
//
// A parameter dialog edits one command (cEdCmd) of a command list, reached
// through the list's edit context (CmdEditCtx, copied). Its contract:
//   - the constructor sizes the command's parameters to its kind (added
//     ones 0); a derived constructor then binds its controls to the
//     command's fields, its parameters by index and its parts, and writes
//     the defaults of a new command (IsNew());
//   - OnInitDialog of a derived dialog: cCmdParamDlg::OnInitDialog first
//     (it hides the focus holder 1075 or 1006), then its controls
//     (CreateCtrls), DataToCtrls, UpdateEnable, and m_bInit = 1;
//   - OK (1000): CheckOk on the values as typed (0 keeps the dialog open,
//     nothing written), then every control writes its value into the
//     command, a part the command lacked is handed to it, result 1;
//     Cancel (1001) and the close box write nothing, result 0 (the close
//     box also stops a music preview);
//   - after every control change reported once initialised, UpdateEnable.
// A command of a movement, shot or flow-operation kind that lacks its part
// is edited on a part the dialog holds (MovePart, ShotPart, CondPart),
// which the command receives on OK only: Cancel leaves it as it was.
//
// A dialog class is made known to the choosers by registering its launcher
// under its template ids (RegisterCmdParamDlg), e.g. for a class serving
// two templates:
//   RegisterCmdParamDlg(262, &OpenCmdParamDlg<cCmdParamDlg_MoveAvoid>);
//   RegisterCmdParamDlg(273, &OpenCmdParamDlg<cCmdParamDlg_MoveAvoid>);
// The editor's own dialogs are listed in AddEditorCmdParamDlgs
// (cmd_param_dlgs_win.cpp); a derived class needs the constructor
// (template, parent, dialog kind, context, window list, anchor, anchor mode).
#pragma once

#include <windows.h>

#include <memory>

#include "data_model/cond.h"
#include "data_model/ed_cmd.h"
#include "data_model/ed_move.h"
#include "data_model/ed_shot.h"
#include "editor/flow_editors/cmd_edit_ctx.h"
#include "editor/flow_editors/dlg_registry.h"
#include "editor/flow_editors/kind_dlg_launch_win.h"
#include "framework/windows/dlg_win.h"

class cCmdParamDlg : public cDlg {
 public:
  // nAnchorMode 0 puts the dialog's corner on the anchor's, any other
  // centres it on the anchor; without an anchor the system places it.
  cCmdParamDlg(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
               const cCtrl* pAnchor, int nAnchorMode);
  ~cCmdParamDlg() override;

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
  // The dependent enables, ranges and texts; the base has none.
  virtual void UpdateEnable() {}
  // Asked on OK before anything is written: 0 refuses (the dialog tells
  // the user why and stays open).
  virtual int CheckOk() { return 1; }
  // On OK after the controls wrote the command: what follows from them.
  virtual void OnOkWritten() {}

  // The command edited (a dialog-owned blank one when the context has
  // none) and whether the list inserted it just now.
  cEdCmd& Cmd() { return *m_Ctx.m_pCmd; }
  int IsNew() const { return m_Ctx.m_bNew; }
  // The command's part to bind controls to: its own, or one the dialog
  // holds until OK hands it over.
  cEdMove& MovePart();
  cEdShot& ShotPart();
  cCondList& CondPart();

  CmdEditCtx m_Ctx;

 private:
  // Gives the command the parts it still lacks.
  void HandOverParts();

  cEdCmd m_NoCmd;
  std::shared_ptr<cEdMove> m_spMove;
  std::shared_ptr<cEdShot> m_spShot;
  std::shared_ptr<cCondList> m_spCondList;
};

// What a launcher is given to run one parameter dialog for a chooser.
using CmdLaunch = KindLaunch<cCmdParamDlg, CmdEditCtx>;

// Runs one parameter dialog: 1 after OK, 0 otherwise.
using CmdLauncher = int (*)(const CmdLaunch& launch);

// The launcher of dialog class T (RunKindDlg).
template <class T>
int OpenCmdParamDlg(const CmdLaunch& launch) {
  return RunKindDlg<T>(launch);
}

// Registers the launcher of a template (null removes it): the launcher it
// replaces, or null. The editor's own dialogs are registered before the
// first registration or look-up.
CmdLauncher RegisterCmdParamDlg(WORD wDlgId, CmdLauncher pfnLaunch);
// The launcher registered for a template, or null.
CmdLauncher FindCmdParamDlg(WORD wDlgId);
// Runs the launcher registered for the launch's template: its result, 0
// when none is registered.
int LaunchCmdParamDlg(const CmdLaunch& launch);

// Lists the editor's own parameter dialogs (cmd_param_dlgs_win.cpp).
void AddEditorCmdParamDlgs(cDlgRegistry<CmdLauncher>& reg);
