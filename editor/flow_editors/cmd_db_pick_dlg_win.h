// The parameter dialogs that pick one entry of a database or of a fixed
// set, with an option or two (character kinds 26-28, 30, 31, 34-36; the
// item kinds 11-13, 15, 16 and 19-21 of the same names open them too). A
// new command runs at once, in parallel.
//
// The database lists number their entries with three digits; a stored
// index the list does not show selects nothing and OK keeps it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "editor/flow_editors/cmd_ctrl_dlg_win.h"

// "グラフィックの変更" (232): the graphic sheet 1254, the number 1036 and the
// offset 1038, whose ranges follow the sheet; a preview 1070 of what they
// show; "一覧" 1446 picks the number from the sheet's chips.
class cCmdParamDlg_Graphic : public cCmdCtrlDlg {
 public:
  cCmdParamDlg_Graphic(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                       const cCtrl* pAnchor, int nAnchorMode);
  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  void UpdateEnable() override;
  void OnPaint() override;
  // The graphic the controls show now, on black.
  void DrawGraphicPreview();
};

// "基本アニメセットの変更" (230): AnimeSet record 0 on, shown from "001".
class cCmdParamDlg_AnimeSet : public cCmdCtrlDlg {
 public:
  cCmdParamDlg_AnimeSet(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                        cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode);

 private:
  std::vector<std::string> m_vNames;
};

// "アニメの実行" (227): Anime record 1 on; 1496 ends that animation.
class cCmdParamDlg_Anime : public cCmdCtrlDlg {
 public:
  cCmdParamDlg_Anime(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                     const cCtrl* pAnchor, int nAnchorMode);

 private:
  std::vector<std::string> m_vNames;
};

// "キャラエフェクトの実行" (213, list 1264) and "画面エフェクトの実行" (231,
// list 1235): the effect ("なし" first), the execution type 1178 and the
// loop 1168.
class cCmdParamDlg_CharaEffect : public cCmdCtrlDlg {
 public:
  cCmdParamDlg_CharaEffect(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                           cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode);

 private:
  std::vector<std::string> m_vNames;
};
class cCmdParamDlg_ScrEffect : public cCmdCtrlDlg {
 public:
  cCmdParamDlg_ScrEffect(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx,
                         cWndList* pWndList, const cCtrl* pAnchor, int nAnchorMode);

 private:
  std::vector<std::string> m_vNames;
};

// "背景の変更" (240): the layer 1259 (1..8) and what becomes of it 1261.
class cCmdParamDlg_Back : public cCmdCtrlDlg {
 public:
  cCmdParamDlg_Back(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                    const cCtrl* pAnchor, int nAnchorMode);
};

// "効果音の再生" (228): Sound record 1 on, played the moment it is picked;
// 1435 keeps a character off screen silent.
class cCmdParamDlg_Sound : public cCmdCtrlDlg {
 public:
  cCmdParamDlg_Sound(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                     const cCtrl* pAnchor, int nAnchorMode);
  void OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  std::vector<std::string> m_vNames;
};

// "BGMの再生" (229): the music 11222 ("BGMの停止" first) and the loop
// 1168; "再生" 1309 previews it, and the dialog's end stops the preview.
class cCmdParamDlg_Bgm : public cCmdCtrlDlg {
 public:
  cCmdParamDlg_Bgm(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
                   const cCtrl* pAnchor, int nAnchorMode);
  void OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  std::vector<std::string> m_vNames;
};
