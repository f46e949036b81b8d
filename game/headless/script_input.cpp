/*
 * Turns a step's two input words back into key states and joystick positions, the reverse of the
 * reader's mapping. SetStep stores the words and the frame, and both read methods test mapping
 * entries against them through Pressed, so it has to run before the step's reads.
 */
#include "game/headless/script_input.h"

#include "game/headless/run_script.h"
#include "game/objects/input.h"
#include "game/objects/key_config.h"

namespace {

// The fixed mapping's keys: left, right, up, down, then buttons 1 to 8.
constexpr int kFixedKeys[12] = {37, 39, 38, 40, 'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F'};
constexpr uint16_t kDirBits[4] = {kDirBitLeft, kDirBitRight, kDirBitUp, kDirBitDown};
// Stick positions well inside the reader's direction zones.
constexpr uint32_t kStickMin = 0;
constexpr uint32_t kStickMax = 65535;

}  // namespace

void cScriptDevices::SetStep(int64_t nFrame, uint16_t wDir, uint16_t wButton) {
  m_nFrame = nFrame;
  m_wDir = wDir;
  m_wButton = wButton;
}

// Entries 0 to 3 are directions, later ones buttons: k = 6 tests button bit 2, mask 4. The bound
// of 16 keeps the shift within the word.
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
  // -32768 sets only the top bit of the 16 bits, which is how GetAsyncKeyState reports a key as
  // down.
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
        // Other codes are button masks and add up: 1 and 4 pressed together give 5.
        pos.dwButtons |= e.wCode;
        break;
    }
  }
  return true;
}
