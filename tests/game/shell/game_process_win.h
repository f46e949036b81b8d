// Runs the game program as a separate process on a project folder, answers
// its boxes, and plays the editor's window that a test play reports to.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

class cGameOption;

namespace qvtest {

// Copies into the current folder the sample project's pictures that the
// game's start loads: the sheets of "bmp", the palette picture of
// "bmp\plt" and the half-blend tables of "bmp\hbt".
void CopyStartPictures();

// Writes the player's options "user_data\Option.dat" into the current
// folder, the project the game is started on: 1 when written.
int WritePlayerOptions(cGameOption& option);

// A box of another process: its text and caption.
struct ProcessBox {
  std::string text;
  std::string caption;
};

// The editor's window as the game looks for it, on the test's thread; it
// notes every test-play message it receives.
class FakeEditor {
 public:
  struct Received {
    ULONG_PTR dwData;
    DWORD cbData;
    int32_t nValue;
    HWND hGame;
  };
  FakeEditor();
  ~FakeEditor();
  std::vector<Received> Take();

 private:
  HWND m_hWnd = nullptr;
};

class GameProcess {
 public:
  // Starts exe in dir with the command tail and the show command.
  GameProcess(const std::filesystem::path& exe, const std::filesystem::path& dir, const std::string& tail,
              int nShow);
  // Ends the process if it still runs.
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool Started() const { return m_pi.hProcess != nullptr; }
  // The game's visible main window once it shows, null when the process
  // ended or the time ran out. Messages of this thread are served meanwhile.
  HWND WaitWindow(DWORD dwTimeoutMs = 30000);
  // The next box the process shows, answered with nAnswer (a button id);
  // false when none came.
  bool WaitBox(ProcessBox& box, int nAnswer, DWORD dwTimeoutMs = 30000);
  // The next dialog or box the process shows, left for the caller to
  // answer; null when none came.
  HWND WaitDialog(DWORD dwTimeoutMs = 30000);
  // The exit code, or STILL_ACTIVE when the time ran out.
  DWORD WaitExit(DWORD dwTimeoutMs = 30000);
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
  bool m_bShowedWindow = false;
  std::vector<HWND> m_vAnswered;
};

}  // namespace qvtest
