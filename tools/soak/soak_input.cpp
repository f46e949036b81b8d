#include "tools/soak/soak_input.h"

#include "game/objects/input.h"
#include "game/records/replay_input.h"

namespace soak {

uint32_t cSoakRand::Next() {
  // xorshift64*
  m_qwState ^= m_qwState >> 12;
  m_qwState ^= m_qwState << 25;
  m_qwState ^= m_qwState >> 27;
  return static_cast<uint32_t>((m_qwState * 0x2545f4914f6cdd1du) >> 32);
}

void RandomInput(uint64_t qwSeed, int64_t nFrames, cReplayInput& rec) {
  // Mostly on to the right, where the goals lie; now and then back, up,
  // down or both sideways at once.
  static const uint16_t kDirs[] = {kDirBitRight,
                                   kDirBitRight,
                                   kDirBitRight,
                                   kDirBitRight | kDirBitUp,
                                   0,
                                   kDirBitLeft,
                                   kDirBitLeft | kDirBitDown,
                                   kDirBitUp,
                                   kDirBitDown,
                                   kDirBitLeft | kDirBitRight};
  cSoakRand r(qwSeed);
  int64_t nDone = 0;
  while (nDone < nFrames) {
    int32_t nSteps;
    uint16_t wDir = 0, wButton = 0;
    if (r.Below(6) == 0) {
      nSteps = 1 + static_cast<int32_t>(r.Below(120));  // a pause
    } else {
      wDir = kDirs[r.Below(sizeof(kDirs) / sizeof(kDirs[0]))];
      // Jump, shot and sword of the sample's hero are buttons 1 to 3; the
      // rest now and then.
      wButton = static_cast<uint16_t>(r.Below(8));
      if (r.Below(10) == 0) wButton |= static_cast<uint16_t>(1u << (3 + r.Below(5)));
      nSteps = 1 + static_cast<int32_t>(r.Below(r.Below(4) == 0 ? 180 : 30));
    }
    rec.Record(wDir, wButton, nSteps);
    nDone += nSteps;
  }
}

}  // namespace soak
