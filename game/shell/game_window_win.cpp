#include "game/shell/game_window_win.h"

#include <vector>

#include "base/report.h"
#include "framework/program/system_ini.h"
#include "framework/program/test_play_msg.h"
#include "framework/windows/file_dialog_win.h"
#include "framework/windows/main_window_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/shell/game_init.h"
#include "game/shell/game_requests_win.h"
#include "game/shell/window_size.h"

cGameWnd g_GameWnd;
std::atomic<int> g_bActive{0};

namespace {

// Main-thread state of the close.
int g_nCloseHolds = 0;
bool g_bCloseHeld = false;
bool g_bHeldForced = false;
bool g_bClosing = false;   // the threads are being stopped
bool g_bSizeMenu = false;  // the window-size menu is in the system menu

void SendToEditor(ULONG_PTR dwData, int32_t nValue) {
  HWND hEditor = FindWindowA(kEditorClass, kEditorTitle);
  if (hEditor == nullptr) return;
  COPYDATASTRUCT cds = {};
  cds.dwData = dwData;
  cds.cbData = sizeof(nValue);
  cds.lpData = &nValue;
  SendMessageA(hEditor, WM_COPYDATA, reinterpret_cast<WPARAM>(g_GameWnd.m_hWnd),
               reinterpret_cast<LPARAM>(&cds));
}

RECT WorkArea() {
  RECT rc = {};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &rc, 0);
  return rc;
}

bool Direct3DRuns() {
  return lpDTCon != nullptr;
}

// Once a Direct3D window runs: the sizes the work area holds, above a
// separator at the top of the system menu.
void AddSizeMenuOnce(HWND hWnd) {
  if (g_bSizeMenu || !Direct3DRuns() || g_bWindowMode != 1) return;
  g_bSizeMenu = true;
  HMENU hMenu = GetSystemMenu(hWnd, FALSE);
  const RECT rcWork = WorkArea();
  InsertMenuA(hMenu, 0, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
  const std::vector<int> vIds = SizeMenuIds(rcWork.right, rcWork.bottom);
  for (auto it = vIds.rbegin(); it != vIds.rend(); ++it)
    InsertMenuA(hMenu, 0, MF_BYPOSITION | MF_STRING, static_cast<UINT_PTR>(*it), SizeMenuText(*it));
}

void ResizeToMenuSize(HWND hWnd, int nId) {
  RECT rcWnd = {}, rcClient = {};
  GetWindowRect(hWnd, &rcWnd);
  GetClientRect(hWnd, &rcClient);
  const RECT rcWork = WorkArea();
  const cSizedPlace place =
      SizedPlace(nId, rcWnd.left, rcWnd.top, rcClient.right, rcWork.right, rcWork.bottom);
  g_GameWnd.SetViewRect(place.nX, place.nY, place.nClientW, place.nClientH);
}

void KeepClientOnScreen(HWND hWnd) {
  RECT rc = {};
  GetClientRect(hWnd, &rc);
  POINT pt[2] = {{rc.left, rc.top}, {rc.right, rc.bottom}};
  ClientToScreen(hWnd, &pt[0]);
  ClientToScreen(hWnd, &pt[1]);
  g_rcDDClient = RECT{pt[0].x, pt[0].y, pt[1].x, pt[1].y};
}

IDirectDrawSurface7* PrimarySurface() {
  return g_Primary.lpDDS != nullptr ? g_Primary.lpDDS->lpSurface : nullptr;
}

// DirectDraw: the last frame again where the window was covered. The
// drawing thread stays away from the surfaces meanwhile.
void PaintDirectDraw(HWND hWnd) {
  PAINTSTRUCT ps;
  BeginPaint(hWnd, &ps);
  if (g_bLoopStarted == 1 && PrimarySurface() != nullptr && g_BackBuffer.lpDDS != nullptr &&
      g_BackBuffer.lpDDS->lpSurface != nullptr) {
    cGameThreadsParked parked;
    PrimarySurface()->Blt(&g_rcDDClient, g_BackBuffer.lpDDS->lpSurface, nullptr, DDBLT_WAIT, nullptr);
  }
  EndPaint(hWnd, &ps);
}

void ReapplyPalette() {
  if (Direct3DRuns() || PrimarySurface() == nullptr || g_lpDDPalette == nullptr) return;
  cGameThreadsParked parked;
  PrimarySurface()->SetPalette(g_lpDDPalette);
}

// Back from the background in full-screen Direct3D, the device is restored
// by the drawing thread's request before its next frame.
void OnActivateApp(WPARAM wParam) {
  const int bActive = wParam != 0 ? 1 : 0;
  if (!g_bActive && bActive && Direct3DRuns() && g_nDDWindowMode == 0) RequestDisplayRestore();
  g_bActive = bActive;
}

// Only in a window, outside the title menu, and neither in a single-stage
// play nor in a test play.
bool AsksBeforeClosing() {
  return !g_bFreeStage && !g_bFromEditor && g_bWindowMode == 1 && GameWndHost().CurrentScene() != 0;
}

void OnClose(HWND hWnd, WPARAM wParam) {
  const bool bForced = wParam == kForcedClose;
  if (g_bClosing) return;
  if (g_nCloseHolds > 0) {
    g_bHeldForced = (g_bCloseHeld && g_bHeldForced) || bForced;
    g_bCloseHeld = true;
    return;
  }
  // A close is confirmed once: not again while one is under way.
  if (!bForced && !g_bQuit && AsksBeforeClosing()) {
    bool bYes;
    {
      cCloseHold hold;
      cGameThreadsParked parked;
      bYes = ConfirmQuit(hWnd, g_SystemIni.English != 0);
    }
    if (!bYes) return;
  }
  SaveWindowPlacement();
  g_bQuit = 1;
  if (IsGameThreadRunning(kThreadPause)) {
    // The nested loop ends first; the stage repeats the close afterwards.
    ErrLog("WM_CLOSE thPause.m_hThread");
    RequestGameThreadQuit(kThreadPause);
    return;
  }
  g_bClosing = true;
  ErrLog("WM_CLOSE 成功！");
  if (cMusicPort* pMusic = GameWndHost().Music()) pMusic->Stop();
  StopGameThreads({kThreadLoad, kThreadPause, kThreadRanking});
  ErrLog("thPause.Exit()");
  StopGameThreads({kThreadGame});
  ErrLog("thGame.Exit()");
  DestroyWindow(hWnd);
  g_bClosing = false;
}

void OnDestroy() {
  ErrLog("WM_DESTROY");
  // The editor is told while the window it is given still exists.
  if (g_bFromEditor) SendEditorEnded(1);
  g_GameWnd.m_hWnd = nullptr;
  g_hMainWnd = nullptr;
  g_bSizeMenu = false;
  PostQuitMessage(0);
}

}  // namespace

cCloseHold::cCloseHold() {
  ++g_nCloseHolds;
}

cCloseHold::~cCloseHold() {
  if (--g_nCloseHolds != 0 || !g_bCloseHeld) return;
  g_bCloseHeld = false;
  if (g_hMainWnd != nullptr) PostMessageA(g_hMainWnd, WM_CLOSE, g_bHeldForced ? kForcedClose : 0, 0);
}

void SendEditorStarted() {
  SendToEditor(TESTPLAY_START, 1);
}

void SendEditorEnded(int32_t nCode) {
  SendToEditor(TESTPLAY_END, nCode);
}

unsigned __stdcall GameLoop(void*) {
  while (GameFrameBoundary()) {
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) break;
      continue;
    }
    if (!g_bActive) {
      GameWait(1);
      continue;
    }
    if (!SceneFrameStep()) {
      PostForcedClose();
      return 1;
    }
  }
  ErrLog("GameLoop WM_QUIT!");
  return 1;
}

LRESULT cGameWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  return GameWndProc(hWnd, uMsg, wParam, lParam);
}

LRESULT CALLBACK GameClassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // Before start-up binds the window, the activation still counts: a
  // question shown then activates the game, and no later change may follow.
  if (uMsg == WM_ACTIVATEAPP && cWnd::FromHandle(hWnd) == nullptr) OnActivateApp(wParam);
  return cWnd::StaticWndProc(hWnd, uMsg, wParam, lParam);
}

LRESULT CALLBACK GameWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // The last message of a window must not bring back the handle WM_DESTROY cleared.
  if (uMsg != WM_NCDESTROY) g_GameWnd.m_hWnd = hWnd;
  AddSizeMenuOnce(hWnd);
  g_GameWnd.GetCursorPos(0, kMouseAll);
  switch (uMsg) {
    case WM_CREATE:
      g_GameWnd.m_bInit = 1;
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_MOVE:
      KeepClientOnScreen(hWnd);
      return 0;
    case WM_SIZE:
      g_GameWnd.UpdateLayout();
      return 0;
    case WM_PAINT:
      if (Direct3DRuns()) break;
      PaintDirectDraw(hWnd);
      return 0;
    case WM_CLOSE:
      OnClose(hWnd, wParam);
      return 0;
    case WM_ACTIVATEAPP:
      OnActivateApp(wParam);
      return 0;
    case WM_GETMINMAXINFO:
      if (Direct3DRuns()) break;
      g_GameWnd.OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) PostMessageA(hWnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_COMMAND:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      return 0;
    case WM_SYSCOMMAND:
      if (wParam < static_cast<WPARAM>(kSizeMenuFirst) || wParam > static_cast<WPARAM>(kSizeMenuLast)) break;
      ResizeToMenuSize(hWnd, static_cast<int>(wParam));
      return 0;
    case WM_PALETTECHANGED:
      if (reinterpret_cast<HWND>(wParam) == hWnd) return 0;
      ReapplyPalette();
      return 0;
    case WM_QUERYNEWPALETTE:
      ReapplyPalette();
      return 0;
    case UM_NAMEENTRY:
    case UM_LOADSTAGE:
    case UM_LOADREPLAY:
    case UM_SAVEREPLAY:
    case UM_PLAYSE:
    case UM_BGM:
    case UM_RESTORE:
      ServeGameRequest(uMsg, wParam, lParam);
      return 0;
  }
  return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}
