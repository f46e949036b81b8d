// A main window for tests: writes down every request and serves the file
// requests at once (their done flag set, the file chosen or not), or leaves
// them waiting and starts closing instead.
#pragma once

#include <utility>
#include <vector>

#include "game/objects/window_request.h"

namespace qvtest {

class cRecordingWindow : public IMainWindow {
 public:
  cRecordingWindow() { SetMainWindow(this); }
  ~cRecordingWindow() override {
    SetMainWindow(nullptr);
    g_bQuit = 0;
  }
  bool Send(uint32_t nMsg, uintptr_t wParam, intptr_t) override {
    m_vSent.emplace_back(nMsg, wParam);
    if (nMsg == UM_LOADSTAGE || nMsg == UM_LOADREPLAY || nMsg == UM_SAVEREPLAY) {
      if (m_bCloseInstead) {
        g_bQuit = 1;
        return true;
      }
      g_bFileChosen = m_bChoose;
      g_bFileDone = 1;
    }
    return true;
  }

  std::vector<std::pair<uint32_t, uintptr_t>> m_vSent;
  int m_bChoose = 1;
  bool m_bCloseInstead = false;
};

}  // namespace qvtest
