// Runs one of the programs as a separate process on a project folder and
// answers its boxes, for tests that drive the whole program under Wine.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/hang_time.h"

namespace qvtest {

// A box of another process: its text and caption.
struct ProcessBox {
  std::string text;
  std::string caption;
};

// The windows of the process of that class (visible ones only with
// bVisibleOnly), in the system's order.
std::vector<HWND> WindowsOfProcess(DWORD dwPid, const char* pClass, bool bVisibleOnly);
std::string WindowTitle(HWND hWnd);

// CreateProcessA of the command line (in dir when given), made again, twice,
// when Wine on a busy machine refuses the start (error 1359); the refusals
// are said on the error output. False with GetLastError() as the system left
// it.
bool StartProcess(const std::string& strCmd, const char* pDir, STARTUPINFOA& si, PROCESS_INFORMATION& pi,
                  BOOL bInheritHandles = FALSE);

class ProgramProcess {
 public:
  // Starts exe in dir with the command tail and the show command; its main
  // window is the visible window of class pMainClass. With bBoxesOnly the
  // waits for dialogs see message boxes only (a program whose main windows
  // are dialogs themselves).
  ProgramProcess(const std::filesystem::path& exe, const std::filesystem::path& dir, const std::string& tail,
                 int nShow, const char* pMainClass, bool bBoxesOnly = false);
  // Ends the process if it still runs.
  ~ProgramProcess();
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;

  bool Started() const { return m_pi.hProcess != nullptr; }
  // The visible main window once it shows, null when the process ended or
  // the time ran out. Messages of this thread are served meanwhile.
  HWND WaitWindow(DWORD dwTimeoutMs = kHangMs);
  // Serves this thread's messages until done() holds (true) or the time
  // runs out or the process ends (done()'s last answer).
  bool WaitUntil(const std::function<bool()>& done, DWORD dwTimeoutMs = kHangMs);
  // A visible window of the process of that class whose title starts with
  // strTitle, once it shows; null when none did in time.
  HWND WaitWindowOf(const char* pClass, const std::string& strTitle, DWORD dwTimeoutMs = kHangMs);
  // The next box the process shows, answered with nAnswer (a button id);
  // false when none came.
  bool WaitBox(ProcessBox& box, int nAnswer, DWORD dwTimeoutMs = kHangMs);
  // The next dialog or box the process shows, left for the caller to
  // answer; null when none came.
  HWND WaitDialog(DWORD dwTimeoutMs = kHangMs);
  // The exit code, or STILL_ACTIVE when the time ran out.
  DWORD WaitExit(DWORD dwTimeoutMs = kHangMs);
  // Closes the main window as its close box would and waits for the exit.
  DWORD Close();
  // Whether the process ever showed its main window while it was watched.
  bool ShowedWindow() const { return m_bShowedWindow; }
  DWORD Pid() const { return m_pi.dwProcessId; }

 private:
  HWND FindMainWindow();
  // Serves messages until done() or the time runs out or the process ends.
  template <class F>
  bool WaitFor(F done, DWORD dwTimeoutMs);

  PROCESS_INFORMATION m_pi = {};
  std::string m_strMainClass;
  bool m_bBoxesOnly;
  bool m_bShowedWindow = false;
  std::vector<HWND> m_vAnswered;
};

}  // namespace qvtest
