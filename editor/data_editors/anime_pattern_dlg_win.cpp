/*
 * Edits the frames of one animation in a modal dialog, with a preview of the cell being typed. The
 * frame list works on m_vWork, a copy of the frames, and the other controls on m_Cur, the frame
 * under edit. A change in a control goes through m_Cur into the list, and a change of row or a
 * list command refreshes the other controls from it. OK passes the data on with CtrlsToData before
 * closing; closing any other way skips that step.
 */
#include "editor/data_editors/anime_pattern_dlg_win.h"

#include <string>

#include "editor/data_editors/anime_pages_win.h"
#include "resources/editor_ids.h"

namespace {

enum : WORD {
  kIdFrameList = 1206,
  kIdInsert = 1066,
  kIdDelete = 1067,
  kIdCell = 1202,
  kIdTime = 1204,
  kIdRunCmd = 1201,
  kIdPreview = 1070,
};

// Cell 5 with time 12 reads "5-12", or "実行 5-12" when the frame's run flag is set.
void FrameRow(std::string& out, int, const cAnimeFrame& f) {
  out = (f.m_bRunCmd ? "実行 " : "") + std::to_string(f.m_nCell) + "-" + std::to_string(f.m_nTime);
}

}  // namespace

cAnimePatternDlg::cAnimePatternDlg(cWnd* pParent, cWndList* pWndList, const cCtrl* pAnchor, int bFromSet,
                                   int nFlyShift)
    : cDlg(kIddAnimePattern, pParent, kWndDialog, pWndList, pAnchor, 1),
      m_pAnime(g_pEditAnime),
      m_bFromSet(bFromSet),
      m_nFlyShift(nFlyShift) {
  // Static because the list keeps the address of the animation's frames; with no animation handed
  // over, the dialog works on this one.
  static cAnime s_None;
  if (m_pAnime == nullptr) m_pAnime = &s_None;
  // The dialog keeps at least one frame.
  if (m_pAnime->m_vFrame.empty()) m_pAnime->m_vFrame.emplace_back();
  // Copied after the line above has ensured a frame, so front() is valid.
  m_vWork = m_pAnime->m_vFrame;
  m_Cur = m_vWork.front();
  m_vList.Resize(1);
  SetCtrlDesc<cAnimeFrame>(m_vList.Desc(0), kIdFrameList, &m_pAnime->m_vFrame, &m_vWork, &m_Cur, 1, &FrameRow,
                           0, 1, 99, 0, 1, 0);
  m_vEdit.Resize(2);
  SetCtrlDesc<uint32_t>(m_vEdit.Desc(0), kIdCell, &m_Cur.m_nCell, 0, 299, 1203, 1);
  SetCtrlDesc<uint32_t>(m_vEdit.Desc(1), kIdTime, &m_Cur.m_nTime, 1, 9999, 1205, 1);
  m_vCheck.Resize(1);
  SetCtrlDesc(m_vCheck.Desc(0), kIdRunCmd, &m_Cur.m_bRunCmd);
  m_vCanvas.Resize(1);
  SetCtrlDesc(m_vCanvas.Desc(0), kIdPreview, 32, 32, -1, -1);
}

LRESULT cAnimePatternDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  if (HWND hHolder = GetDlgItem(m_hWnd, IDC_FOCUS_HOLDER)) ShowWindow(hHolder, SW_HIDE);
  CreateCtrls(this, m_vList);
  CreateCtrls(this, m_vEdit);
  CreateCtrls(this, m_vCheck);
  CreateCtrls(this, m_vCanvas);
  m_vList.At(0).SetCmdSet(108, 115, 1, 1);
  m_vList.At(0).SelectOnly(0, 1);
  DataToCtrls();
  // Only the control is disabled; a flag that a frame already holds is not cleared here.
  if (m_bFromSet) EnableCtrl(m_vCheck, kIdRunCmd, 0);
  // Set last: until then OnCommand stores no edits and OnPaint draws nothing, so filling the
  // controls is not taken for input.
  m_bInit = 1;
  OnPaint();
  return 0;
}

void cAnimePatternDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  cCtrlList<cAnimeFrame>& list = m_vList.At(0);
  const WORD wId = LOWORD(wParam);
  switch (wId) {
    case 1000:
      CtrlsToData();
      Close(1);
      return;
    case 1001:
      Close(0);
      return;
    case kIdInsert:
      // With no current row the first is selected, which gives the insertion a place.
      if (list.GetCurRow() == -1) list.SelectOnly(0, 0);
      list.InsertRow();
      // The list has moved to another frame, so the other controls must show that one before they
      // are stored again.
      UpdateCtrlsExcept(&list);
      break;
    case kIdDelete:
      list.DeleteRows(-1, 0);
      UpdateCtrlsExcept(&list);
      break;
    case kIdCell:
      OnPaint();
      break;
    case kIdFrameList:
      if (HIWORD(wParam) == LBN_SELCHANGE) {
        list.OnSelChange();
        UpdateCtrlsExcept(&list);
      }
      break;
    default:
      if (list.OnCommandKey(wId) || list.OnCommandMenu(wId)) list.GetItemText();
      break;
  }
  // Stores what was typed. Commands that change the list itself are left out, as the controls
  // follow the list there; m_bUpdating keeps out notifications that come while controls are being
  // filled.
  if (m_bInit && !m_bUpdating && GetChangedCtrlId(wParam) != 0 && wId != kIdFrameList && wId != kIdInsert &&
      wId != kIdDelete) {
    for (cCtrl* p : m_vCtrl) {
      // The list is skipped because it takes the finished frame in the call after the loop.
      if (p != &list) p->CtrlToData();
    }
    list.StoreEditRecord();
  }
  list.Refresh();
}

LRESULT cAnimePatternDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // Handled first, so that the mouse state tested below already includes this message.
  const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
  if (m_bInit && IsRightClickDone()) {
    const POINT pt = {m_Mouse.nScreenX, m_Mouse.nScreenY};
    if (m_vList.At(0).OnClick(pt)) TrackPopup(m_vList.At(0).m_hPopup);
  }
  OnPaint();
  // The close box ends the dialog with 0, as cancel does.
  if (uMsg == WM_CLOSE) {
    Close(0);
    return 1;
  }
  return r;
}

void cAnimePatternDlg::OnPaint() {
  if (!m_bInit || !m_vCanvas.m_bCreated) return;
  cCtrlCanvas& canvas = m_vCanvas.At(0);
  cCtrlEditVal<uint32_t>* pCell = FindCtrl(m_vEdit, kIdCell);
  if (canvas.m_hWnd == nullptr || pCell == nullptr) return;
  canvas.m_BackDC.Fill(RGB(0, 0, 0));
  // The cell comes from the edit's text, so the preview follows typing. With sample cell 2, a
  // typed 5 and an offset of 10 it shows cell 17; the first term is widened so that the sum is
  // made in 64 bits.
  DrawAnimeSample(canvas.m_BackDC, m_pAnime->m_bySampleKind, m_pAnime->m_wSampleNo,
                  int64_t{m_pAnime->m_wSampleCell} + pCell->ParseText() + m_nFlyShift);
  canvas.Flip();
}
