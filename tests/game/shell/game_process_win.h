// Runs the game program as a separate process on a project folder, answers
// its boxes, and plays the editor's window that a test play reports to.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/program_process_win.h"

class cGameOption;

namespace qvtest {

// Copies into the current folder the sample project's pictures that the
// game's start loads: the sheets of "bmp", the palette picture of
// "bmp\plt" and the half-blend tables of "bmp\hbt".
void CopyStartPictures();

// Writes the player's options "user_data\Option.dat" into the current
// folder, the project the game is started on: 1 when written.
int WritePlayerOptions(cGameOption& option);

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

// The game program's process; its main window is of class Quorvane.
class GameProcess : public ProgramProcess {
 public:
  GameProcess(const std::filesystem::path& exe, const std::filesystem::path& dir, const std::string& tail,
              int nShow)
      : ProgramProcess(exe, dir, tail, nShow, "Quorvane") {}
};

}  // namespace qvtest
