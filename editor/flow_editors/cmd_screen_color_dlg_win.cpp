/*
 * Edits a screen tint: three colour bars, a percentage, a restore tick, a time and an optional
 * flash count, bound to parameters 0 to 7. UpdateEnable applies the restore and flash rules and
 * redraws the colour sample, which OnPaint also redraws. The sample is drawn from the bar
 * positions, so it follows the user before OK writes anything.
 */
#include "editor/flow_editors/cmd_screen_color_dlg_win.h"

#include <cstdint>

namespace {

const int32_t kColorMax = 255;
const int32_t kColorPage = 30;
const int32_t kPercentPage = 10;
const int32_t kTimeMax = 999;
const int32_t kFlashMax = 99;
const int kPreviewSize = 32;
enum : WORD { kIdRed = 1245, kIdGreen = 1246, kIdBlue = 1247, kIdPercent = 1251, kIdRestore = 1241 };
enum : WORD { kIdFlash = 1248, kIdFlashCount = 1208, kIdPreview = 1249 };

}  // namespace

cCmdParamDlg_ScreenColor::cCmdParamDlg_ScreenColor(WORD wTemplateId, cWnd* pParent, int nKind,
                                                   const CmdEditCtx* pCtx, cWndList* pWndList,
                                                   const cCtrl* pAnchor, int nAnchorMode)
    : cCmdCtrlDlg(wTemplateId, pParent, nKind, pCtx, pWndList, pAnchor, nAnchorMode) {
  cEdCmd& cmd = Cmd();
  std::vector<int32_t>& p = cmd.m_nnParam;
  if (IsNew()) {
    cmd.m_wTime = 0;
    cmd.m_bParallel = 1;
    // Relies on the base constructor having sized the parameters, as nothing here resizes them.
    p[3] = 50;
  }
  AddTrackBar(kIdRed, &p[0], kColorMax, kColorPage, 1242);
  AddTrackBar(kIdGreen, &p[1], kColorMax, kColorPage, 1243);
  AddTrackBar(kIdBlue, &p[2], kColorMax, kColorPage, 1244);
  AddTrackBar(kIdPercent, &p[3], 100, kPercentPage, 1250);
  AddCheck(kIdRestore, &p[4]);
  AddEdit(1113, &p[5], 0, kTimeMax, 1114);
  AddCheck(kIdFlash, &p[6]);
  AddEdit(kIdFlashCount, &p[7], 1, kFlashMax, 1209);
  AddCanvas(kIdPreview, kPreviewSize, kPreviewSize);
}

void cCmdParamDlg_ScreenColor::UpdateEnable() {
  const int bRestore = CheckOf(kIdRestore);
  // Back to the untinted screen: no colour, and nothing to flash.
  EnableIds({kIdRed, kIdGreen, kIdBlue, kIdPercent, kIdFlash}, !bRestore);
  // Cleared before the next line reads it, so ticking restore disables the flash count in the same
  // pass.
  if (bRestore) SetCheckOf(kIdFlash, 0);
  EnableIds({kIdFlashCount}, CheckOf(kIdFlash));
  DrawPreview();
}

void cCmdParamDlg_ScreenColor::OnPaint() {
  // Paint messages can arrive before the bars exist, and DrawPreview reads their positions.
  if (m_bInit) DrawPreview();
}

void cCmdParamDlg_ScreenColor::DrawPreview() {
  cCtrlCanvas* pCanvas = FindCtrl(m_vCanvas, kIdPreview);
  if (pCanvas == nullptr || pCanvas->m_hWnd == nullptr) return;
  // The bars end at 255, so the cast to BYTE loses nothing. The percentage is not read: the sample
  // shows the full colour.
  const auto pos = [&](WORD wId) { return static_cast<BYTE>(FindCtrl(m_vTrackBar, wId)->GetPos()); };
  pCanvas->m_BackDC.Fill(RGB(pos(kIdRed), pos(kIdGreen), pos(kIdBlue)));
  pCanvas->Flip();
}
