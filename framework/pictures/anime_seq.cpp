/*
 * Plays picture sequences: a cursor of sequence, entry and step count moves through lists of
 * entries, and a control entry decides where it goes when a picture's time is up. Load or SetTable
 * fills the lists and resets the cursor, Set and Change move it by hand, Step moves it by one step
 * and Advance by many. Current turns the cursor into an entry for the other methods, which must
 * handle its null. Two free functions build entries from animation frames.
 */
#include "framework/pictures/anime_seq.h"

#include <algorithm>
#include <cstdint>

#include "data_model/anime.h"

void cAnimeSeq::Load(const SequenceList& vList) {
  m_vSeq = vList;
  m_nSeq = 0;
  m_nEntry = 0;
  m_nCount = 0;
}

void cAnimeSeq::SetTable(const int32_t* const* ppTable) {
  if (ppTable == nullptr) return;
  m_vSeq.clear();
  m_nSeq = 0;
  m_nEntry = 0;
  m_nCount = 0;
  size_t nSeq = 0;
  while (ppTable[nSeq] != nullptr) ++nSeq;
  m_vSeq.resize(nSeq);
  for (size_t j = 0; j < nSeq; ++j) {
    const int32_t* p = ppTable[j];
    size_t nSteps = 0;
    while (p[nSteps * 3] >= 0) ++nSteps;
    Sequence& seq = m_vSeq[j];
    seq.resize(nSteps + 1);
    for (size_t i = 0; i <= nSteps; ++i) {
      const int32_t* t = p + i * 3;
      // Only the low byte of the lock counts: 0x101 is kept as 1, while 0x100 becomes 0 and leaves
      // the entry unlocked.
      seq[i] = {t[0], t[1], static_cast<int32_t>(static_cast<uint8_t>(t[2]))};
    }
  }
}

const cAnimeSeq::Entry* cAnimeSeq::Current() const {
  if (m_vSeq.empty()) return nullptr;
  const Sequence& seq = m_vSeq[m_nSeq];
  if (seq.empty()) return nullptr;
  return &seq[m_nEntry];
}

int cAnimeSeq::Set(int n, int bForce) {
  const Entry* pCur = Current();
  if (!bForce && pCur != nullptr && !IsControl(pCur->nFirst) && pCur->nThird != 0) return 0;
  if (n < 0 || static_cast<size_t>(n) >= m_vSeq.size()) return 0;
  m_nSeq = static_cast<uint32_t>(n);
  m_nEntry = 0;
  m_nCount = 0;
  return 1;
}

int cAnimeSeq::Change(int n, int bForce) {
  if (!m_vSeq.empty() && n >= 0 && static_cast<uint32_t>(n) == m_nSeq) return 1;
  return Set(n, bForce);
}

int32_t cAnimeSeq::Step() {
  const Entry* pCur = Current();
  // Nothing to show, or a sequence that opens with a control code: stay.
  if (pCur == nullptr || IsControl(pCur->nFirst)) return 0;
  ++m_nCount;
  // With nSecond 3 the third call leaves the entry. The Step that entered it already returned its
  // picture, so it is still drawn three times.
  if (m_nCount < pCur->nSecond) return pCur->nFirst;
  m_nCount = 0;
  const Sequence& seq = m_vSeq[m_nSeq];
  if (m_nEntry + 1 >= seq.size()) return pCur->nFirst;  // no closing entry: hold
  const Entry& next = seq[m_nEntry + 1];
  switch (next.nFirst) {
    case kGoTo:
      Set(next.nSecond, 1);  // a target outside the list holds the picture
      break;
    case kRestart:
      m_nEntry = 0;
      break;
    case kHold:
      break;
    default:
      ++m_nEntry;
      break;
  }
  return GetFrame();
}

void cAnimeSeq::Advance(int64_t nSteps) {
  while (nSteps > 0) {
    const Entry* pCur = Current();
    if (pCur == nullptr || IsControl(pCur->nFirst)) return;
    const int32_t nStay = std::max<int32_t>(pCur->nSecond, 1);
    // For example a stay of 6 with 2 steps shown leaves 4: three more steps only raise the count
    // to 5, a fourth leaves the entry.
    const int64_t nLeft = std::max<int64_t>(nStay - m_nCount, 1);
    if (nSteps < nLeft) {
      m_nCount += static_cast<int32_t>(nSteps);
      return;
    }
    nSteps -= nLeft;
    const uint32_t nSeq = m_nSeq;
    const uint32_t nEntry = m_nEntry;
    // One short of the end, so that the next Step leaves at once and the control codes are handled
    // there alone.
    m_nCount = nStay - 1;
    Step();  // leaves the entry
    if (m_nSeq == nSeq && m_nEntry == nEntry) {
      // A held entry (or a sequence of one entry that starts again).
      m_nCount = static_cast<int32_t>(nSteps % nStay);
      return;
    }
    if (m_nSeq == nSeq && m_nEntry == 0) {
      // Back at the start of the sequence: whole passes change nothing.
      int64_t nPass = 0;
      for (const Entry& e : m_vSeq[m_nSeq]) {
        if (IsControl(e.nFirst)) break;
        nPass += std::max<int32_t>(e.nSecond, 1);
      }
      // Stays of 6 and 12 make a pass of 18, so 40 steps left become 4.
      if (nPass > 0) nSteps %= nPass;
    }
  }
}

int32_t cAnimeSeq::GetFrame() const {
  const Entry* pCur = Current();
  if (pCur == nullptr || IsControl(pCur->nFirst)) return 0;
  return pCur->nFirst;
}

cAnimeSeq::Entry FrameEntry(uint32_t nCell, uint32_t nTenths, int32_t nLock) {
  // Multiplied in 64 bits, since a large time would wrap in 32: 5 tenths give 30 steps.
  const int64_t nSteps = std::min<int64_t>(int64_t{nTenths} * 6, INT32_MAX);
  return {static_cast<int32_t>(std::min<uint32_t>(nCell, INT32_MAX)), static_cast<int32_t>(nSteps), nLock};
}

cAnimeSeq::Sequence AnimePreviewSequence(const cAnime& anime) {
  cAnimeSeq::Sequence seq;
  seq.reserve(anime.m_vFrame.size() + 1);
  for (const cAnimeFrame& f : anime.m_vFrame) seq.push_back(FrameEntry(f.m_nCell, f.m_nTime, 0));
  seq.push_back({cAnimeSeq::kRestart, 0, 0});
  return seq;
}
