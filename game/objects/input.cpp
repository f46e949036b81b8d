/*
 * Filters one player's direction and button words for the menus and records them for later
 * questions about past frames. The menu filters change m_wDir and m_wButton in place; PushRings
 * and UpdateKeyHistories only read them, so they must run once the words are final. Both kinds of
 * record store runs of equal values with a frame count rather than single frames.
 */
#include "game/objects/input.h"

#include <climits>

std::vector<cInput> g_vInput(1);

namespace {

// Stops at the largest value, since signed overflow is undefined.
void CountUp(int32_t& n) {
  if (n < INT32_MAX) ++n;
}

// One pair of direction bits through the key repeat: it passes when it
// changed since the previous frame, or when it has been held for the delay
// and the hold is a multiple of the interval (every frame after the delay
// with an interval of 0).
void RepeatPair(uint16_t& wDir, uint16_t wPrev, uint16_t wPair, int32_t& nHold, uint32_t dwDelay,
                uint32_t dwInterval) {
  // A release is a change too and passes. With delay 18 and interval 5, a held direction passes at
  // hold 0, then at 20, 25 and 30: the multiples count from the press, not from the end of the
  // delay.
  if ((wDir & wPair) != (wPrev & wPair)) {
    nHold = 0;
    return;
  }
  CountUp(nHold);
  const uint32_t dwHold = static_cast<uint32_t>(nHold);
  const bool bRepeat = dwHold >= dwDelay && (dwInterval == 0 || dwHold % dwInterval == 0);
  if (!bRepeat) wDir &= static_cast<uint16_t>(~wPair);
}

}  // namespace

void cKeyHistory::Clear() {
  for (cKeyRun& run : m_Runs) run = cKeyRun();
  m_nHead = 0;
}

void cKeyHistory::Push(int32_t nState) {
  cKeyRun& newest = Run(0);
  // After Clear the front run is {0, 0}, so a first state of 0 grows it instead of starting a run.
  if (newest.nState == nState) {
    CountUp(newest.nFrames);
    return;
  }
  // The oldest run's place becomes the front.
  m_nHead = (m_nHead + kRuns - 1) & (kRuns - 1);
  // Run(0) now names the slot of the oldest run: a head of 0 has wrapped to 31. The mask needs
  // kRuns to be a power of two.
  Run(0) = {nState, 1};
}

cInput::cInput() {
  ResetKeyHistories();
}

void cInput::Reset() {
  m_wDir = 0;
  m_nDirCode = kDirCodeCentre;
}

void cInput::ClearRings() {
  for (auto& ring : m_Ring) {
    for (cValueRun& run : ring) run = cValueRun();
  }
  m_nRingPos[0] = m_nRingPos[1] = 0;
}

void cInput::ResetKeyHistories() {
  for (cKeyHistory& h : m_DirHist) h.Clear();
  for (cKeyHistory& h : m_ButtonHist) h.Clear();
}

// The repeat settings, hold counts, raw history, button latch and joystick state are left as they
// are.
void cInput::ResetAll() {
  ClearRings();
  ResetKeyHistories();
  Reset();
  ClearButtons();
}

void cInput::SetRepeat(uint32_t dwDelay, uint32_t dwInterval) {
  m_dwRepeatDelay = dwDelay;
  m_dwRepeatInterval = dwInterval;
}

void cInput::InitPadBits() {
  for (int i = 0; i < kButtons; ++i) m_wPadBit[i] = static_cast<uint16_t>(1u << i);
}

void cInput::PushRings() {
  const uint16_t wWord[2] = {m_wDir, m_wButton};
  for (int r = 0; r < 2; ++r) {
    cValueRun& newest = m_Ring[r][m_nRingPos[r]];
    if (newest.wValue == wWord[r]) {
      CountUp(newest.nFrames);
      continue;
    }
    m_nRingPos[r] = (m_nRingPos[r] + 1) % kRingRuns;
    m_Ring[r][m_nRingPos[r]] = {wWord[r], 1};
  }
}

uint16_t cInput::PastValue(int nRing, int32_t nFrames) const {
  if (nRing != 0 && nRing != 1) return 0;
  // The current frame counts as one. With a newest run of 3 frames and 5 before it, nFrames = 4
  // gives 5, less 3 leaves 2, which falls in the older run.
  int64_t nLeft = int64_t{nFrames} + 1;
  int nPos = m_nRingPos[nRing];
  for (int i = 0; i < kRingRuns; ++i) {
    const cValueRun& run = m_Ring[nRing][nPos];
    if (run.nFrames >= nLeft) break;
    nLeft -= run.nFrames;
    nPos = (nPos + kRingRuns - 1) % kRingRuns;
  }
  return m_Ring[nRing][nPos].wValue;
}

void cInput::UpdateKeyHistories() {
  // Direction conditions 0 to 8 are equalities: a diagonal is not its two
  // straight directions.
  static const uint16_t kDirWord[kDirConds - 1] = {0,
                                                   kDirBitLeft,
                                                   kDirBitRight,
                                                   kDirBitUp,
                                                   kDirBitDown,
                                                   kDirBitLeft | kDirBitUp,
                                                   kDirBitLeft | kDirBitDown,
                                                   kDirBitRight | kDirBitUp,
                                                   kDirBitRight | kDirBitDown};
  for (int i = 0; i < kDirConds - 1; ++i) m_DirHist[i].Push(m_wDir == kDirWord[i]);
  // Left and right together match no entry of the table, but still count here.
  m_DirHist[kDirConds - 1].Push((m_wDir & 15) != 0);
  m_ButtonHist[0].Push(m_wButton == 0);
  for (int i = 1; i < kButtonConds; ++i) m_ButtonHist[i].Push((m_wButton >> (i - 1)) & 1);
}

void cInput::ApplyKeyRepeat() {
  // Taken from the raw history, because m_wDir is cleared by the filter and a held direction would
  // look newly pressed on the next frame.
  const uint16_t wPrev = static_cast<uint16_t>(m_wHistory & 15);
  m_wHistory = static_cast<uint16_t>((m_wHistory << 4) | m_wDir);
  RepeatPair(m_wDir, wPrev, kDirBitLeft | kDirBitRight, m_nHoldH, m_dwRepeatDelay, m_dwRepeatInterval);
  RepeatPair(m_wDir, wPrev, kDirBitUp | kDirBitDown, m_nHoldV, m_dwRepeatDelay, m_dwRepeatInterval);
}

void cInput::LatchButtons(uint16_t wMask) {
  if (wMask == 0) wMask = 0xFF;
  const bool bPressed = (m_wButton & wMask) != 0;
  if (!m_bLatch) {
    if (bPressed) m_bLatch = 1;
    return;
  }
  // A second masked button pressed while the first is held is dropped as well; buttons outside the
  // mask pass through.
  m_wButton = static_cast<uint16_t>(m_wButton & ~wMask);
  if (!bPressed) m_bLatch = 0;
}

int32_t DirectionCode(uint16_t wDir) {
  // Left with up gives 4 - 3 = 1, right with down 6 + 3 = 9.
  int32_t nCode = (wDir & kDirBitLeft) ? 4 : (wDir & kDirBitRight) ? 6 : 5;
  if (wDir & kDirBitUp) {
    nCode -= 3;
  } else if (wDir & kDirBitDown) {
    nCode += 3;
  }
  return nCode;
}
