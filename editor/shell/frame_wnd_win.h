// The editor's frame window: the main window, created outside the screen so
// that only its task-bar entry shows. It owns the stage editor window, which
// it creates and re-creates, restores the editor's windows from the task
// bar, asks before the editor ends, and hears the game's test-play messages.
#pragma once

#include <windows.h>

#include "framework/windows/wnd_win.h"

class cStageEditWnd;

class cFrameWnd : public cWnd {
 public:
  cFrameWnd() = default;
  ~cFrameWnd() override;

  // Binds the object to the framework (no template, no parent) and its
  // window procedure.
  void Init(cWndList* pWndList);
  // A new stage editor window (the old one deleted), created modeless and
  // shown.
  void CreateStageEditWnd();
  // WM_USER: the stage editor window deleted after a short pause and, with
  // code 1, made anew over the same stage.
  void RecreateStageEditWnd(int nCode);
  // Back from the task bar: the frame restored, the focus asked back, and
  // the current editor's windows shown again if the user had minimised them.
  void RestoreEditor();

  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnCreate(WPARAM wParam, LPARAM lParam) override;

  cStageEditWnd* m_pStageEditWnd = nullptr;

 private:
  void OnActivateApp(WPARAM wParam, LPARAM lParam);
  // The game's test-play messages.
  LRESULT OnCopyData(WPARAM wParam, LPARAM lParam);
  // The game's end of a test play: the history sized again for the stage,
  // the stage editor window active, no test play running.
  void OnTestPlayEnd();
  // The test-play game's process has ended (launch number wLaunch) with
  // the exit code lExit.
  void OnGameEnded(WPARAM wLaunch, LPARAM lExit);
};

extern cFrameWnd g_FrameWnd;
// The frame window, also the framework's main window g_hMainWnd.
extern HWND g_hFrameWnd;

// Registers the window class Quorvane_Editor: false when it cannot be.
bool RegisterEditorClass(HINSTANCE hInst);
// Creates the frame window outside the screen, sized for a 640 x 480 client
// area: its handle, or null.
HWND CreateFrameWnd(HINSTANCE hInst);
