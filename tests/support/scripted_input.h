// Input devices for tests: keys held and joysticks plugged in by the test,
// with every joystick poll counted.
#pragma once

#include <map>
#include <set>

#include "game/objects/input_source.h"

namespace qvtest {

class cScriptedInput : public IInputSource {
 public:
  int16_t AsyncKeyState(int nVk) override { return m_Keys.count(nVk) ? int16_t(-32768) : int16_t(0); }
  bool PollJoystick(int nJoy, cJoyPos& pos) override {
    ++m_Polls[nJoy];
    auto it = m_Joy.find(nJoy);
    if (it == m_Joy.end()) return false;
    pos = it->second;
    return true;
  }

  // Only these keys are down.
  void Hold(std::initializer_list<int> keys) { m_Keys = keys; }
  // A joystick answers with this position and buttons.
  void PlugIn(int nJoy, uint32_t dwX = 32767, uint32_t dwY = 32767, uint32_t dwButtons = 0) {
    m_Joy[nJoy] = {dwX, dwY, dwButtons};
  }
  void Unplug(int nJoy) { m_Joy.erase(nJoy); }
  // Polls of a joystick since the last call.
  int TakePolls(int nJoy) {
    const int n = m_Polls[nJoy];
    m_Polls[nJoy] = 0;
    return n;
  }

  std::set<int> m_Keys;
  std::map<int, cJoyPos> m_Joy;
  std::map<int, int> m_Polls;
};

}  // namespace qvtest
