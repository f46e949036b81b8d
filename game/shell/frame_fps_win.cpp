// The frame-due test of the Direct3D present on the system clock.
#include "framework/frame_timer.h"
#include "framework/platform.h"
#include "game/graphics/dd_display_win.h"
#include "game/shell/frame_stats.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/scene_present_win.h"

bool FrameFpsDebug(int nRate, int bShow, DDSURFACEDATA* pFont) {
  if (lpDTCon == nullptr || nRate <= 0) return true;
  const bool bText = bShow != 0 && pFont != nullptr;
  cFpsDebug& state = FrameFpsState();
  if (!state.Due(static_cast<uint32_t>(nRate), bText, FrameTimer::ProcTime(0), g_SceneMgr.m_dwFps,
                 PlatformMilliseconds()))
    return false;
  // The debug text (state.DebugText()) is drawn at (0, 16) once digit
  // text exists.
  return true;
}
