// The keyboard hook of the user-interface thread. Dialogs do not receive key
// messages while one of their controls has the focus, so every dialog has a
// cHook: while it is the active window, the hook posts a copy of each key
// message to it (navigation keys as UM_HOOKKEY), and the key still reaches
// the focused control. While an input-method composition is open, Enter
// belongs to the input method and navigation keys are copied as plain key
// messages. In windows without a cHook the hook swallows Escape when no
// composition is open.
#pragma once

#include <windows.h>

// Posted to a dialog for a navigation key with the key's wParam and lParam.
const UINT UM_HOOKKEY = 2024;

class cHook {
 public:
  virtual ~cHook() = default;

  // Attaches the object to the dialog window under "cHook" and installs the
  // thread's hook when none is installed: 1 when a hook is installed
  // afterwards. nMode is the dialog's modeless flag.
  int Install(HWND hDlg, int nMode);
  // Uninstalls the hook, if any.
  static void Remove();
  static bool IsInstalled();
  // 1 while the Ctrl key is down as seen by the hook.
  static int IsCtrlDown();

  HWND m_hWnd = nullptr;
  int m_nMode = 0;
};

LRESULT CALLBACK KeyboardHookProc(int nCode, WPARAM wKey, LPARAM lFlags);
