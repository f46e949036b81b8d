/*
 * Shows which character groups the stage uses, one button for each group. OnPaint recounts the
 * groups from the placed characters into m_bUsed, to which the buttons are bound, so a click is
 * overwritten by the real state. Stage commands and the space key are passed to the stage editor.
 * The window's place is saved when it is destroyed and used again by the constructor.
 */
#include "editor/data_editors/chara_group_wnd_win.h"

#include <new>
#include <string>

#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/ed_stage.h"
#include "data_model/edit_config.h"
#include "data_model/globals.h"
#include "framework/windows/wnd_list_win.h"
#include "resources/editor_ids.h"

namespace {

// Without a stored placement: beside the stage editor window's corner.
const int kDefaultDx = 8, kDefaultDy = -80;

// Returned by reference, since StorePlacement writes through it.
cWindowPos& Placement() {
  return EditConfig.m_vWndPos[kWndCharaGroup];
}

// With the parent's corner at (100, 200) the window goes to (108, 120). Without a parent window
// the rectangle stays zero, which gives (8, -80).
POINT PlaceOf(const cWnd* pParent) {
  if (Placement().m_bValid) return {Placement().m_nX, Placement().m_nY};
  RECT rc = {};
  if (pParent != nullptr && pParent->m_hWnd != nullptr) GetWindowRect(pParent->m_hWnd, &rc);
  return {rc.left + kDefaultDx, rc.top + kDefaultDy};
}

cSideWnd* MakeCharaGroupWnd(int, cWnd* pParent) {
  return new (std::nothrow) cCharaGroupWnd(IDD_CHARA_GROUP, pParent, kWndDialog, &g_WndList);
}

}  // namespace

cCharaGroupWnd::cCharaGroupWnd(WORD wTemplateId, cWnd* pParent, int nKind, cWndList* pWndList)
    : cSideWnd(wTemplateId, pParent, nKind, pWndList, PlaceOf(pParent).x, PlaceOf(pParent).y) {
  SetLayout(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  m_vButton.Resize(kCharaGroupCount);
  for (int i = 0; i < kCharaGroupCount; ++i) SetCtrlDesc(m_vButton.Desc(i), ButtonId(i), &m_bUsed[i]);
}

cCharaGroupWnd::~cCharaGroupWnd() {
  // Here, not in the base: its WM_DESTROY still reaches this class.
  Destroy();
}

// Group 0 has ID 1453, in the middle of the run, so the others step over it: 1 is 1413, 40 is 1452
// and 41 is 1454.
WORD cCharaGroupWnd::ButtonId(int nGroup) {
  if (nGroup == 0) return 1453;
  return static_cast<WORD>(nGroup <= 40 ? 1412 + nGroup : 1413 + nGroup);
}

LRESULT cCharaGroupWnd::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  CreateCtrls(this, m_vButton);
  SetAccel(m_hWnd, IDA_STAGE_EDIT);
  for (int i = 0; i < kCharaGroupCount; ++i) SetDlgItemTextA(m_hWnd, ButtonId(i), std::to_string(i).c_str());
  DataToCtrls();
  // Set last, because OnPaint and OnCommand leave the buttons alone until they are created and
  // filled.
  m_bInit = 1;
  return 0;
}

void cCharaGroupWnd::OnPaint() {
  if (!m_bInit) return;
  const CharaGroupFlags used = UsedCharaGroups(g_Stage.m_vMapChara);
  for (int i = 0; i < kCharaGroupCount; ++i) m_bUsed[i] = used[static_cast<size_t>(i)] ? 1 : 0;
  DataToCtrls();
}

void cCharaGroupWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  cDlg::OnCommand(wParam, lParam);
  if (ForwardStageCommand(LOWORD(wParam))) return;
  // A button shows the stage, never what was clicked.
  if (m_bInit && GetChangedCtrlId(wParam) != 0) OnPaint();
}

// Without a window or its rectangle the old placement stays. If saving fails, the new one still
// holds in memory.
void cCharaGroupWnd::StorePlacement() {
  RECT rc = {};
  if (m_hWnd == nullptr || !GetWindowRect(m_hWnd, &rc)) return;
  Placement().Set(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
  const char* pPath = g_DataPath[kPathEditConfig];
  if (!EditConfig.Save(pPath)) Report("%s を保存できません", pPath);
}

LRESULT cCharaGroupWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // The handle, before the base processing of WM_DESTROY lets it go.
  if (uMsg == WM_DESTROY && hWnd == m_hWnd) StorePlacement();
  const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
  switch (uMsg) {
    case WM_KEYDOWN:
      // Space goes on to the stage editor and is reported as handled; other keys keep the result
      // of the base processing.
      if (wParam == VK_SPACE) {
        ToStageEditor(WM_KEYDOWN, VK_SPACE, lParam);
        return 1;
      }
      break;
    case WM_CLOSE:
      return 1;
  }
  return r;
}

// Only registers the maker; no window is created here.
void InstallCharaGroupWnd() {
  SetSideWndMaker(kWndCharaGroup, &MakeCharaGroupWnd);
}
