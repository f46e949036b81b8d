// The device readers of the input record: the fixed mapping and the
// reading through the key configuration.
#include <climits>

#include "game/objects/input.h"
#include "game/objects/input_source.h"
#include "game/objects/key_config.h"

namespace {

// Stick positions that count as a direction.
constexpr uint32_t kStickLow = 10000;
// 65535 - 10000, so both ends of an axis have equally wide margins and a centred 32767 counts as
// neither.
constexpr uint32_t kStickHigh = 55535;

// The fixed mapping's button keys: Z, X, C, V, A, S, D, F.
constexpr int kButtonKeys[cInput::kButtons] = {'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F'};
constexpr int kVkLeft = 37;
constexpr int kVkUp = 38;
constexpr int kVkRight = 39;
constexpr int kVkDown = 40;

// A held key arrives as a negative 16-bit value; after promotion to int the mask still finds bit
// 15, and the lower bits are ignored.
bool KeyDown(IInputSource& src, int nVk) {
  return (src.AsyncKeyState(nVk) & 0x8000) != 0;
}

// Direction bits and code from a direction's four tests, in the order
// left, right, up, down (left and right together: code 5 with both bits).
void AddDirections(const bool bDown[4], uint16_t& wDir, int32_t& nCode) {
  static const uint16_t kBit[4] = {kDirBitLeft, kDirBitRight, kDirBitUp, kDirBitDown};
  // The steps walk a three-by-three grid numbered 1 to 9 from the top left, with the centre at 5:
  // up and right give 5 + 1 - 3 = 3, down and left give 5 - 1 + 3 = 7.
  static const int32_t kStep[4] = {-1, 1, -3, 3};
  for (int i = 0; i < 4; ++i) {
    if (!bDown[i]) continue;
    wDir = static_cast<uint16_t>(wDir | kBit[i]);
    nCode += kStep[i];
  }
}

// Whether a configured entry is pressed this frame.
bool EntryPressed(IInputSource& src, const cKeyEntry& e, const bool* bJoyOk, const cJoyPos* pJoy) {
  if (e.dwDevice == cKeyConfig::kKeyboard) return e.wCode <= 255 && KeyDown(src, e.wCode);
  // The device range is tested before bJoyOk is indexed, since a loaded configuration keeps device
  // numbers as given.
  if (e.dwDevice >= static_cast<uint32_t>(cKeyConfig::kMaxJoysticks) || !bJoyOk[e.dwDevice]) return false;
  const cJoyPos& pos = pJoy[e.dwDevice];
  bool bStick = false;
  switch (e.wCode) {
    case cKeyConfig::kStickLeft:
      bStick = pos.dwX <= kStickLow;
      break;
    case cKeyConfig::kStickRight:
      bStick = pos.dwX >= kStickHigh;
      break;
    case cKeyConfig::kStickUp:
      bStick = pos.dwY <= kStickLow;
      break;
    case cKeyConfig::kStickDown:
      bStick = pos.dwY >= kStickHigh;
      break;
    default:
      break;
  }
  // An axis code is also a button mask (256 is the ninth button).
  return bStick || (e.wCode & pos.dwButtons) != 0;
}

}  // namespace

// A failed poll sets a countdown of 2 * n, and later calls for that joystick only lower it until
// it reaches zero: n = 30 skips 60 calls and polls again on the 61st. A connected joystick is
// polled on each call.
bool cInput::PollJoystick(IInputSource& src, int nJoy, int n, cJoyPos& pos) {
  if (nJoy < 0 || nJoy >= kJoysticks) return false;
  if (!m_bConnected[nJoy] && m_nRetry[nJoy] > 0) {
    --m_nRetry[nJoy];
    return false;
  }
  if (src.PollJoystick(nJoy, pos)) {
    m_bConnected[nJoy] = 1;
    return true;
  }
  m_bConnected[nJoy] = 0;
  // Capped where 2 * n would overflow a signed int.
  m_nRetry[nJoy] = n > INT_MAX / 2 ? INT_MAX : 2 * n;
  return false;
}

// Bit 0 of nSources admits the joystick, bit 1 the keyboard. The joystick goes first and the
// keyboard then fills only the half it left empty, so a pushed stick combines with Z on the
// keyboard. Returns 0 with the record untouched while the configuration is in use;
// ReadConfiguredKeys reads in that case.
int cInput::ReadDefaultKeys(IInputSource& src, int nJoy, int nSources, int n) {
  if (g_KeyConfig.m_bInUse) return 0;
  bool bJoyDir = false;
  bool bJoyButton = false;
  cJoyPos pos;
  if ((nSources & 1) && PollJoystick(src, nJoy, n, pos)) {
    const bool bStick[4] = {pos.dwX <= kStickLow, pos.dwX >= kStickHigh, pos.dwY <= kStickLow,
                            pos.dwY >= kStickHigh};
    m_wDir = 0;
    m_nDirCode = kDirCodeCentre;
    AddDirections(bStick, m_wDir, m_nDirCode);
    m_wButton = 0;
    for (int i = 0; i < kButtons; ++i) {
      if (m_wPadBit[i] & pos.dwButtons) m_wButton = static_cast<uint16_t>(m_wButton | (1u << i));
    }
    bJoyDir = m_wDir != 0;
    bJoyButton = m_wButton != 0;
  }
  if (nSources & 2) {
    if (!bJoyDir) {
      const bool bArrow[4] = {KeyDown(src, kVkLeft), KeyDown(src, kVkRight), KeyDown(src, kVkUp),
                              KeyDown(src, kVkDown)};
      m_wDir = 0;
      m_nDirCode = kDirCodeCentre;
      AddDirections(bArrow, m_wDir, m_nDirCode);
    }
    if (!bJoyButton) {
      m_wButton = 0;
      for (int i = 0; i < kButtons; ++i) {
        if (KeyDown(src, kButtonKeys[i])) m_wButton = static_cast<uint16_t>(m_wButton | (1u << i));
      }
    }
  }
  return 1;
}

int cInput::ReadConfiguredKeys(IInputSource& src, int /*nPlayers*/, int n) {
  const cKeyConfig& cfg = g_KeyConfig;
  if (!cfg.m_bInUse) return 0;
  bool bJoyOk[cKeyConfig::kMaxJoysticks] = {};
  cJoyPos joy[cKeyConfig::kMaxJoysticks];
  for (uint32_t j = 0; j < cfg.m_nJoysticks && j < cKeyConfig::kMaxJoysticks; ++j) {
    // Each joystick is polled once, before the entries are tested, so they share one sample and
    // the retry countdown drops by only one per read.
    bJoyOk[j] = PollJoystick(src, static_cast<int>(j), n, joy[j]);
  }
  const uint32_t nCount =
      cfg.m_nCount < 4 || cfg.m_nCount > cKeyConfig::kEntries ? cKeyConfig::kEntries : cfg.m_nCount;
  bool bDirection[4];
  for (int k = 0; k < 4; ++k) bDirection[k] = EntryPressed(src, cfg.m_Entry[k], bJoyOk, joy);
  m_wDir = 0;
  m_nDirCode = kDirCodeCentre;
  AddDirections(bDirection, m_wDir, m_nDirCode);
  m_wButton = 0;
  // Entry k sets bit k - 4, so entry 11 reaches bit 7; a count of 4 leaves no buttons to read.
  for (uint32_t k = 4; k < nCount; ++k) {
    if (EntryPressed(src, cfg.m_Entry[k], bJoyOk, joy))
      m_wButton = static_cast<uint16_t>(m_wButton | (1u << (k - 4)));
  }
  return 1;
}
