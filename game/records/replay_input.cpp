/*
 * Keeps the input of a stage play as two run-length streams, directions and buttons, which are
 * recorded, stored and played back. Recording lengthens the last run or starts another; playback
 * looks at both streams before it moves either, so they advance together. Reading checks the
 * counts and runs, because playback indexes the run list without a check of its own. At a stage's
 * start PrepareReplayForStage either rewinds the loaded record or moves the current play to the
 * previous one.
 */
#include "game/records/replay_input.h"

#include <algorithm>
#include <limits>

#include "data_model/system_data.h"
#include "game/records/save_data.h"

cReplayInput g_ReplayCur;
cReplayInput g_ReplayPrev;

namespace {

const int32_t kMaxRun = std::numeric_limits<int32_t>::max();

// A count of the stream layout: u32 n, checked against what the file still
// holds for n elements of nSize bytes. False (the file marked bad) for a
// count that cannot be, negative ones included.
bool ReadCount(cSerialFile* fp, size_t nSize, const char* pWhat, uint32_t& nCount) {
  // Read as signed, so that a count stored as 0xFFFFFFFF shows up as -1 and is refused before it
  // becomes a huge unsigned size.
  int32_t n = 0;
  if (!fp->ReadI32(n)) return false;
  if (n < 0) {
    fp->SetBad("a negative replay stream count");
    return false;
  }
  nCount = static_cast<uint32_t>(n);
  return fp->CheckCount(nCount, nSize, pWhat);
}

template <class T>
void ReadStream(std::vector<T>& v, cSerialFile* fp, const char* pWhat) {
  uint32_t nCount = 0;
  if (!ReadCount(fp, sizeof(T), pWhat, nCount)) return;
  v.resize(nCount);
  if (nCount > 0) fp->ReadBytes(v.data(), v.size() * sizeof(T));
}

// Runs of one stream that a record can play: as many as values, none
// shorter than one step.
void CheckStream(const cReplayStream& s, cSerialFile* fp) {
  if (fp->IsBad()) return;
  if (s.vValue.size() != s.vRun.size()) {
    fp->SetBad("replay stream values and runs differ in number");
    return;
  }
  // Advance counts a step before it compares, so a run of 0 would still play one step and playback
  // would outlast Steps().
  if (std::any_of(s.vRun.begin(), s.vRun.end(), [](int32_t n) { return n < 1; }))
    fp->SetBad("a replay run of less than one step");
}

}  // namespace

void cReplayStream::Record(uint16_t wWord, int32_t nSteps) {
  const int16_t nValue = static_cast<int16_t>(wWord);
  while (nSteps > 0) {
    if (!vValue.empty() && !vRun.empty() && vValue.back() == nValue && vRun.back() < kMaxRun) {
      // The room left is found by subtraction, so the sum cannot overflow: with a run at
      // 2147483646 and 3 steps to add, 1 goes here and the next pass starts a new run of 2.
      const int32_t nAdd = std::min(nSteps, kMaxRun - vRun.back());
      vRun.back() += nAdd;
      nSteps -= nAdd;
    } else {
      vValue.push_back(nValue);
      vRun.push_back(nSteps);
      nSteps = 0;
    }
  }
}

bool cReplayStream::Peek(uint16_t& wWord) const {
  const size_t nRuns = std::min(vValue.size(), vRun.size());
  if (nRun < 0 || static_cast<size_t>(nRun) >= nRuns) return false;
  wWord = static_cast<uint16_t>(vValue[static_cast<size_t>(nRun)]);
  return true;
}

// Call it only after Peek returned true, since nRun indexes vRun unchecked. With runs of 2 and 1
// steps, the second call moves nRun to 1 and sets nUsed to 0.
void cReplayStream::Advance() {
  ++nUsed;
  if (nUsed >= vRun[static_cast<size_t>(nRun)]) {
    ++nRun;
    nUsed = 0;
  }
}

int64_t cReplayStream::Steps() const {
  int64_t n = 0;
  for (int32_t nSteps : vRun) n += nSteps;
  return n;
}

void cReplayInput::Regist(uint32_t) {
  ResetRegist();
  RegistInt(&m_nSeed);
}

void cReplayInput::Read(cSerialFile* fp) {
  Clear();
  // Set after Clear, which would put kVersion back.
  m_dwVersion = m_dwReadVersion;
  cSerial::Read(fp);
  ReadStream(m_Dir.vValue, fp, "replay direction values");
  ReadStream(m_Button.vValue, fp, "replay button values");
  ReadStream(m_Dir.vRun, fp, "replay direction runs");
  ReadStream(m_Button.vRun, fp, "replay button runs");
  CheckStream(m_Dir, fp);
  CheckStream(m_Button, fp);
}

void cReplayInput::Write(cSerialFile* fp) {
  cSerial::Write(fp);
  WriteNumVector(m_Dir.vValue, fp);
  WriteNumVector(m_Button.vValue, fp);
  WriteNumVector(m_Dir.vRun, fp);
  WriteNumVector(m_Button.vRun, fp);
}

void cReplayInput::Record(uint16_t wDir, uint16_t wButton, int32_t nSteps) {
  m_Dir.Record(wDir, nSteps);
  m_Button.Record(wButton, nSteps);
}

int cReplayInput::Play(uint16_t& wDir, uint16_t& wButton) {
  uint16_t wNextDir = 0;
  uint16_t wNextButton = 0;
  if (!m_Dir.Peek(wNextDir) || !m_Button.Peek(wNextButton)) return 1;
  m_Dir.Advance();
  m_Button.Advance();
  wDir = wNextDir;
  wButton = wNextButton;
  return 0;
}

// The playback position of this record stays where it was, so playing the copy from its first step
// takes a Rewind.
void cReplayInput::Assign(const cReplayInput& src) {
  m_nSeed = src.m_nSeed;
  m_Dir.vValue = src.m_Dir.vValue;
  m_Dir.vRun = src.m_Dir.vRun;
  m_Button.vValue = src.m_Button.vValue;
  m_Button.vRun = src.m_Button.vRun;
  m_dwVersion = src.m_dwVersion;
}

void cReplayInput::Clear() {
  cSerial::Clear();
  m_Dir = cReplayStream();
  m_Button = cReplayStream();
  m_dwVersion = kVersion;
}

void cReplayInput::Rewind() {
  m_Dir.nRun = m_Dir.nUsed = 0;
  m_Button.nRun = m_Button.nUsed = 0;
}

uint32_t PlayReplayVersion(int bPlayback) {
  return bPlayback ? g_ReplayCur.m_dwVersion : 0;
}

uint32_t PrepareReplayForStage(int bPlayback, uint32_t dwNow) {
  if (bPlayback) {
    g_ReplayCur.Rewind();
    return static_cast<uint32_t>(g_ReplayCur.m_nSeed);
  }
  if (g_SystemData.m_bReplayKey) {
    g_SaveDataPrev = g_SaveDataCur;
    g_SaveDataCur = g_SaveData;
    g_ReplayPrev.Assign(g_ReplayCur);
    g_ReplayCur.Clear();
    // The clock passes through a signed field: 3000000000 is kept as -1294967296, and the cast in
    // the playback branch gives 3000000000 again.
    g_ReplayCur.m_nSeed = static_cast<int32_t>(dwNow);
  }
  return dwNow;
}
