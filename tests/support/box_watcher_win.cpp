// Under Wine the programs' real message boxes appear; a watcher thread finds
// each one the test process shows, notes its text and caption, and presses
// the answer the test chose, so portable tests run unchanged on Windows.
#include <windows.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "base/platform_ui.h"
#include "framework/windows/main_window_win.h"
#include "tests/support/platform_host.h"

namespace {

std::mutex g_lock;
std::vector<qvtest::ShownBox> g_boxes;
std::atomic<int> g_answer{QV_IDOK};
std::deque<int> g_queued;  // under g_lock
std::atomic<int> g_posted{0};
std::atomic<int> g_destroyed{0};

std::string WindowText(HWND hWnd) {
  char szBuf[2048] = {};
  GetWindowTextA(hWnd, szBuf, sizeof(szBuf));
  return szBuf;
}

std::vector<HWND> g_answered;  // boxes already answered and not yet gone

BOOL CALLBACK AnswerBox(HWND hWnd, LPARAM) {
  DWORD pid = 0;
  GetWindowThreadProcessId(hWnd, &pid);
  char szClass[16] = {};
  GetClassNameA(hWnd, szClass, sizeof(szClass));
  if (pid != GetCurrentProcessId() || lstrcmpA(szClass, "#32770") != 0 || !IsWindowVisible(hWnd)) return TRUE;
  // Only message boxes: they have their message text item; file and folder
  // dialogs, which tests drive themselves, have edit fields, combo boxes or
  // trees.
  if (GetDlgItem(hWnd, 0xFFFF) == nullptr || FindWindowExA(hWnd, nullptr, "Edit", nullptr) || FindWindowExA(hWnd, nullptr, "ComboBox", nullptr) ||
      FindWindowExA(hWnd, nullptr, "ComboBoxEx32", nullptr) ||
      FindWindowExA(hWnd, nullptr, "SysTreeView32", nullptr))
    return TRUE;
  for (HWND h : g_answered) {
    if (h == hWnd) return TRUE;
  }
  g_answered.push_back(hWnd);
  HWND hText = GetDlgItem(hWnd, 0xFFFF);  // the message text of a message box
  int nAnswer = g_answer.load();
  {
    std::lock_guard<std::mutex> hold(g_lock);
    g_boxes.push_back({hText ? WindowText(hText) : std::string(), WindowText(hWnd), 0});
    if (!g_queued.empty()) {
      nAnswer = g_queued.front();
      g_queued.pop_front();
    }
  }
  HWND hButton = GetDlgItem(hWnd, nAnswer);
  if (hButton == nullptr) hButton = GetDlgItem(hWnd, IDOK);
  if (hButton == nullptr) hButton = GetDlgItem(hWnd, IDYES);
  PostMessageA(hWnd, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hButton), BN_CLICKED), reinterpret_cast<LPARAM>(hButton));
  return TRUE;
}

// A stand-in main window on the test's main thread: it counts the ways it
// is asked to close and never goes away for good.
LRESULT CALLBACK MainProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (uMsg == WM_CLOSE) {
    ++g_posted;
    return 0;
  }
  if (uMsg == WM_DESTROY) {
    ++g_destroyed;
    return 0;
  }
  return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

void MakeMainWindow() {
  static bool bRegistered = false;
  if (!bRegistered) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = MainProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "QvTestMain";
    RegisterClassA(&wc);
    bRegistered = true;
  }
  g_hMainWnd = CreateWindowA("QvTestMain", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
}

struct Watcher {
  Watcher() {
    MakeMainWindow();
    std::thread([] {
      for (;;) {
        std::vector<HWND> vLive;
        for (HWND h : g_answered) {
          if (IsWindow(h)) vLive.push_back(h);
        }
        g_answered.swap(vLive);
        EnumWindows(AnswerBox, 0);
        // Give the box time to close before looking again.
        Sleep(10);
      }
    }).detach();
  }
};
Watcher g_watcher;

}  // namespace

namespace qvtest {

std::vector<ShownBox> TakeShownBoxes() {
  std::lock_guard<std::mutex> hold(g_lock);
  std::vector<ShownBox> out;
  out.swap(g_boxes);
  return out;
}

void SetBoxAnswer(int answer) { g_answer = answer; }

void SetBoxAnswers(const std::vector<int>& answers) {
  std::lock_guard<std::mutex> hold(g_lock);
  g_queued.assign(answers.begin(), answers.end());
}

CloseCounts TakeCloseCounts() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  if (!IsWindow(g_hMainWnd)) MakeMainWindow();
  CloseCounts counts;
  counts.posted = g_posted.exchange(0);
  counts.destroyed = g_destroyed.exchange(0);
  return counts;
}

int TakeCloseRequests() {
  CloseCounts counts = TakeCloseCounts();
  return counts.posted + counts.destroyed;
}

}  // namespace qvtest
