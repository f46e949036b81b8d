// The input words of a headless run, kept as a replay keeps them: two
// streams (direction bits, button bits), each run-length coded as parallel
// lists of values and step counts. Only this file knows that layout, so
// the replay record (game/records/replay_input.h) can take its place.
//
// cScriptDevices stands in for the keyboard and joysticks: it presses what
// the game's reader (the key configuration in use, else the fixed mapping)
// turns back into exactly the words of the step, plus the script's extra
// keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/objects/input_source.h"

struct cKeyConfig;
struct cRunScript;

class cScriptInput {
 public:
  // The words of nSteps more steps; a step count below 1 adds nothing.
  void Record(uint16_t wDir, uint16_t wButton, int32_t nSteps = 1);
  // The words of the next step: true with both, false (both 0) once the
  // script has run out.
  bool Play(uint16_t& wDir, uint16_t& wButton);
  void Rewind();
  int64_t Steps() const;

 private:
  struct cStream {
    std::vector<int16_t> vValue;
    std::vector<int32_t> vRun;
    size_t nRun = 0;
    int32_t nUsed = 0;
    void Record(uint16_t wWord, int32_t nSteps);
    bool Next(uint16_t& wWord);
  };
  cStream m_Dir;
  cStream m_Button;
};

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
