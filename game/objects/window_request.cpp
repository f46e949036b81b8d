#include "game/objects/window_request.h"

#include "framework/platform.h"

std::atomic<int> g_bQuit{0};
std::atomic<int> g_bFileDone{0};
std::atomic<int> g_bFileChosen{0};

namespace {

std::atomic<IMainWindow*> g_pMainWindow{nullptr};

}  // namespace

IMainWindow& MainWindow() {
  IMainWindow* p = g_pMainWindow.load();
  return p != nullptr ? *p : PlatformMainWindow();
}

void SetMainWindow(IMainWindow* pWindow) {
  g_pMainWindow = pWindow;
}

int SendFileRequest(uint32_t nMsg, uintptr_t wParam) {
  g_bFileDone = 0;
  if (!MainWindow().Send(nMsg, wParam, 0)) return 0;
  while (!g_bFileDone) {
    if (g_bQuit) return 0;
    PlatformSleep(1);
  }
  return 1;
}

void RequestSound(int nSound) {
  MainWindow().Send(UM_PLAYSE, static_cast<uintptr_t>(nSound), 0);
}
