/*
 * Edits one background layer through controls bound to the members of a working copy. The
 * constructor describes the controls, OnInitDialog creates and fills them, and OnCommand either
 * commits the copy or follows a change. Nothing reaches the caller's layer before OK, so Cancel
 * has nothing to restore. The use-colour check decides which half of the dialog is enabled, the
 * colour or the picture with its scrolling.
 */
#include "editor/shell/stage_back_dlg_win.h"

#include "resources/editor_ids.h"

namespace {

const WORD kIdShown = 1182, kIdFront = 1181, kIdUseColor = 1250;
const WORD kIdColor = 1251, kIdColorSpin = 1252, kIdSwatch = 1255;
const WORD kIdPicture = 1253, kIdBrowse = 1254;
const WORD kIdRateX = 1256, kIdRateY = 1259;
const WORD kIdAutoX = 1258, kIdAutoY = 1261;
const WORD kIdSpeedX = 1262, kIdSpeedY = 1264;

}  // namespace

// The controls keep addresses inside m_Work, so they must be bound to the copy and not to *pBack.
// The layer itself has to stay in place until the dialog closes, because OK writes through
// m_pBack.
cStageBackDlg::cStageBackDlg(cDlg* pOwner, cEdStageBack* pBack, const cCtrl* pAnchor)
    : cBackDlg(IDD_STAGE_BACK, pOwner, kWndDialog, pOwner->m_pWndList, pAnchor, 0),
      m_pBack(pBack),
      m_Work(*pBack) {
  cEdStageBack& b = m_Work;
  m_vCheck.Resize(5);
  SetCtrlDesc(m_vCheck.Desc(0), kIdShown, &b.m_bShowAtStart);
  SetCtrlDesc(m_vCheck.Desc(1), kIdUseColor, &b.m_bUseColor);
  SetCtrlDesc(m_vCheck.Desc(2), kIdFront, &b.m_bFront);
  SetCtrlDesc(m_vCheck.Desc(3), kIdAutoX, &b.m_bAutoScrollX);
  SetCtrlDesc(m_vCheck.Desc(4), kIdAutoY, &b.m_bAutoScrollY);
  m_vColor.Resize(1);
  SetCtrlDesc<int32_t>(m_vColor.Desc(0), kIdColor, &b.m_nColor, 16, 207, kIdColorSpin, 1);
  m_vRate.Resize(4);
  SetCtrlDesc<double>(m_vRate.Desc(0), kIdRateX, &b.m_dScrollX, -640.0, 640.0, 1257, 0.01);
  SetCtrlDesc<double>(m_vRate.Desc(1), kIdRateY, &b.m_dScrollY, -480.0, 480.0, 1260, 0.01);
  SetCtrlDesc<double>(m_vRate.Desc(2), kIdSpeedX, &b.m_dAutoSpeedX, -640.0, 640.0, 1263, 0.01);
  SetCtrlDesc<double>(m_vRate.Desc(3), kIdSpeedY, &b.m_dAutoSpeedY, -480.0, 480.0, 1265, 0.01);
  BindPathAndSwatch(kIdPicture, &b.m_strPicture, kIdSwatch);
}

LRESULT cStageBackDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  CreateCtrls(this, m_vCheck);
  CreateCtrls(this, m_vColor);
  CreateCtrls(this, m_vRate);
  CreatePathAndSwatch();
  DataToCtrls();
  UpdateEnables();
  // Set only after the controls are filled and enabled: until then OnCommand ignores the change
  // notices that filling them can send.
  m_bInit = 1;
  OnPaint();
  return 0;
}

void cStageBackDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  switch (LOWORD(wParam)) {
    case 1000:
      // The controls must be read into m_Work first, or the layer would receive the values from
      // before the edit.
      CtrlsToData();
      *m_pBack = m_Work;
      Close(1);
      return;
    case 1001:
      Close(0);
      return;
    case kIdBrowse:
      if (HIWORD(wParam) == BN_CLICKED) ChoosePicture("bmp\\back\\", "ビットマップの選択");
      return;
  }
  cDlg::OnCommand(wParam, lParam);
  if (!m_bInit) return;
  const WORD wChanged = GetChangedCtrlId(wParam);
  if (wChanged != 0) UpdateEnables();
  if (wChanged == kIdColor) OnPaint();
}

int cStageBackDlg::IsChecked(WORD wId) const {
  // Gives 0 while the window does not exist.
  return m_hWnd != nullptr && IsDlgButtonChecked(m_hWnd, wId) == BST_CHECKED ? 1 : 0;
}

void cStageBackDlg::UpdateEnables() {
  const int bColor = IsChecked(kIdUseColor);
  // Colour and picture exclude each other, so one check drives both halves.
  const int bPicture = bColor ? 0 : 1;
  EnableItem(kIdColor, bColor);
  for (WORD wId : {kIdPicture, kIdBrowse, kIdRateX, kIdRateY, kIdAutoX, kIdAutoY}) EnableItem(wId, bPicture);
  // A speed needs both conditions: with use-colour on, it stays disabled even if its auto-scroll
  // check is set.
  EnableItem(kIdSpeedX, bPicture && IsChecked(kIdAutoX));
  EnableItem(kIdSpeedY, bPicture && IsChecked(kIdAutoY));
}

void cStageBackDlg::OnPaint() {
  PaintSwatch(m_vColor, kIdColor);
}
