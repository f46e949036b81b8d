// The parameter dialogs of the wait and the movement commands: "ウエイト"
// (kind 1, template 207), "直線移動" (2, 208), "地上折り返し移動" (3, 259),
// "円移動" (4, 260), "突撃移動" (5, 261), "誘導移動" (6, 214),
// "画面外回避移動" (7, 262) and "移動の無効化" (8, 273, the avoid class).
//
// Kinds 2, 3, 5, 6 and 7 share three blocks bound to the movement part:
// time, speed and distance (setting type 1126, time 1113/1115, speed
// 1118/1120, distance 1122/11240 with its unit 1131, the ratio texts 1440
// and 1441), inertia (1143, 1139, 1141) and animation (1264, 1263), with
// their enable rules and the ratio check on OK. A new movement command
// gets a fresh movement part, time 1 and maximum speed 200.
#pragma once

#include <windows.h>

#include "editor/flow_editors/cmd_ctrl_dlg_win.h"

// The animation kind "その他", which enables the animation list.
const int kMoveAnimeOther = 2;

class cCmdParamDlg_Wait : public cCmdCtrlDlg {
 public:
  cCmdParamDlg_Wait(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                    const cCtrl* pAnchor, int nAnchorMode);
};

// The shared blocks; a derived constructor calls AddBlocks after its own
// defaults and adds its direction group.
class cCmdParamDlg_MoveBase : public cCmdCtrlDlg {
 public:
  cCmdParamDlg_MoveBase(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                        cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode);

  // Direction rules, then time/speed/distance, inertia and animation.
  void UpdateEnable() override;
  // Type 2 refuses a ratio between -0.1 and 0.1, type 1 asks outside
  // -600..600.
  int CheckOk() override;

 protected:
  // A new command's fresh movement part, time 1 and maximum speed 200.
  void WriteNewMoveDefaults();
  // 1117 "並列実行" and the three blocks.
  void AddBlocks();
  // The target of the charge and homing movements (1483) with the aimed
  // point's offsets from it.
  void AddAimedTarget();
  // 1146 and 1148 (no horizontal, no vertical movement) and 1399 (keep
  // the facing) of the charge, homing and circle movements.
  void AddNoMoveKeepFacing();
  virtual void UpdateDirection() {}

 private:
  bool m_bBlocks = false;
};

class cCmdParamDlg_MoveLine : public cCmdParamDlg_MoveBase {
 public:
  cCmdParamDlg_MoveLine(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                        cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode);

 protected:
  // By direction or by target coordinates.
  void UpdateDirection() override;
};

class cCmdParamDlg_MoveTurn : public cCmdParamDlg_MoveBase {
 public:
  cCmdParamDlg_MoveTurn(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                        cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode);
};

class cCmdParamDlg_MoveCharge : public cCmdParamDlg_MoveBase {
 public:
  cCmdParamDlg_MoveCharge(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                          cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode);
};

class cCmdParamDlg_MoveHoming : public cCmdParamDlg_MoveBase {
 public:
  cCmdParamDlg_MoveHoming(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                          cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode);
};

// Template 262 (kind 7) with the blocks, direction 1128 and 1399; template
// 273 (kind 8) edits only parallel, time and its clone increment.
class cCmdParamDlg_MoveAvoid : public cCmdParamDlg_MoveBase {
 public:
  cCmdParamDlg_MoveAvoid(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                         cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode);
};

// Blocks of its own and no check on OK.
class cCmdParamDlg_MoveCircle : public cCmdParamDlg_MoveBase {
 public:
  cCmdParamDlg_MoveCircle(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                          cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode);
  void UpdateEnable() override;
};
