// The parameter dialogs of "ブロック召喚" (template 258), "キャラ召喚" (256)
// and "アイテム召喚" (257): one entry of the common or stage palette (1379,
// 1385) placed in a shot formation relative to the user, kept in the
// command's shot part. Blocks add the summon type 1129 and the failure
// checks; characters the existence time, faction, reversal, score and
// attack timing; items the existence time.
#pragma once

#include <windows.h>

#include "editor/flow_editors/cmd_shot_dlg_win.h"

// The family; the kind decides the controls.
class cCmdSummonDlg : public cCmdShotPartDlg {
 public:
  cCmdSummonDlg(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                const cCtrl* pAnchor, int nAnchorMode);

  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  void UpdateEnable() override;

  // 1136 and 1484 by the formation, then its parameters.
  void UpdateFormParams();

 private:
  int EntryKind() const;
  void EnableTargetNo();

  int m_nCmdKind = 0;
};

class cCmdParamDlg_SummonBlock : public cCmdSummonDlg {
 public:
  using cCmdSummonDlg::cCmdSummonDlg;
};

class cCmdParamDlg_SummonChara : public cCmdSummonDlg {
 public:
  using cCmdSummonDlg::cCmdSummonDlg;
};

class cCmdParamDlg_SummonItem : public cCmdSummonDlg {
 public:
  using cCmdSummonDlg::cCmdSummonDlg;
};
