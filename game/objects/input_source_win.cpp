/*
 * Answers key and joystick reads directly from the Windows calls, keeping no state between them.
 */
#include "game/objects/input_source_win.h"

#include <windows.h>
// After windows.h, which it needs.
#include <mmsystem.h>

static_assert(sizeof(JOYINFOEX) == 52, "the joystick poll's structure");

int16_t cInputSourceWin::AsyncKeyState(int nVk) {
  return GetAsyncKeyState(nVk);
}

bool cInputSourceWin::PollJoystick(int nJoy, cJoyPos& pos) {
  JOYINFOEX info = {};
  // joyGetPosEx requires the structure's size to be set beforehand.
  info.dwSize = sizeof(info);
  info.dwFlags = JOY_RETURNX | JOY_RETURNY | JOY_RETURNBUTTONS;  // 131
  if (joyGetPosEx(static_cast<UINT>(JOYSTICKID1 + nJoy), &info) != JOYERR_NOERROR) return false;
  // Written only after a successful poll, so a failure leaves the caller's values alone.
  pos.dwX = info.dwXpos;
  pos.dwY = info.dwYpos;
  pos.dwButtons = info.dwButtons;
  return true;
}

IInputSource& PlatformInputSource() {
  static cInputSourceWin s_Devices;
  return s_Devices;
}
