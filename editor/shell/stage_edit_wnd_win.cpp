#include "editor/shell/stage_edit_wnd_win.h"

#include <algorithm>
#include <string>

#include "base/report.h"
#include "base/safe_delete.h"
#include "data_model/data_path.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "data_model/prj_option.h"
#include "editor/shell/editor_app_win.h"
#include "editor/shell/frame_wnd_win.h"
#include "editor/shell/map_view_ctrl_win.h"
#include "editor/shell/new_stage_dlg_win.h"
#include "editor/shell/sheet_calibration_win.h"
#include "editor/shell/side_wnd_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_cmd_ids.h"
#include "framework/program/test_play_msg.h"
#include "framework/windows/main_window_win.h"
#include "framework/windows/wnd_list_win.h"
#include "resources/editor_ids.h"

cStageEditWnd* g_pStageEditWnd = nullptr;

namespace {

// Without a stored placement.
const int kDefaultPos = 50;
const int kViewW = 640, kViewH = 480;
const int kMinViewW = 384, kMinViewH = 160;
const DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// Both own scroll bars.
const int kScrollBoth = 3;

const cWindowPos& Placement() {
  return EditConfig.m_vWndPos[kWndStageEdit];
}

int PlaceX() {
  return Placement().m_bValid ? Placement().m_nX : kDefaultPos;
}

int PlaceY() {
  return Placement().m_bValid ? Placement().m_nY : kDefaultPos;
}

}  // namespace

cStageEditWnd::cStageEditWnd(cWnd* pParent)
    : cDlg(IDD_STAGE_EDIT, pParent, kWndDialog, &g_WndList, PlaceX(), PlaceY()) {
  g_nCurEditor = 0;
  // Palette-kind changes and the data editors' calls reach this window.
  g_StageEdit.SetPltKindView(this);
  SetStageEditHost(this);
  const cWindowPos& place = Placement();
  const bool bStored = place.m_bValid && place.m_nWidth > 0 && place.m_nHeight > 0;
  SetLayout(bStored ? place.m_nWidth : kViewW, bStored ? place.m_nHeight : kViewH, kMinViewW, kMinViewH,
            kViewW, kViewH, kStyle, 1, 1, 1, 0, kScrollBoth);
}

cStageEditWnd::~cStageEditWnd() {
  // First: a sheet the window list deletes later must find no window to
  // call back into.
  if (g_pStageEditWnd == this) g_pStageEditWnd = nullptr;
  if (g_StageEdit.GetPltKindView() == this) g_StageEdit.SetPltKindView(nullptr);
  if (&StageEditHost() == this) SetStageEditHost(nullptr);
  SafeDelete(m_pNewStageDlg);
  SafeDelete(m_pCharaGroupWnd);
  SafeDelete(m_pCommonBlockPlt);
  SafeDelete(m_pCommonCharaPlt);
  SafeDelete(m_pCommonItemPlt);
  SafeDelete(m_pStageBlockPlt);
  SafeDelete(m_pStageCharaPlt);
  SafeDelete(m_pStageItemPlt);
  SafeDelete(m_pWorldMapEditWnd);
  SafeDelete(m_pBmpConvertDlg);
  SafeDelete(m_pSheetSizeSheet);
  // The sheets the window list deletes once closed: one still open would
  // later clear a member of this deleted object. They go now, and their
  // pages find no current window to call into.
  for (void* pSlot : {static_cast<void*>(&m_pStageSettingSheet), static_cast<void*>(&m_pSystemSheet),
                      static_cast<void*>(&m_pDatabaseDlg), static_cast<void*>(&m_pPrjOptionSheet)})
    DeleteListedSheet(g_WndList, pSlot);
  // Here, not in the base: its WM_DESTROY still reaches this class.
  Destroy();
}

LRESULT cStageEditWnd::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  // The bars first: the base lays the view out below and above them.
  CreateBars();
  cDlg::OnInitDialog(wParam, lParam);
  HICON hIcon =
      static_cast<HICON>(LoadImageA(m_hInst, MAKEINTRESOURCEA(IDI_EDITOR), IMAGE_ICON,
                                    GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  if (hIcon != nullptr) SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
  UpdateTitle();
  UpdateStates();
  OnSize();
  CenterOnPlayer();
  SetAccel(m_hWnd, IDA_STAGE_EDIT);
  DataToCtrls();
  m_bInit = 1;
  return 0;
}

void cStageEditWnd::CenterOnPlayer() {
  int nX = 0, nY = 0;
  if (!g_Stage.FindPlayer(nX, nY)) return;
  // The view shows 20 x 15 cells. The far bound first, then 0: a stage
  // smaller than the view would otherwise scroll to a negative cell.
  m_nScrollX = std::max(0, std::min(nX - 10, g_Stage.m_nWidth - 20));
  m_nScrollY = std::max(0, std::min(nY - 7, g_Stage.m_nHeight - 15));
  SetScrollPos(m_ScrollH.m_hWnd, SB_CTL, m_nScrollX, TRUE);
  SetScrollPos(m_ScrollV.m_hWnd, SB_CTL, m_nScrollY, TRUE);
  ReadScrollPos();
}

void cStageEditWnd::OnSize() {
  LayoutMapView(*this, IDC_STAGE_VIEW, m_ScrollH.m_hWnd, m_ScrollV.m_hWnd, g_Stage.m_nWidth,
                g_Stage.m_nHeight, 32);
  ReadScrollPos();
}

void cStageEditWnd::ReadScrollPos() {
  if (m_ScrollH.m_hWnd != nullptr) m_nScrollX = GetScrollPos(m_ScrollH.m_hWnd, SB_CTL);
  if (m_ScrollV.m_hWnd != nullptr) m_nScrollY = GetScrollPos(m_ScrollV.m_hWnd, SB_CTL);
}

void cStageEditWnd::PushUndo(int nMask) {
  g_StageEdit.PushUndo(nMask);
  UpdateUndoRedo();
}

void cStageEditWnd::ClearUndo() {
  g_StageEdit.ClearHistory();
  UpdateUndoRedo();
}

void cStageEditWnd::UpdateTitle() {
  std::string strTitle;
  if (!g_StageEdit.m_strStagePath.empty()) {
    StrFormat(strTitle, "%s  %s", kEditorTitle, g_StageEdit.m_strStagePath.c_str());
  } else {
    strTitle = kEditorTitle;
  }
  if (m_hWnd != nullptr) SetWindowTextA(m_hWnd, strTitle.c_str());
}

void cStageEditWnd::OnDestroy() {
  RECT rc;
  if (!IsIconic(m_hWnd) && ::GetWindowRect(m_hWnd, &rc)) {
    UpdateLayout();
    EditConfig.m_vWndPos[kWndStageEdit].Set(rc.left, rc.top, m_nViewW, m_nViewH);
  }
  if (!g_PrjOption.Save(g_DataPath[kPathPrjOption]))
    Report("%s を保存できません", g_DataPath[kPathPrjOption]);
  if (g_pStageEditWnd == this) g_pStageEditWnd = nullptr;
}

LRESULT cStageEditWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // The handle, before the base processing of WM_DESTROY lets it go.
  if (uMsg == WM_DESTROY) OnDestroy();
  const LRESULT r = OnMessage(hWnd, uMsg, wParam, lParam);
  const LRESULT rOwn = OwnMessage(hWnd, uMsg, wParam, lParam, r);
  // The map view shows what a handled message changed.
  if (rOwn != 0 && hWnd == m_hWnd && uMsg != WM_PAINT) Repaint();
  return rOwn;
}

LRESULT cStageEditWnd::OwnMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT rBase) {
  switch (uMsg) {
    case WM_SIZE:
      OnSize();
      return 1;
    case WM_HSCROLL:
    case WM_VSCROLL:
      ReadScrollPos();
      return 1;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      OnMouse(uMsg, wParam, lParam);
      return 1;
    case WM_MOUSEWHEEL:
      OnWheel(wParam, lParam);
      return 1;
    case WM_KEYDOWN:
      // F7 tests the whole game; Space, typed here (the keyboard hook
      // passes it on) or in a palette window, steps the palette kind. A
      // typed Space also brings its accelerator's command 40163, which
      // does nothing: the kind steps once.
      if (wParam == VK_F7) {
        SendMessageA(hWnd, WM_COMMAND, kAccTestPlayAll, 0);
      } else if (wParam == VK_SPACE) {
        NextKindKey();
      } else {
        OnKeyDown(wParam);
      }
      return 1;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) != SC_MINIMIZE) return 0;
      m_bMinimized = true;
      HideEditorWnds();
      if (g_hFrameWnd != nullptr) ShowWindow(g_hFrameWnd, SW_MINIMIZE);
      return 1;
    case WM_CLOSE:
      // Closing the stage editor window ends the editor, once unsaved work
      // is saved or given up.
      if (!ConfirmSave()) return 1;
      Close(0);
      if (g_hMainWnd != nullptr) DestroyWindow(g_hMainWnd);
      return 1;
    case WM_DESTROY:
    case WM_NCDESTROY:
      return 0;
  }
  return rBase != 0 ? 1 : 0;
}
