// The key configuration reader over any bytes: the record it makes stays
// in the ranges the device reader relies on, and reading the devices
// through it with every key and joystick input pressed sets only the four
// direction bits and the eight button bits.
#include <cstddef>
#include <cstdint>

#include "game/objects/input.h"
#include "game/objects/input_source.h"
#include "game/objects/key_config.h"
#include "tests/fuzz/fuzz_file.h"

namespace {

class cEverythingPressed : public IInputSource {
 public:
  int16_t AsyncKeyState(int nVk) override {
    qvfuzz::Check(nVk >= 0 && nVk <= 255);
    return -32768;
  }
  bool PollJoystick(int nJoy, cJoyPos& pos) override {
    qvfuzz::Check(nJoy >= 0 && nJoy < cKeyConfig::kMaxJoysticks);
    pos.dwX = m_bLow ? 0 : 65535;
    pos.dwY = m_bLow ? 0 : 65535;
    pos.dwButtons = 0xFFFFFFFF;
    return true;
  }
  bool m_bLow = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  cKeyConfig& cfg = g_KeyConfig;
  KeyConfigFromBytes(pData, nSize, cfg);
  qvfuzz::Check(cfg.m_nCount >= 4 && cfg.m_nCount <= 12);
  qvfuzz::Check(cfg.m_nJoysticks <= 8);
  qvfuzz::Check(cfg.m_bInUse <= 1);
  cEverythingPressed dev;
  for (int i = 0; i < 2; ++i) {
    dev.m_bLow = i == 0;
    cInput in;
    in.InitPadBits();
    const int nRead = in.ReadConfiguredKeys(dev, 1, 60) + in.ReadDefaultKeys(dev, 0, 3, 60);
    qvfuzz::Check(nRead == 1);
    qvfuzz::Check(in.m_wDir <= 15 && in.m_wButton <= 255);
    qvfuzz::Check(in.m_nDirCode >= 1 && in.m_nDirCode <= 9);
  }
  return 0;
}
