// The input devices as the game reads them: the asynchronous state of a
// keyboard key and one poll of a joystick. The Windows program reads the
// real devices (input_source_win.cpp: GetAsyncKeyState, joyGetPosEx); a
// native build has none (input_source_posix.cpp); tests and the headless
// driver put a scripted source in their place.
#pragma once

#include <cstdint>

// A joystick's position (0 to 65535 on each axis, 32767 centred) and its
// button bits.
struct cJoyPos {
  uint32_t dwX = 32767;
  uint32_t dwY = 32767;
  uint32_t dwButtons = 0;
};

class IInputSource {
 public:
  virtual ~IInputSource() = default;
  // The asynchronous state of a virtual key (0 to 255): the high bit is
  // set while the key is down.
  virtual int16_t AsyncKeyState(int nVk) = 0;
  // One poll of joystick nJoy (0 to 7): true with its position and
  // buttons, false when it is absent or unplugged.
  virtual bool PollJoystick(int nJoy, cJoyPos& pos) = 0;
};

// The devices the game reads: those set by SetInputSource, else the
// platform's own.
IInputSource& InputDevices();
// Replaces the devices (null: the platform's own again).
void SetInputSource(IInputSource* pSource);
// The platform's own devices.
IInputSource& PlatformInputSource();
