// The soak's random play: from a seed, runs of held directions and buttons
// of random lengths with pauses between them, enough for a play of the
// given number of frames.
#pragma once

#include <cstdint>

class cReplayInput;

namespace soak {

// A small generator of its own, so that the play's random numbers (the
// game's) and the input's never share a sequence.
class cSoakRand {
 public:
  explicit cSoakRand(uint64_t qwSeed) : m_qwState(qwSeed * 0x9e3779b97f4a7c15u + 1) {}
  uint32_t Next();
  // 0 .. n - 1.
  uint32_t Below(uint32_t n) { return n == 0 ? 0 : Next() % n; }

 private:
  uint64_t m_qwState;
};

// Appends at least nFrames steps of random input to rec.
void RandomInput(uint64_t qwSeed, int64_t nFrames, cReplayInput& rec);

}  // namespace soak
