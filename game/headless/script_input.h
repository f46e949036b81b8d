// cScriptDevices stands in for the keyboard and joysticks: it presses what
// the game's reader (the key configuration in use, else the fixed mapping)
// turns back into exactly the words of the step, plus the script's extra
// keys.
#pragma once

#include <cstdint>

#include "game/objects/input_source.h"

struct cKeyConfig;
struct cRunScript;

class cScriptDevices : public IInputSource {
 public:
  // The script's keys and the configuration the reader goes through.
  cScriptDevices(const cRunScript& script, const cKeyConfig& config) : m_Script(script), m_Config(config) {}

  // The words and frame of the step the next read belongs to.
  void SetStep(int64_t nFrame, uint16_t wDir, uint16_t wButton);

  int16_t AsyncKeyState(int nVk) override;
  bool PollJoystick(int nJoy, cJoyPos& pos) override;

 private:
  // Entry k of the fixed mapping or of the configuration is pressed.
  bool Pressed(int k) const;

  const cRunScript& m_Script;
  const cKeyConfig& m_Config;
  int64_t m_nFrame = 0;
  uint16_t m_wDir = 0;
  uint16_t m_wButton = 0;
};
