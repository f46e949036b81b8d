/*
 * Lets a Direct3D frame through when the shared cFpsDebug state says it is due on the system
 * clock, and then draws the debug text to the back buffer.
 */
#include "game/graphics/frame_fps_win.h"

#include "base/platform.h"
#include "framework/program/frame_timer.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/digit_text_win.h"
#include "game/graphics/frame_fps.h"

bool FrameFpsDebug(int nRate, int bShow, DDSURFACEDATA* pFont, int nCellW, int nCellH) {
  if (lpDTCon == nullptr || nRate <= 0) return true;
  const bool bText = bShow != 0 && pFont != nullptr;
  cFpsDebug& state = FrameFpsState();
  // Passing bText instead of bShow keeps the rings from filling when there is no font picture.
  if (!state.Due(static_cast<uint32_t>(nRate), bText, FrameTimer::ProcTime(0), FrameTimer::CountFps(0),
                 PlatformMilliseconds()))
    return false;
  if (bText) DDBltTextF(&g_BackBuffer, 0, 16, nCellW, nCellH, pFont, "%s", state.DebugText().c_str());
  return true;
}
