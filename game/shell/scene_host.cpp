/*
 * Picks how a DirectDraw frame is shown and gives the host's defaults, which draw nothing and
 * report success so that the frame step runs on without a display.
 */
#include "game/shell/scene_host.h"

#include "base/platform.h"
#include "framework/program/frame_timer.h"

// Above 60 fps both answers avoid the vertical blank, whose wait would hold a faster stage to the
// monitor's refresh rate.
ePresentWay ChoosePresentWay(bool bWindow, bool bNoFlip, bool bAbove60) {
  if (bWindow) return bAbove60 ? kPresentBlit : kPresentVBlankBlit;
  return bNoFlip || bAbove60 ? kPresentCopy : kPresentFlip;
}

// Without a display: no back end, nothing to show or restore.
int cSceneHost::Display() {
  return kDisplayNone;
}

bool cSceneHost::WindowMode() {
  return true;
}

bool cSceneHost::FrameDue(int32_t nRate) {
  return FrameTimer::FrameDue(static_cast<uint32_t>(nRate));
}

bool cSceneHost::Wait(uint32_t dwMs) {
  PlatformSleep(dwMs);
  return true;
}

int cSceneHost::RestoreLost() {
  return 1;
}

int cSceneHost::PresentD3D(int32_t) {
  return 1;
}

void cSceneHost::PresentDD(ePresentWay) {}
void cSceneHost::SendRestore() {}
void cSceneHost::SendBgm(int) {}
void cSceneHost::SendStageBgm(int32_t) {}
void cSceneHost::DrawFps(int, const char*) {}

bool cSceneHost::DrawLoadingPicture() {
  return false;
}
