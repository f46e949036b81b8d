#include "editor/shell/stage_edit_wnd_win.h"

#include <string>

#include "data_model/data_path.h"
#include "data_model/globals.h"
#include "data_model/prj_option.h"
#include "editor/shell/editor_app_win.h"
#include "editor/shell/frame_wnd_win.h"
#include "editor/shell/sheet_calibration_win.h"
#include "editor/shell/stage_edit.h"
#include "framework/main_window_win.h"
#include "framework/report.h"
#include "framework/safe_delete.h"
#include "framework/test_play_msg.h"
#include "framework/wnd_list_win.h"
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
  const cWindowPos& place = Placement();
  const bool bStored = place.m_bValid && place.m_nWidth > 0 && place.m_nHeight > 0;
  SetLayout(bStored ? place.m_nWidth : kViewW, bStored ? place.m_nHeight : kViewH, kMinViewW, kMinViewH,
            kViewW, kViewH, kStyle, 0, 0, 0, 0, kScrollBoth);
}

cStageEditWnd::~cStageEditWnd() {
  SafeDelete(m_pSheetSizeSheet);
  // Here, not in the base: its WM_DESTROY still reaches this class.
  Destroy();
}

LRESULT cStageEditWnd::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  HICON hIcon =
      static_cast<HICON>(LoadImageA(m_hInst, MAKEINTRESOURCEA(IDI_EDITOR), IMAGE_ICON,
                                    GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  if (hIcon != nullptr) SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
  UpdateTitle();
  DataToCtrls();
  m_bInit = 1;
  return 0;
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

void cStageEditWnd::ShowEditorWnds() {
  ShowWindow(m_hWnd, SW_SHOW);
}

void cStageEditWnd::HideEditorWnds() {
  ShowWindow(m_hWnd, SW_HIDE);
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
  switch (uMsg) {
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) != SC_MINIMIZE) return 0;
      m_bMinimized = true;
      HideEditorWnds();
      if (g_hFrameWnd != nullptr) ShowWindow(g_hFrameWnd, SW_MINIMIZE);
      return 1;
    case WM_CLOSE:
      // Closing the stage editor window ends the editor.
      Close(0);
      if (g_hMainWnd != nullptr) DestroyWindow(g_hMainWnd);
      return 1;
  }
  return r != 0 ? 1 : 0;
}
