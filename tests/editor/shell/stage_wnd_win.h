// The stage editor window as the editor's window tests reach it: the stage
// the sample project opens on, the window, and a menu command sent to it.
#pragma once

#include <windows.h>

#include "editor/shell/stage_edit_wnd_win.h"

namespace qvtest {

inline constexpr char kStage[] = "data\\lumd\\c01-1.lumd_896";

// Null while no stage editor is open.
inline HWND StageWnd() {
  return g_pStageEditWnd != nullptr ? g_pStageEditWnd->m_hWnd : nullptr;
}

inline void Command(WORD wId) {
  SendMessageA(StageWnd(), WM_COMMAND, wId, 0);
}

}  // namespace qvtest
