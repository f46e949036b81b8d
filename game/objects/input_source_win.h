// The real input devices: the keyboard through GetAsyncKeyState and the
// multimedia joysticks through joyGetPosEx.
#pragma once

#include "game/objects/input_source.h"

class cInputSourceWin : public IInputSource {
 public:
  int16_t AsyncKeyState(int nVk) override;
  bool PollJoystick(int nJoy, cJoyPos& pos) override;
};
