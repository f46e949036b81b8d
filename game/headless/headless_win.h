// The headless driver of the game program in test builds (QV_HEADLESS):
// runs the real program from a run script (run_script.h) with frame pacing
// off, the devices replaced by the script's input, every message box and
// dialog answered and logged, and after each frame its digest line, the
// back buffer dumped where asked and the stop conditions tested.
//
// Results, in the script's results folder:
//   digest.txt       one DigestLine per frame, up to the stop frame
//   frame_<n>.bmp    the back buffer of frame n, 24 bits
//   sounds.txt       "<frame> <sound>" per sound effect the game asked for
//   boxes.txt        "<caption>\t<text>\t<button id>" per box answered
//                    (line ends within a text written as \n; a dialog's
//                    text is that of its edit field when answered, else
//                    empty)
//   end.txt          "stop <reason>", or "closed" when the game closed
//                    before any stop, or "error <what>" for a bad script
//                    or a replay that could not be saved at the stop
// The exit code is the program's (0 after a clean close), 2 for a bad
// script.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/shell/headless_seam_win.h"

// The finished back buffer of the running display as a BMP file: false when
// there is no display or it cannot be read (8 bits per pixel).
bool DumpBackBuffer(const std::string& strPath);

// A thread that answers every message box and every dialog with a default
// button of this process with that button and logs it. A dialog with an
// edit field first gets strTyped typed into it, when that is not empty.
class cBoxAnswerer {
 public:
  ~cBoxAnswerer() { Stop(); }
  bool Start(const std::string& strLogPath, const std::string& strTyped = std::string());
  void Stop();

 private:
  static DWORD WINAPI Main(void* pArg);
  void Sweep();
  HANDLE m_hThread = nullptr;
  HANDLE m_hStop = nullptr;
  FILE* m_pLog = nullptr;
  std::string m_strTyped;
  std::vector<HWND> m_vAnswered;  // boxes answered that still exist
};

// Writes bytes to a file: false when it cannot be written whole.
bool WriteWholeFile(const std::string& strPath, const void* pData, size_t nSize);
