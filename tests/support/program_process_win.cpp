/*
 * Starts a program as a separate process and drives it from outside by finding its top-level
 * windows and posting messages to them. The waits for windows, boxes and the exit share one
 * polling loop, which serves this thread's messages, looks for the main window and stops when the
 * condition holds, the process ends or the time is up. Dialogs already handed out are remembered,
 * so each wait for a box looks for a new one.
 */
#include "tests/support/program_process_win.h"

#include <cstdio>

#include "tests/support/run_events_win.h"

namespace qvtest {

namespace {

struct FindArgs {
  DWORD dwPid;
  const char* pClass;
  bool bVisibleOnly;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND hWnd, LPARAM lParam) {
  FindArgs& args = *reinterpret_cast<FindArgs*>(lParam);
  DWORD dwPid = 0;
  GetWindowThreadProcessId(hWnd, &dwPid);
  char szClass[64] = {};
  GetClassNameA(hWnd, szClass, sizeof(szClass));
  if (dwPid == args.dwPid && lstrcmpA(szClass, args.pClass) == 0 &&
      (!args.bVisibleOnly || IsWindowVisible(hWnd)))
    args.found.push_back(hWnd);
  // TRUE keeps the enumeration going, so that every match is collected.
  return TRUE;
}

}  // namespace

bool StartProcess(const std::string& strCmd, const char* pDir, STARTUPINFOA& si, PROCESS_INFORMATION& pi,
                  BOOL bInheritHandles) {
  // CreateProcessA takes a non-const command line, so it gets a writable copy with its own
  // terminator.
  std::vector<char> cmd(strCmd.begin(), strCmd.end());
  cmd.push_back('\0');
  for (int nTry = 0;; ++nTry) {
    if (CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, bInheritHandles, 0, nullptr, pDir, &si, &pi))
      return true;
    // Leaves hProcess null after a failed start, which is what Started() and the destructor test.
    pi = {};
    // Only this error is tried again, and nTry runs 0, 1, 2: three starts at most, with a second's
    // pause between them.
    if (GetLastError() != ERROR_INTERNAL_ERROR || nTry == 2) return false;
    std::fprintf(stderr, "the start of %s was refused (error 1359); starting it again\n", strCmd.c_str());
    NoteRunEvent("Wine refused the start of " + strCmd + " (error 1359); started again");
    Sleep(1000);
  }
}

std::vector<HWND> WindowsOfProcess(DWORD dwPid, const char* pClass, bool bVisibleOnly) {
  FindArgs args = {dwPid, pClass, bVisibleOnly, {}};
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&args));
  return args.found;
}

std::string WindowTitle(HWND hWnd) {
  char szBuf[2048] = {};
  GetWindowTextA(hWnd, szBuf, sizeof(szBuf));
  return szBuf;
}

ProgramProcess::ProgramProcess(const std::filesystem::path& exe, const std::filesystem::path& dir,
                               const std::string& tail, int nShow, const char* pMainClass, bool bBoxesOnly)
    : m_strMainClass(pMainClass), m_bBoxesOnly(bBoxesOnly) {
  std::string strCmd = "\"" + exe.string() + "\"";
  if (!tail.empty()) strCmd += " " + tail;
  STARTUPINFOA si = {};
  si.cb = sizeof(si);
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = static_cast<WORD>(nShow);
  const std::string strDir = dir.string();
  // The result is not kept; a caller learns of a failed start from Started().
  StartProcess(strCmd, strDir.c_str(), si, m_pi);
}

ProgramProcess::~ProgramProcess() {
  if (m_pi.hProcess == nullptr) return;
  // A wait of 0 ms only asks for the state: WAIT_TIMEOUT means the process still runs.
  // TerminateProcess returns before the process is gone, hence the second wait of up to 5 seconds.
  if (WaitForSingleObject(m_pi.hProcess, 0) == WAIT_TIMEOUT) {
    TerminateProcess(m_pi.hProcess, 99);
    WaitForSingleObject(m_pi.hProcess, 5000);
  }
  CloseHandle(m_pi.hThread);
  CloseHandle(m_pi.hProcess);
}

HWND ProgramProcess::FindMainWindow() {
  std::vector<HWND> v = WindowsOfProcess(m_pi.dwProcessId, m_strMainClass.c_str(), true);
  if (v.empty()) return nullptr;
  m_bShowedWindow = true;
  return v[0];
}

template <class F>
bool ProgramProcess::WaitFor(F done, DWORD dwTimeoutMs) {
  const DWORD dwStart = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    // Called for its side effect: it sets m_bShowedWindow even when the caller waits for something
    // else.
    FindMainWindow();
    if (done()) return true;
    // The condition is asked once more after the exit, so something the process did between the
    // last check and its end still counts.
    if (WaitForSingleObject(m_pi.hProcess, 0) != WAIT_TIMEOUT) return done();
    // The unsigned difference stays right when the tick count wraps to 0.
    if (GetTickCount() - dwStart >= dwTimeoutMs) return false;
    // Wakes early for a message or the process's exit. Another process's new window need not wake
    // this thread, so the condition is polled about every 10 ms.
    MsgWaitForMultipleObjects(1, &m_pi.hProcess, FALSE, 10, QS_ALLINPUT);
  }
}

HWND ProgramProcess::WaitWindow(DWORD dwTimeoutMs) {
  HWND hWnd = nullptr;
  WaitFor([&] { return (hWnd = FindMainWindow()) != nullptr; }, dwTimeoutMs);
  return hWnd;
}

bool ProgramProcess::WaitUntil(const std::function<bool()>& done, DWORD dwTimeoutMs) {
  return WaitFor(done, dwTimeoutMs);
}

HWND ProgramProcess::WaitWindowOf(const char* pClass, const std::string& strTitle, DWORD dwTimeoutMs) {
  HWND hFound = nullptr;
  WaitFor(
      [&] {
        for (HWND h : WindowsOfProcess(m_pi.dwProcessId, pClass, true)) {
          // Looking backwards from position 0 tests the start of the title only. The loop runs on,
          // so the last match in the system's order is returned.
          if (WindowTitle(h).rfind(strTitle, 0) == 0) hFound = h;
        }
        return hFound != nullptr;
      },
      dwTimeoutMs);
  return hFound;
}

HWND ProgramProcess::WaitDialog(DWORD dwTimeoutMs) {
  HWND hBox = nullptr;
  WaitFor(
      [&] {
        for (HWND h : WindowsOfProcess(m_pi.dwProcessId, "#32770", true)) {
          bool bAnswered = false;
          for (HWND a : m_vAnswered) bAnswered = bAnswered || a == h;
          // A message box has its text item.
          if (!bAnswered && (!m_bBoxesOnly || GetDlgItem(h, 0xFFFF) != nullptr)) hBox = h;
        }
        return hBox != nullptr;
      },
      dwTimeoutMs);
  // An answer is only posted, so the box may still be visible at the next wait; the list keeps it
  // from being taken for a new one.
  if (hBox != nullptr) m_vAnswered.push_back(hBox);
  return hBox;
}

bool ProgramProcess::WaitBox(ProcessBox& box, int nAnswer, DWORD dwTimeoutMs) {
  HWND hBox = WaitDialog(dwTimeoutMs);
  if (hBox == nullptr) return false;
  HWND hText = GetDlgItem(hBox, 0xFFFF);
  box.text = hText ? WindowTitle(hText) : std::string();
  box.caption = WindowTitle(hBox);
  HWND hButton = GetDlgItem(hBox, nAnswer);
  // Without a button of that id nothing is posted, though text and caption are already filled in.
  if (hButton == nullptr) return false;
  PostMessageA(hBox, WM_COMMAND, MAKEWPARAM(nAnswer, BN_CLICKED), reinterpret_cast<LPARAM>(hButton));
  return true;
}

DWORD ProgramProcess::WaitExit(DWORD dwTimeoutMs) {
  // A condition that never holds leaves only the exit or the timeout to end the wait.
  WaitFor([] { return false; }, dwTimeoutMs);
  DWORD dwCode = STILL_ACTIVE;
  GetExitCodeProcess(m_pi.hProcess, &dwCode);
  return dwCode;
}

DWORD ProgramProcess::Close() {
  // With no visible main window nothing is posted, and the call just waits for the process to end
  // by itself.
  HWND hWnd = FindMainWindow();
  if (hWnd != nullptr) PostMessageA(hWnd, WM_CLOSE, 0, 0);
  return WaitExit();
}

}  // namespace qvtest
