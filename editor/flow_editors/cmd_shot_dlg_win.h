// The parameter dialogs of "ショット" (template 209) and "ソード" (224), and
// the base they share with the summon dialogs (cmd_summon_dlg_win.h): all
// of them edit the command's shot part.
//
// Shot: display (graphic 1036 with the chip picker 1446 and its preview
// 1070), firing (formation 12641 and its parameters, count, clones,
// direction, angles, offsets) and performance (force, size, movement type
// 1265 and its parameters, speed, range, life, piercing, power, hit effect,
// attack timing, the item a hit yields). The parameter edits take their
// labels, ranges and defaults from the formation and movement tables; a
// parameter the choice does not use is disabled and saved as 0.
//
// Sword: the sword type 1221, whose total time is the command's time
// (1113 is never typed), with force, size, power, hit effect, attack timing
// and the item a hit yields.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "data_model/effect_kind.h"
#include "editor/flow_editors/cmd_ctrl_dlg_win.h"
#include "framework/pictures/mem_dc_win.h"

class cCmdShotPartDlg : public cCmdCtrlDlg {
 public:
  cCmdShotPartDlg(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                  const cCtrl* pAnchor, int nAnchorMode);

 protected:
  using ParamAt = const cEffectParam& (*)(int nChoice, int nParam);

  // The formation 12641 with its parameters 1041..1043 (labels 1151..1153),
  // the count 1069, direction 1128, whom 1136 and which target 1484 refer
  // to, the offsets 1040 and 1048 with their mirroring 1053 and 1055.
  void AddFiring(cEdShot& shot);
  // A new command's fresh shot part, its animation and sound entry 1.
  cEdShot& NewShotPart();
  // The same for a shot or sword: it pierces blocks, on layer 3, with hit
  // effect 1.
  cEdShot& NewHitPart();
  // What a shot and a sword share: force 1261 (unless 1148 "使用者と同じ"),
  // size 1266, power 1065, impact 1067, hit effect 1230, attack timing 1160
  // with its flows 1231, the item a hit yields, transparency 1147, Z 1256.
  void AddHitCtrls(cEdShot& s);
  void UpdateHitCtrls();
  // 1263 animation, 1131 sound, 1435 only on screen.
  void AddAnimeSound();
  // 1270 the palette of the item a hit yields ("ステージパレット" not for a
  // common palette entry) and 12640 its entry.
  void AddHitItem(cEdShot& shot);
  void AddEffectList(WORD wId, uint16_t* pVal);
  // 12640 follows 1270.
  void UpdateHitItem();
  // The three parameter edits of choice nChoice: labels, enables, ranges
  // (the shown values clamped), and its defaults when the choice differs
  // from the one remembered; nChoice is remembered.
  void UpdateParamEdits(ParamAt pfnAt, int nChoice, const WORD (&awText)[3], const WORD (&awEdit)[3],
                        int& nRemembered);
  // The formation's parameters and what they refer to.
  void UpdateFormParamEdits();

  static const int kNoneYet = 255;
  std::vector<std::string> m_vEffectNames;
  int m_nLastForm = kNoneYet;
};

class cCmdParamDlg_Shot : public cCmdShotPartDlg {
 public:
  cCmdParamDlg_Shot(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                    const cCtrl* pAnchor, int nAnchorMode);

  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;
  void UpdateEnable() override;

  void UpdateFormParams();
  void UpdateMoveParams();
  // The shot sheet's cell of the graphic typed in 1036 on black.
  void DrawGraphicPreview(WORD wId);

 private:
  // 1484 by the formation, the aim check and whom the formation refers to.
  void EnableTargetNo();

  int m_nLastMove = kNoneYet;
  cMemDC m_Cell;  // the preview's cell before it is enlarged
};

class cCmdParamDlg_Sword : public cCmdShotPartDlg {
 public:
  cCmdParamDlg_Sword(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                     const cCtrl* pAnchor, int nAnchorMode);

  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  void UpdateEnable() override;

  // 1113 shows the total time of the sword type chosen in 1221.
  void SetTimeFromSwordType();

 private:
  std::vector<std::string> m_vSwordNames;
};
