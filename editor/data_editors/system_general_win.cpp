/*
 * Runs the general settings page: title, pause and display switches, extra life score, effect
 * speed, and a font choice with a preview. The constructor ties the controls to g_SystemData, and
 * UpdateEnables greys the fields whose check box is off. The preview has no stored state: when
 * Windows asks for it to be drawn, WndProc calls OnPaint, which reads the font box and draws a
 * sample line in that face.
 */
#include <windows.h>

#include "data_model/system_data.h"
#include "data_model/system_labels.h"
#include "editor/data_editors/system_pages_win.h"

namespace {

enum : WORD {
  kIdTitle = 1317,
  kIdSpacePause = 1320,
  kIdPauseHide = 1318,
  kIdFont = 1454,
  kIdPreview = 1076,
  kId1UpClear = 1357,
  kId1UpScore = 1327,
  kId1UpScoreSpin = 1328,
  kIdInvincibleEffect = 1361,
  kIdEffectSpeed = 1329,
  kIdEffectSpeedSpin = 1330,
  kIdDrawType = 1455,
};

const int kTitleChars = 30;
const int kPreviewW = 430, kPreviewH = 19;

}  // namespace

cSysGeneralPage::cSysGeneralPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cSysPage(wTemplateId, pParent, pWndList, 1) {
  cSystemData& sd = g_SystemData;
  AddText(kIdTitle, &sd.m_strTitle, kTitleChars, 1);
  // The ids given as bare numbers are used only in this table; the named ones are needed again in
  // UpdateEnables.
  const struct {
    WORD wId;
    uint32_t* pVal;
  } kChecks[] = {
      {kIdSpacePause, &sd.m_bSpacePause},
      {kIdPauseHide, &sd.m_bPauseHide},
      {1319, &sd.m_bSymbol},
      {1349, &sd.m_bUniformPitch},
      {1360, &sd.m_bDeathEffectByCmd},
      {kId1UpClear, &sd.m_b1UpClear},
      {1344, &sd.m_bTestFlowAlways},
      {1356, &sd.m_bReplayKey},
      {kIdInvincibleEffect, &sd.m_bInvincibleEffect},
      {1362, &sd.m_bColorAnim},
  };
  for (const auto& c : kChecks) AddCheck(c.wId, c.pVal);
  SetCtrlDesc<uint32_t>(Add(m_vCombo), kIdFont, &sd.m_nFont, g_strFontName, 0);
  SetCtrlDesc<uint32_t>(Add(m_vCombo), kIdDrawType, &sd.m_nCharaDrawType, g_strCharaDrawType, 0);
  // The score is held to 1 through 999999, so a score of 0 cannot be entered; the box above it
  // switches the rule off instead.
  SetCtrlDesc<uint32_t>(Add(m_vEditU32), kId1UpScore, &sd.m_n1UpScore, 1, 999999, kId1UpScoreSpin, 1);
  SetCtrlDesc<uint32_t>(Add(m_vEditU32), kIdEffectSpeed, &sd.m_nInvincibleSpeed, 1, 32, kIdEffectSpeedSpin,
                        1);
  SetCtrlDesc(Add(m_vCanvas), kIdPreview, kPreviewW, kPreviewH, -1, -1);
}

void cSysGeneralPage::UpdateEnables() {
  EnableItem(kIdPauseHide, IsChecked(kIdSpacePause));
  EnableItem(kId1UpScore, IsChecked(kId1UpClear));
  EnableItem(kIdEffectSpeed, IsChecked(kIdInvincibleEffect));
}

LRESULT cSysGeneralPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // The preview is an owner-drawn static: its own drawing is ours.
  if (uMsg == WM_DRAWITEM && wParam == kIdPreview) {
    OnPaint();
    // A dialog procedure hands its message result back through DWLP_MSGRESULT; returning 1 tells
    // Windows that the message was handled.
    SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, TRUE);
    return 1;
  }
  return cSysPage::WndProc(hWnd, uMsg, wParam, lParam);
}

void cSysGeneralPage::OnPaint() {
  // A draw request can come before the page is set up or its canvas has a back buffer; nothing is
  // drawn then.
  if (!m_bInit || m_hWnd == nullptr || m_vCanvas.Size() == 0) return;
  cCtrlCanvas& canvas = m_vCanvas.At(0);
  if (canvas.m_hWnd == nullptr || canvas.m_BackDC.m_hDC == nullptr) return;
  canvas.m_BackDC.Fill(RGB(0, 0, 0));
  // The face the box shows now, not the stored one; no face outside the
  // table (a damaged file's index) leaves the preview black.
  HWND hFont = GetDlgItem(m_hWnd, kIdFont);
  const LRESULT nSel = hFont != nullptr ? SendMessageA(hFont, CB_GETCURSEL, 0, 0) : CB_ERR;
  // The row number serves as the index into g_strFontName, which also filled the box, so both must
  // keep the same order. With no row selected CB_GETCURSEL gives CB_ERR and the text is left out.
  if (nSel != CB_ERR && nSel >= 0 && nSel < g_strFontName.Count()) {
    canvas.m_BackDC.SetFont(g_strFontName.At(static_cast<int>(nSel)), 16, 0);
    canvas.m_BackDC.Text(0, 1, "abc ABC あいう 剣弾魔龍", RGB(255, 255, 255), TRANSPARENT);
  }
  // Reached without a face as well, so that the black fill replaces the sample drawn before.
  canvas.Flip();
}
