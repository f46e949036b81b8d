// The condition kind chooser "条件" (template 170): one button per
// condition kind. A condition list opens it with an edit context; choosing
// a kind gives the condition that kind and runs the kind's dialog (the
// launcher registered for its template), and the chooser closes with that
// dialog's result (1 OK, 0 otherwise). For an existing condition it runs
// the dialog of the condition's kind at once, from its initialisation, so
// the chooser itself never shows; a condition of kind 0 or of a kind
// outside 1..7 opens the chooser as a new one would. The close box gives
// 0. In appearance conditions "距離条件" is offered only while the stage
// editor shows the character palette. While it is open every handled
// message has the opener's lists refreshed.
//
//   cCondKindDlg* p = new cCondKindDlg(IDD_COND_KIND, page, kWndDialog, &ctx, &g_WndList, &list, 1);
//   const INT_PTR r = p->DoModal(0);
//   SafeDelete(p);
#pragma once

#include <windows.h>

#include <vector>

#include "editor/flow_editors/cond_dlg_win.h"
#include "editor/flow_editors/cond_edit_ctx.h"
#include "editor/flow_editors/kind_chooser_dlg_win.h"
#include "framework/windows/ctrl_set_win.h"

class cCondKindDlg : public cKindChooserDlg {
 public:
  cCondKindDlg(WORD wTemplateId, cWnd* pParent, int nKind, const CondEditCtx* pCtx, cWndList* pWndList,
               const cCtrl* pAnchor, int nAnchorMode);
  ~cCondKindDlg() override;

  // A kind button runs the kind's dialog.
  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

  CondEditCtx m_Ctx;
  std::vector<CondKindButton> m_vKind;  // index = kind
  cCondDlg* m_pOpenDlg[kCondKindSlots] = {};

 private:
  const cCtrl* m_pAnchor;
  cCond m_NoCond;
  bool m_bLaunched = false;
};
