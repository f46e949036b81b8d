// The editor started inside the test process, as its entry point would, on
// a fresh copy of the sample project: tests change the copy's files, Start
// runs EditorInit, then they send the editor's windows real messages and
// read back its state, windows and files. The end destroys the frame window,
// serves the remaining messages and runs EditorTerm, as the program's end
// does; the box watcher's main window is put back.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/hang_time.h"
#include "tests/support/temp_dir.h"

namespace qvtest {

class EditorSession {
 public:
  EditorSession();
  ~EditorSession();
  EditorSession(const EditorSession&) = delete;
  EditorSession& operator=(const EditorSession&) = delete;

  // EditorInit's result.
  bool Start();
  // The stage stored as the last one, Start, the messages that follow
  // served and the start's boxes taken: Start's result.
  bool StartOn(const std::string& strStage);
  // End with every question of the end answered No, so that the end saves
  // no stage; the boxes are taken and the answer is OK again.
  int EndUnsaved();
  // Serves this thread's messages as the editor's loop does (without its
  // idle step) until none is left, then for nMs more milliseconds.
  void Pump(DWORD nMs = 0);
  // Serves them so until done() holds or nMs pass: done()'s last answer.
  bool PumpUntil(const std::function<bool()>& done, DWORD nMs = kHangMs);
  // Destroys the frame window (which ends the loop) and serves what
  // follows; EditorTerm runs. 0 when WM_QUIT came, with its wParam.
  int End();
  const std::filesystem::path& Dir() const { return m_Dir.path(); }
  std::string Report() const;

 private:
  TempDir m_Dir;
  HWND m_hTestMain;
  bool m_bEnded = false;
};

// The editor's idle steps run by the test, each without the wait for a
// message that starts it in the program: the messages are served as the
// editor's loop serves them, then one idle step runs, until a condition
// holds.
class IdleSteps {
 public:
  IdleSteps();
  ~IdleSteps();
  IdleSteps(const IdleSteps&) = delete;
  IdleSteps& operator=(const IdleSteps&) = delete;

  // done()'s last answer; a generous time-out only ends a hang.
  bool Until(const std::function<bool()>& done, DWORD nMs = kHangMs);
  // One round: the waiting messages, then one idle step.
  void Step();

 private:
  class Clock;
  Clock* m_pClock;
};

// The stage the next start reopens, stored in a fresh "e_data\\EditConfig.dat".
void WriteLastStage(const std::string& strPath);

// The stage editor window's view size as its window now measures.
SIZE StageViewSize(HWND hWnd);

}  // namespace qvtest
