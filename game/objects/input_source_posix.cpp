// Native builds have no input devices: no key is down, no joystick answers.
#include "game/objects/input_source.h"

namespace {

class cNoInput : public IInputSource {
 public:
  int16_t AsyncKeyState(int) override { return 0; }
  bool PollJoystick(int, cJoyPos&) override { return false; }
};

}  // namespace

IInputSource& PlatformInputSource() {
  static cNoInput s_None;
  return s_None;
}
