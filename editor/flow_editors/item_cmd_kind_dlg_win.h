// The item command kind chooser "コマンド" (template 216): the 24 kinds of
// the item command set on the first buttons of the character chooser's
// layout, two columns of fifteen and nine; the others stay hidden. It
// behaves as the character chooser: a kind's button makes the command an
// item command of that kind and runs the kind's dialog ("フローの変更" its
// own on template 217, the others the character kind's k + 15), closing
// with its result; an existing command goes straight to its kind's dialog.
//
// The dialogs run only while an item data sheet is open; without one the
// chooser gives 0.
#pragma once

#include <windows.h>

#include "editor/flow_editors/cmd_kind_dlg_win.h"

class cItemCmdKindDlg : public cCmdKindDlg {
 public:
  cItemCmdKindDlg(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                  const cCtrl* pAnchor, int nAnchorMode)
      : cCmdKindDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode, kCmdSetItem) {}

 protected:
  int Launch(const CmdLaunch& launch) override;
};

// The launcher of every item kind: 0 without an item data sheet, else the
// dialog registered for the launch's template (0 for none).
int OpenItemCmdParamDlg(const CmdLaunch& launch);
