#include "game/shell/game_entry_win.h"

#include "base/report.h"
#include "data_model/serial.h"
#include "framework/program/instance_mutex_win.h"
#include "framework/program/start_folder_win.h"
#include "framework/program/system_report_win.h"
#include "framework/windows/main_window_win.h"
#include "game/shell/game_requests_win.h"
#include "game/shell/game_window_win.h"
#include "game/shell/menu_host.h"
#include "game/shell/stage_host_win.h"

const char kGameClass[] = "Quorvane";
HICON g_hGameIcon = nullptr;
HICON g_hGameIconSmall = nullptr;

namespace {

const char kMutexName[] = "ゲーム";
const char kTwiceCaption[] = "二重起動";
const int kIconId = 101;
// How long a running instance that was told to end gets to go.
const DWORD kEndWaitMs = 500;
const int kClientW = 640;
const int kClientH = 480;
const int kWindowPos = 100;

// Another instance runs: ends it when the user asks to. False when this
// start is to stop, with its exit code in nExit (0: the user said No).
bool EndRunningInstance(int& nExit) {
  nExit = 0;
  if (MessageBoxA(
          nullptr,
          "既に起動しています。\n実行中のプログラムを閉じて再起動しますか？\n\nWould you like to restart the "
          "game?",
          kTwiceCaption, MB_YESNO) != IDYES)
    return false;
  HWND hOther = FindWindowA(kGameClass, nullptr);
  if (hOther == nullptr) return true;
  DWORD dwPid = 0;
  GetWindowThreadProcessId(hOther, &dwPid);
  HANDLE hProcess = OpenProcess(PROCESS_ALL_ACCESS, FALSE, dwPid);
  if (hProcess == nullptr) {
    MessageBoxA(nullptr, "プログラムの終了に失敗しました。", kTwiceCaption, MB_OK);
    nExit = kExitStartFailed;
    return false;
  }
  TerminateProcess(hProcess, 0);
  WaitForSingleObject(hProcess, kEndWaitMs);
  CloseHandle(hProcess);
  return true;
}

HICON LoadGameIcon(HINSTANCE hInst, int nMetricX, int nMetricY) {
  return static_cast<HICON>(LoadImageA(hInst, MAKEINTRESOURCEA(kIconId), IMAGE_ICON,
                                       GetSystemMetrics(nMetricX), GetSystemMetrics(nMetricY), 0));
}

bool RegisterGameClass(HINSTANCE hInst) {
  g_hGameIcon = LoadGameIcon(hInst, SM_CXICON, SM_CYICON);
  g_hGameIconSmall = LoadGameIcon(hInst, SM_CXSMICON, SM_CYSMICON);
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof(wc);
  wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = GameClassProc;
  wc.hInstance = hInst;
  wc.hIcon = g_hGameIcon;
  wc.hIconSm = g_hGameIconSmall;
  wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  wc.lpszClassName = kGameClass;
  return RegisterClassExA(&wc) != 0;
}

// Runs the messages until WM_QUIT and returns its wParam.
int MessageLoop() {
  MSG msg;
  for (;;) {
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) break;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    } else if (!g_bActive) {
      WaitMessage();
    }
    Sleep(1);
  }
  return static_cast<int>(msg.wParam);
}

// A start that cannot go on: everything made so far is released. A start
// the player called off ends as an orderly end does.
int FailedStart(cInstanceMutex& mutex) {
  GameEnd();
  if (g_bFromEditor) SendEditorEnded(0);
  mutex.Close();
  return g_bStartCancelled ? 0 : kExitStartFailed;
}

}  // namespace

int GameMain(HINSTANCE hInst, const char* pCmdLine, int nCmdShow, const cGameInitStep* pSteps,
             size_t nSteps) {
  ErrLogSet(0, "EC_Game.txt");
  if (!OpenStartFolder("Report_Game.txt")) return kExitStartFailed;
  Report("App : ver %u", cSerial::kVersion);
  SysReport();

  g_bFromEditor = nCmdShow == SW_SHOW ? 1 : 0;
  // Boxes and dialogs of the main thread wait for the game threads to park.
  InstallGameModalGuard();

  cInstanceMutex mutex(kMutexName);
  int nRefused = 0;
  if (!mutex.Create() && !EndRunningInstance(nRefused)) return nRefused;
  if (!RegisterGameClass(hInst)) return kExitStartFailed;

  // The window is bound to its object only once start-up has got that far.
  const DWORD dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  g_GameWnd.SetLayout(kClientW, kClientH, kClientW, kClientH, kClientW, kClientH, dwStyle, 0, 0, 0, 0, 0);
  g_GameWnd.m_hWnd =
      CreateWindowExA(0, kGameClass, "", dwStyle, kWindowPos, kWindowPos, g_GameWnd.m_rcOuter.right,
                      g_GameWnd.m_rcOuter.bottom, nullptr, nullptr, hInst, nullptr);
  if (g_GameWnd.m_hWnd == nullptr) {
    ErrBox("ウインドウが生成出来ません！");
    return kExitStartFailed;
  }
  g_GameWnd.CenterOnDesktop();
  if (g_bFromEditor) SendEditorStarted();

  if (!GameInit(pCmdLine, nCmdShow, pSteps, nSteps)) return FailedStart(mutex);

  g_bLoopStarted = 1;
  InstallGameRequests();
  InstallStageHost();
  InstallMenuHost();
  if (!StartGameThread(kThreadGame, GameLoop, nullptr)) {
    ReportErr("ゲームスレッドを開始できませんでした！");
    return FailedStart(mutex);
  }
  const int nExit = MessageLoop();
  // A window destroyed without its close leaves threads behind.
  StopAllGameThreads();
  // The releases and the runtime's own end could wait forever on a lock a
  // terminated thread held; the system frees what the program holds.
  if (GameThreadWasTerminated()) TerminateProcess(GetCurrentProcess(), static_cast<UINT>(nExit));
  GameEnd();
  return nExit;
}
