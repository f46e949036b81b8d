/*
 * Plays the queue on the test's own thread, one buffer for each PlayBuffer call. cFakeMidiOut logs
 * the player's calls in the shared sFakeMidi, and mFail can make them return an error. Out queues
 * a buffer; PlayBuffer decodes the oldest one and calls the sink's OnPosition and OnDone. Stop and
 * Reset move the queue to vReturned, and those done messages go out at the next DeliverReturned.
 * The sink may call back into the output from either callback, so the queue is looked at afresh
 * afterwards.
 */
#include "tests/support/fake_midi_out.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/sound/midi_records.h"

namespace qvtest {

std::vector<sMidiRecord> DecodeRecords(const uint8_t* p, uint32_t dwBytes) {
  std::vector<sMidiRecord> v;
  for (uint32_t n = 0; n < dwBytes;) {
    // n never passes dwBytes, so the unsigned difference cannot wrap.
    if (dwBytes - n < midirec::kRecordSize) {
      ADD_FAILURE() << "record cut at " << n;
      break;
    }
    sMidiRecord r;
    r.dwDelta = midirec::GetWord(p + n);
    EXPECT_EQ(midirec::GetWord(p + n + 4), 0u) << "stream id at " << n;
    r.dwWord = midirec::GetWord(p + n + 8);
    n += midirec::kRecordSize;
    if (r.dwWord & midirec::kLong) {
      // The length in the low 24 bits is rounded up to a multiple of 4: 6 bytes take (6 + 3) & ~3
      // = 8.
      const uint32_t dwPadded = ((r.dwWord & 0xFFFFFF) + 3) & ~3u;
      if (dwBytes - n < dwPadded) {
        ADD_FAILURE() << "long message cut at " << n;
        break;
      }
      r.bytes.assign(reinterpret_cast<const char*>(p + n), dwPadded);
      n += dwPadded;
    }
    v.push_back(r);
  }
  return v;
}

std::vector<std::string> sFakeMidi::TakeCalls() {
  std::vector<std::string> v;
  v.swap(vCalls);
  return v;
}

void sFakeMidi::DeliverReturned() {
  while (!vReturned.empty()) {
    const int n = vReturned.front();
    // Taken off before the callback, which may itself stop or close the output and so change
    // vReturned.
    vReturned.pop_front();
    pSink->OnDone(n);
  }
}

bool sFakeMidi::PlayBuffer() {
  // Messages still due go first, even on a paused stream; what they make the player do counts for
  // the test below.
  DeliverReturned();
  if (!bOpen || !bRunning || queue.empty()) return false;
  sMidiBuffer* pBuffer = queue.front();
  const int nIndex = pBuffer->nIndex;
  // The records as they stand now: the player may refill the buffer from
  // a callback once it is free.
  const std::string bytes(reinterpret_cast<const char*>(pBuffer->vData.data()), pBuffer->dwRecorded);
  const auto records = DecodeRecords(reinterpret_cast<const uint8_t*>(bytes.data()), pBuffer->dwRecorded);
  const bool bEnds = std::any_of(records.begin(), records.end(),
                                 [](const sMidiRecord& r) { return r.dwWord == midirec::kEndWord; });
  // A lone buffer is no fault when it holds the end record, as nothing has to follow it.
  if (queue.size() < 2 && !bEnds) ++nStarved;
  uint32_t dwOffset = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    const sMidiRecord& r = records[i];
    vPlayed.push_back(r);
    const uint32_t dwAt = dwOffset;
    dwOffset += midirec::kRecordSize + static_cast<uint32_t>(r.bytes.size());
    const bool bLast = i + 1 == records.size();
    // Out of the queue before the callback, so InQueue already answers false there and the player
    // can refill this buffer at once.
    if (bLast && bFreeBeforeCallback) queue.pop_front();
    if (r.dwWord & midirec::kCallback) pSink->OnPosition(nIndex, dwAt);
    // Stopped or reset from the callback: the buffer went back already.
    if (bLast && bFreeBeforeCallback) break;
    // The callback gave the buffer back, so its done message comes through vReturned. Going on
    // would send a second one and could pop a different buffer.
    if (queue.empty() || queue.front() != pBuffer) return true;
  }
  if (!bFreeBeforeCallback) queue.pop_front();
  pSink->OnDone(nIndex);
  return true;
}

int sFakeMidi::PlayAll(int nMax) {
  int n = 0;
  while (n < nMax && PlayBuffer()) ++n;
  DeliverReturned();
  return n;
}

uint32_t cFakeMidiOut::Call(const std::string& strCall, const std::string& strName) {
  // Logged before the lookup, so refused calls show as well. mFail goes by the bare name: an entry
  // for "Out" refuses every buffer, not just one.
  m_p->vCalls.push_back(strCall);
  auto it = m_p->mFail.find(strName);
  return it == m_p->mFail.end() ? 0 : it->second;
}

void cFakeMidiOut::GiveBack() {
  // The sink is not called from here; the messages wait, as the system's would, until the player's
  // call has returned.
  for (sMidiBuffer* pBuffer : m_p->queue) m_p->vReturned.push_back(pBuffer->nIndex);
  m_p->queue.clear();
}

uint32_t cFakeMidiOut::Open(iMidiOutSink& sink) {
  const uint32_t r = Call("Open", "Open");
  if (r == 0) {
    m_p->pSink = &sink;
    m_p->bOpen = true;
    m_p->bRunning = false;  // a new stream waits paused
  }
  return r;
}

uint32_t cFakeMidiOut::SetTimeDivision(uint32_t dwDivision) {
  return Call("TimeDiv " + std::to_string(dwDivision), "TimeDiv");
}

uint32_t cFakeMidiOut::Prepare(sMidiBuffer& buffer) {
  return Call("Prepare " + std::to_string(buffer.nIndex), "Prepare");
}

uint32_t cFakeMidiOut::Out(sMidiBuffer& buffer) {
  const uint32_t r = Call("Out " + std::to_string(buffer.nIndex), "Out");
  // Checked before the push, which would make the buffer find itself.
  EXPECT_FALSE(InQueue(buffer)) << "buffer " << buffer.nIndex << " queued twice";
  if (r == 0) m_p->queue.push_back(&buffer);
  return r;
}

bool cFakeMidiOut::InQueue(const sMidiBuffer& buffer) {
  return std::find(m_p->queue.begin(), m_p->queue.end(), &buffer) != m_p->queue.end();
}

uint32_t cFakeMidiOut::Restart() {
  const uint32_t r = Call("Restart", "Restart");
  if (r == 0) m_p->bRunning = true;
  return r;
}

uint32_t cFakeMidiOut::Pause() {
  const uint32_t r = Call("Pause", "Pause");
  if (r == 0) m_p->bRunning = false;
  return r;
}

uint32_t cFakeMidiOut::Stop() {
  const uint32_t r = Call("Stop", "Stop");
  if (r == 0) {
    m_p->bRunning = false;
    GiveBack();
  }
  return r;
}

uint32_t cFakeMidiOut::Reset() {
  const uint32_t r = Call("Reset", "Reset");
  if (r == 0) GiveBack();
  return r;
}

uint32_t cFakeMidiOut::Unprepare(sMidiBuffer& buffer) {
  EXPECT_FALSE(InQueue(buffer)) << "buffer " << buffer.nIndex << " unprepared while queued";
  return Call("Unprepare " + std::to_string(buffer.nIndex), "Unprepare");
}

uint32_t cFakeMidiOut::Close() {
  // Closing twice, or without an open stream, succeeds and leaves no line in the log.
  if (m_p->bClosed || !m_p->bOpen) {
    m_p->bClosed = true;
    return 0;
  }
  const uint32_t r = Call("Close", "Close");
  // The stream is taken down even when mFail names Close; only the returned error differs.
  m_p->bClosed = true;
  m_p->bOpen = false;
  m_p->queue.clear();
  m_p->vReturned.clear();  // the thread is gone: no message comes any more
  return r;
}

std::string cFakeMidiOut::ErrorText(uint32_t dwError) {
  return "error " + std::to_string(dwError);
}

}  // namespace qvtest
