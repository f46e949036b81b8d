#include "game/headless/script_input.h"

#include <climits>

#include "game/headless/run_script.h"
#include "game/objects/input.h"
#include "game/objects/key_config.h"

namespace {

// The fixed mapping's keys: left, right, up, down, then buttons 1 to 8.
constexpr int kFixedKeys[12] = {37, 39, 38, 40, 'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F'};
constexpr uint16_t kDirBits[4] = {kDirLeft, kDirRight, kDirUp, kDirDown};
// Stick positions well inside the reader's direction zones.
constexpr uint32_t kStickMin = 0;
constexpr uint32_t kStickMax = 65535;

}  // namespace

void cScriptInput::cStream::Record(uint16_t wWord, int32_t nSteps) {
  if (nSteps < 1) return;
  const int16_t nValue = static_cast<int16_t>(wWord);
  if (!vValue.empty() && vValue.back() == nValue && vRun.back() <= INT32_MAX - nSteps) {
    vRun.back() += nSteps;
    return;
  }
  vValue.push_back(nValue);
  vRun.push_back(nSteps);
}

bool cScriptInput::cStream::Next(uint16_t& wWord) {
  if (nRun >= vValue.size()) {
    wWord = 0;
    return false;
  }
  wWord = static_cast<uint16_t>(vValue[nRun]);
  if (++nUsed >= vRun[nRun]) {
    ++nRun;
    nUsed = 0;
  }
  return true;
}

void cScriptInput::Record(uint16_t wDir, uint16_t wButton, int32_t nSteps) {
  m_Dir.Record(wDir, nSteps);
  m_Button.Record(wButton, nSteps);
}

bool cScriptInput::Play(uint16_t& wDir, uint16_t& wButton) {
  const bool bDir = m_Dir.Next(wDir);
  const bool bButton = m_Button.Next(wButton);
  return bDir && bButton;
}

void cScriptInput::Rewind() {
  m_Dir.nRun = m_Button.nRun = 0;
  m_Dir.nUsed = m_Button.nUsed = 0;
}

int64_t cScriptInput::Steps() const {
  int64_t n = 0;
  for (int32_t nRun : m_Dir.vRun) n += nRun;
  return n;
}

void cScriptDevices::SetStep(int64_t nFrame, uint16_t wDir, uint16_t wButton) {
  m_nFrame = nFrame;
  m_wDir = wDir;
  m_wButton = wButton;
}

bool cScriptDevices::Pressed(int k) const {
  if (k < 4) return (m_wDir & kDirBits[k]) != 0;
  return k - 4 < 16 && (m_wButton & (1u << (k - 4))) != 0;
}

int16_t cScriptDevices::AsyncKeyState(int nVk) {
  bool bDown = m_Script.KeyHeld(nVk, m_nFrame);
  if (m_Config.m_bInUse) {
    for (int k = 0; k < cKeyConfig::kEntries && !bDown; ++k) {
      const cKeyEntry& e = m_Config.m_Entry[k];
      bDown = e.dwDevice == cKeyConfig::kKeyboard && e.wCode == nVk && Pressed(k);
    }
  } else {
    for (int k = 0; k < 12 && !bDown; ++k) bDown = kFixedKeys[k] == nVk && Pressed(k);
  }
  return bDown ? static_cast<int16_t>(-32768) : 0;
}

// Only the configuration's joysticks exist; the fixed mapping reads the keys.
bool cScriptDevices::PollJoystick(int nJoy, cJoyPos& pos) {
  if (!m_Config.m_bInUse || nJoy < 0 || static_cast<uint32_t>(nJoy) >= m_Config.m_nJoysticks) return false;
  pos = cJoyPos();
  for (int k = 0; k < cKeyConfig::kEntries; ++k) {
    const cKeyEntry& e = m_Config.m_Entry[k];
    if (e.dwDevice != static_cast<uint32_t>(nJoy) || !Pressed(k)) continue;
    switch (e.wCode) {
      case cKeyConfig::kStickLeft:
        pos.dwX = kStickMin;
        break;
      case cKeyConfig::kStickRight:
        pos.dwX = kStickMax;
        break;
      case cKeyConfig::kStickUp:
        pos.dwY = kStickMin;
        break;
      case cKeyConfig::kStickDown:
        pos.dwY = kStickMax;
        break;
      default:
        pos.dwButtons |= e.wCode;
        break;
    }
  }
  return true;
}
