#include "editor/shell/frame_wnd_win.h"

#include <cstring>
#include <new>
#include <string>

#include "base/platform.h"
#include "base/report.h"
#include "base/safe_delete.h"
#include "data_model/ed_stage.h"
#include "editor/shell/editor_app_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "editor/shell/test_play_win.h"
#include "editor/shell/world_map_wnd_win.h"
#include "framework/program/test_play_msg.h"
#include "framework/windows/file_dialog_win.h"
#include "framework/windows/main_window_win.h"
#include "framework/windows/menu_cursor.h"
#include "framework/windows/stage_loader_win.h"
#include "framework/windows/wnd_list_win.h"

cFrameWnd g_FrameWnd;
HWND g_hFrameWnd = nullptr;

namespace {

const int kIconId = 103;
const DWORD kFrameStyle =
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
// Outside every screen: the user sees only the task-bar entry.
const int kFramePos = 9999;
const int kClientW = 640, kClientH = 480;
const int kMinClient = 100;
// Before the stage editor window is made anew, its last messages settle.
const uint32_t kRecreatePauseMs = 100;

}  // namespace

bool RegisterEditorClass(HINSTANCE hInst) {
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof(wc);
  wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  wc.lpfnWndProc = cWnd::StaticWndProc;
  wc.hInstance = hInst;
  wc.hIcon = LoadIconA(hInst, MAKEINTRESOURCEA(kIconId));
  wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  wc.lpszClassName = kEditorClass;
  return RegisterClassExA(&wc) != 0;
}

HWND CreateFrameWnd(HINSTANCE hInst) {
  g_FrameWnd.SetLayout(kClientW, kClientH, kMinClient, kMinClient, kClientW, kClientH, kFrameStyle, 0, 0, 0,
                       0, 0);
  // StaticWndProc binds the object to its window as it is created.
  return CreateWindowExA(0, kEditorClass, kEditorTitle, kFrameStyle, kFramePos, kFramePos,
                         g_FrameWnd.m_rcOuter.right, g_FrameWnd.m_rcOuter.bottom, nullptr, nullptr, hInst,
                         &g_FrameWnd);
}

cFrameWnd::~cFrameWnd() {
  SafeDelete(m_pStageEditWnd);
}

void cFrameWnd::Init(cWndList* pWndList) {
  cWnd::Init(0, nullptr, pWndList);
  m_pfnProc = cWnd::StaticWndProc;
}

LRESULT cFrameWnd::OnCreate(WPARAM, LPARAM) {
  m_bInit = 1;
  return 0;
}

void cFrameWnd::CreateStageEditWnd() {
  SafeDelete(m_pStageEditWnd);
  m_pStageEditWnd = new (std::nothrow) cStageEditWnd(this);
  if (m_pStageEditWnd == nullptr) {
    NoMemoryExit();
    return;
  }
  m_pStageEditWnd->Create(0, 1);
}

void cFrameWnd::RecreateStageEditWnd(int nCode) {
  PlatformSleep(kRecreatePauseMs);
  SafeDelete(m_pStageEditWnd);
  if (nCode != 1) return;
  // The new window opens on the same stage: only the edit state's tools,
  // brushes and selection start again. The modified flags stay, so that
  // unsaved work (a loaded stage palette, a changed common palette or world
  // map) is still offered for saving.
  const std::string strPath = g_StageEdit.m_strStagePath;
  int32_t* const pKept[] = {&g_StageEdit.g_bStageOpen, &g_StageEdit.g_bStageModified,
                            &g_StageEdit.g_bCommonPltModified, &g_StageEdit.g_bWorldMapModified};
  int32_t nKept[4];
  for (int i = 0; i < 4; ++i) nKept[i] = *pKept[i];
  g_StageEdit.Init();
  g_StageEdit.m_strStagePath = strPath;
  for (int i = 0; i < 4; ++i) *pKept[i] = nKept[i];
  g_MenuCursor.m_pTop->nColumn = 0;
  g_MenuCursor.m_pTop->nRow = 0;
  CreateStageEditWnd();
  g_pStageEditWnd = m_pStageEditWnd;
  if (m_pStageEditWnd == nullptr) return;
  m_pStageEditWnd->CreatePaletteWnds();
  SetFocus(m_pStageEditWnd->m_hWnd);
}

void cFrameWnd::RestoreEditor() {
  ShowWindow(m_hWnd, SW_RESTORE);
  g_bFocusRequest = true;
  cStageEditWnd* p = m_pStageEditWnd;
  if (g_nCurEditor == 0 && p != nullptr && p->m_bInit && p->m_bMinimized) {
    p->ShowEditorWnds();
    p->m_bMinimized = false;
  }
  cWorldMapEditWnd* pWorld = cWorldMapEditWnd::s_pThis;
  if (g_nCurEditor == 1 && pWorld != nullptr && pWorld->m_bInit && pWorld->m_bMinimized) {
    pWorld->ShowAll(1);
    pWorld->m_bMinimized = 0;
  }
}

void cFrameWnd::OnActivateApp(WPARAM wParam, LPARAM lParam) {
  g_bAppActive = wParam != 0;
  cStageEditWnd* p = m_pStageEditWnd;
  // lParam 0 comes from the frame itself and only sets the flag.
  if (p == nullptr || p->m_hWnd == nullptr || lParam == 0) return;
  if (wParam == 0) {
    cWorldMapEditWnd* pWorld = cWorldMapEditWnd::s_pThis;
    if (g_nCurEditor == 0 && p->m_bInit && p->m_bMinimized) {
      p->HideEditorWnds();
      ShowWindow(m_hWnd, SW_MINIMIZE);
    } else if (g_nCurEditor == 1 && pWorld != nullptr && pWorld->m_bInit && pWorld->m_bMinimized) {
      pWorld->ShowAll(0);
      ShowWindow(m_hWnd, SW_MINIMIZE);
    }
  } else {
    RestoreEditor();
  }
}

LRESULT cFrameWnd::OnCopyData(WPARAM, LPARAM lParam) {
  const COPYDATASTRUCT* pData = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
  if (pData == nullptr) return TRUE;
  int32_t nCode = 0;
  if (pData->lpData != nullptr && pData->cbData >= sizeof(nCode))
    std::memcpy(&nCode, pData->lpData, sizeof(nCode));
  NoteGameMessage(pData->dwData, nCode);
  // The start needs nothing more; the end gives the editor back its
  // history, once per launch: the game's process end may come as well.
  if (pData->dwData == TESTPLAY_END && g_bTestPlay) OnTestPlayEnd();
  return TRUE;
}

void cFrameWnd::OnGameEnded(WPARAM wLaunch, LPARAM lExit) {
  if (!TakeGameEnd(wLaunch)) return;
  // A game that ended without its message (a crash, a kill) ends the test
  // play all the same.
  if (g_bTestPlay) OnTestPlayEnd();
  TellGameStartFailure(static_cast<DWORD>(lExit));
}

void cFrameWnd::OnTestPlayEnd() {
  if (!g_StageEdit.m_strStagePath.empty())
    g_StageEdit.ResizeHistory(g_Stage.m_nUndoSteps, g_Stage.m_nPitch, g_Stage.m_nHeight);
  if (m_pStageEditWnd != nullptr && m_pStageEditWnd->m_hWnd != nullptr) {
    m_pStageEditWnd->UpdateUndoRedo();
    SetActiveWindow(m_pStageEditWnd->m_hWnd);
  }
  g_bTestPlay = false;
}

LRESULT cFrameWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const LRESULT r = OnMessageTop(hWnd, uMsg, wParam, lParam);
  switch (uMsg) {
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) PostMessageA(hWnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_DESTROY:
      g_thStageLoad.Exit();
      FinishStageRelease();
      StopGameWaiter();
      // The stage editor window, which this window owns, is gone already.
      SafeDelete(m_pStageEditWnd);
      if (g_hMainWnd == hWnd) g_hMainWnd = nullptr;
      if (g_hFrameWnd == hWnd) g_hFrameWnd = nullptr;
      PostQuitMessage(0);
      return 0;
    case WM_CLOSE:
      // A close the program forces (a fatal check) asks nothing.
      // Esc: a quit the user confirms, then unsaved work is saved or given up.
      if (wParam == kForcedClose ||
          (ConfirmQuit(hWnd, false) && (g_pStageEditWnd == nullptr || g_pStageEditWnd->ConfirmSave())))
        DestroyWindow(hWnd);
      return 0;
    case WM_ACTIVATEAPP:
      OnActivateApp(wParam, lParam);
      return 0;
    case WM_WINDOWPOSCHANGING:
      SendMessageA(hWnd, WM_ACTIVATEAPP, TRUE, 0);
      return 0;
    case WM_COPYDATA:
      return OnCopyData(wParam, lParam);
    case WM_SYSCOMMAND:
      // The task bar's other commands (its Close too) do nothing.
      if (m_pStageEditWnd != nullptr && (wParam & 0xFFF0) == SC_RESTORE) RestoreEditor();
      return 0;
    case WM_USER:
      RecreateStageEditWnd(static_cast<int>(wParam));
      // The window is made: a stage that an open replaced goes now.
      RunStageRelease();
      return 0;
    case kMsgGameEnded:
      OnGameEnded(wParam, lParam);
      return 0;
    case WM_MOVE:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      return 0;
  }
  if (r != 0) return 0;
  return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}
