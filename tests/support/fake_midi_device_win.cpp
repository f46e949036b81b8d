/*
 * Plays MIDI stream buffers on one thread per stream and posts the open, position, done and close
 * messages to the thread named in Open. A buffer goes through Prepare, Out and, once played or
 * given back, Unprepare; a stream stands paused until Restart, and Close refuses while buffers are
 * queued. One mutex, m_lock, guards the queues, the call log, the played words and the hold for
 * all streams. Out, Restart, Stop, Reset and Close signal m_changed to wake the players.
 */
#include "tests/support/fake_midi_device_win.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <thread>

#include "framework/sound/midi_records.h"

namespace qvtest {

// Open casts the address of this struct to the stream handle and StreamOf casts it back, so a
// handle is good only until Close deletes it. The queue, the position and the flags change only
// under the device's m_lock.
struct cFakeMidiDevice::sStream {
  DWORD dwThreadId = 0;
  std::deque<MIDIHDR*> queue;  // oldest first; the first one plays
  uint32_t dwAt = 0;           // where the first one plays
  bool bRunning = false;
  bool bQuit = false;
  std::thread player;
};

cFakeMidiDevice::cFakeMidiDevice(UINT nOutputs) : m_nOutputs(nOutputs) {
  SetMidiDevice(this);
}

cFakeMidiDevice::~cFakeMidiDevice() {
  SetMidiDevice(nullptr);
}

std::vector<std::string> cFakeMidiDevice::TakeCalls() {
  std::lock_guard<std::mutex> hold(m_lock);
  std::vector<std::string> v;
  v.swap(m_vCalls);
  return v;
}

std::vector<uint32_t> cFakeMidiDevice::Played() {
  std::lock_guard<std::mutex> hold(m_lock);
  return m_vPlayed;
}

bool cFakeMidiDevice::WaitPlayed(uint32_t dwEvent, int nTimes, DWORD nMs) {
  const DWORD dwStart = GetTickCount();
  for (;;) {
    {
      // The lock is held just for the count and dropped before the sleep, so the player can add
      // records between two looks.
      std::lock_guard<std::mutex> hold(m_lock);
      if (std::count(m_vPlayed.begin(), m_vPlayed.end(), dwEvent) >= nTimes) return true;
    }
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it is
    // 32 ms.
    if (GetTickCount() - dwStart >= nMs) return false;
    Sleep(1);
  }
}

void cFakeMidiDevice::HoldAfter(uint32_t dwEvent, int nTimes) {
  std::lock_guard<std::mutex> hold(m_lock);
  const int n = static_cast<int>(std::count(m_vPlayed.begin(), m_vPlayed.end(), dwEvent));
  m_dwHoldEvent = dwEvent;
  // Records already played count too: with 2 played and nTimes 5, 3 more go through; with nTimes 2
  // the hold starts at once.
  m_nHoldTimes = nTimes > n ? nTimes - n : 0;
  m_bHeld = nTimes <= n;
}

int cFakeMidiDevice::OpenStreams() {
  std::lock_guard<std::mutex> hold(m_lock);
  return m_nOpen;
}

UINT cFakeMidiDevice::NumDevs() {
  return m_nOutputs;
}

MMRESULT cFakeMidiDevice::Open(HMIDISTRM* phStream, DWORD dwThreadId) {
  std::lock_guard<std::mutex> hold(m_lock);
  m_vCalls.push_back("Open");
  if (m_nOutputs == 0) return MMSYSERR_NODRIVER;
  sStream* pStream = new sStream;
  pStream->dwThreadId = dwThreadId;
  // The player begins by taking m_lock, which Open still holds, so MM_MOM_OPEN is posted before
  // any message of the player.
  pStream->player = std::thread([this, pStream] { PlayLoop(pStream); });
  ++m_nOpen;
  *phStream = reinterpret_cast<HMIDISTRM>(pStream);
  Post(pStream, MM_MOM_OPEN, nullptr);
  return MMSYSERR_NOERROR;
}

MMRESULT cFakeMidiDevice::SetTimeDivision(HMIDISTRM, DWORD dwDivision) {
  std::lock_guard<std::mutex> hold(m_lock);
  m_vCalls.push_back("TimeDiv " + std::to_string(dwDivision));
  return MMSYSERR_NOERROR;
}

MMRESULT cFakeMidiDevice::Prepare(HMIDISTRM, MIDIHDR* pHeader) {
  std::lock_guard<std::mutex> hold(m_lock);
  m_vCalls.push_back("Prepare " + std::to_string(pHeader->dwUser));
  if (pHeader->dwFlags & MHDR_INQUEUE) return MIDIERR_STILLPLAYING;
  pHeader->dwFlags |= MHDR_PREPARED;
  return MMSYSERR_NOERROR;
}

MMRESULT cFakeMidiDevice::Out(HMIDISTRM hStream, MIDIHDR* pHeader) {
  std::lock_guard<std::mutex> hold(m_lock);
  m_vCalls.push_back("Out " + std::to_string(pHeader->dwUser));
  if (!(pHeader->dwFlags & MHDR_PREPARED)) return MIDIERR_UNPREPARED;
  if (pHeader->dwFlags & MHDR_INQUEUE) return MIDIERR_STILLPLAYING;
  // MHDR_DONE may be left from an earlier round and must go, or the buffer would look finished
  // while it is queued.
  pHeader->dwFlags = (pHeader->dwFlags | MHDR_INQUEUE) & ~MHDR_DONE;
  StreamOf(hStream)->queue.push_back(pHeader);
  m_changed.notify_all();
  return MMSYSERR_NOERROR;
}

MMRESULT cFakeMidiDevice::Restart(HMIDISTRM hStream) {
  std::lock_guard<std::mutex> hold(m_lock);
  m_vCalls.push_back("Restart");
  StreamOf(hStream)->bRunning = true;
  m_changed.notify_all();
  return MMSYSERR_NOERROR;
}

MMRESULT cFakeMidiDevice::Pause(HMIDISTRM hStream) {
  std::lock_guard<std::mutex> hold(m_lock);
  m_vCalls.push_back("Pause");
  StreamOf(hStream)->bRunning = false;
  return MMSYSERR_NOERROR;
}

MMRESULT cFakeMidiDevice::Stop(HMIDISTRM hStream) {
  return PauseAndGiveBack(hStream, "Stop");
}

MMRESULT cFakeMidiDevice::Reset(HMIDISTRM hStream) {
  return PauseAndGiveBack(hStream, "Reset");
}

// Both stop and reset pause the stream and give every buffer back.
MMRESULT cFakeMidiDevice::PauseAndGiveBack(HMIDISTRM hStream, const char* pCall) {
  std::lock_guard<std::mutex> hold(m_lock);
  m_vCalls.push_back(pCall);
  StreamOf(hStream)->bRunning = false;
  // A player between two records finds its buffer gone from the queue when it takes the lock
  // again, and drops it without a second MM_MOM_DONE.
  GiveBackAll(StreamOf(hStream));
  m_changed.notify_all();
  return MMSYSERR_NOERROR;
}

MMRESULT cFakeMidiDevice::Unprepare(HMIDISTRM, MIDIHDR* pHeader) {
  std::lock_guard<std::mutex> hold(m_lock);
  m_vCalls.push_back("Unprepare " + std::to_string(pHeader->dwUser));
  if (pHeader->dwFlags & MHDR_INQUEUE) return MIDIERR_STILLPLAYING;
  pHeader->dwFlags &= ~MHDR_PREPARED;
  return MMSYSERR_NOERROR;
}

MMRESULT cFakeMidiDevice::Close(HMIDISTRM hStream) {
  sStream* pStream = StreamOf(hStream);
  {
    std::lock_guard<std::mutex> hold(m_lock);
    m_vCalls.push_back("Close");
    // On this return the stream stays open and its thread runs on; Stop or Reset empties the
    // queue, after which Close can be called again.
    if (!pStream->queue.empty()) return MIDIERR_STILLPLAYING;
    pStream->bQuit = true;
    m_changed.notify_all();
  }
  // Joined without m_lock: the player needs that lock to wake and see bQuit, so holding it here
  // would deadlock.
  pStream->player.join();
  std::lock_guard<std::mutex> hold(m_lock);
  // The player has ended by now, so this is the stream's last message.
  Post(pStream, MM_MOM_CLOSE, nullptr);
  --m_nOpen;
  delete pStream;
  return MMSYSERR_NOERROR;
}

MMRESULT cFakeMidiDevice::ErrorText(MMRESULT dwError, char* pText, UINT nSize) {
  snprintf(pText, nSize, "fake MIDI error %u", static_cast<unsigned>(dwError));
  return MMSYSERR_NOERROR;
}

void cFakeMidiDevice::Post(sStream* pStream, UINT uMsg, MIDIHDR* pHeader) {
  PostThreadMessageA(pStream->dwThreadId, uMsg, reinterpret_cast<WPARAM>(pStream),
                     reinterpret_cast<LPARAM>(pHeader));
}

void cFakeMidiDevice::GiveBackAll(sStream* pStream) {
  for (MIDIHDR* pHeader : pStream->queue) {
    pHeader->dwFlags = (pHeader->dwFlags & ~MHDR_INQUEUE) | MHDR_DONE;
    Post(pStream, MM_MOM_DONE, pHeader);
  }
  pStream->queue.clear();
  pStream->dwAt = 0;
}

void cFakeMidiDevice::PlayLoop(sStream* pStream) {
  std::unique_lock<std::mutex> lock(m_lock);
  for (;;) {
    // bQuit is tested on its own, so a paused, held or empty stream can still be closed.
    m_changed.wait(
        lock, [&] { return pStream->bQuit || (pStream->bRunning && !m_bHeld && !pStream->queue.empty()); });
    if (pStream->bQuit) return;
    MIDIHDR* pHeader = pStream->queue.front();
    // False means that the stream is closing or the buffer was given back. Its flags and done
    // message are then not this loop's business.
    if (!PlayRecords(pStream, pHeader, lock)) continue;
    pStream->queue.pop_front();
    pStream->dwAt = 0;
    pHeader->dwFlags = (pHeader->dwFlags & ~MHDR_INQUEUE) | MHDR_DONE;
    Post(pStream, MM_MOM_DONE, pHeader);
  }
}

// Plays the records of the first buffer from where it stands, one at a
// time; between two the lock is let go, so a pause, stop or reset comes in
// between, as on the system's stream. True when the buffer played to its end.
bool cFakeMidiDevice::PlayRecords(sStream* pStream, MIDIHDR* pHeader, std::unique_lock<std::mutex>& lock) {
  const uint8_t* pData = reinterpret_cast<const uint8_t*>(pHeader->lpData);
  // A record whose fixed part would run past the recorded bytes is not played.
  while (pStream->dwAt + midirec::kRecordSize <= pHeader->dwBytesRecorded) {
    const uint32_t dwAt = pStream->dwAt;
    const uint32_t dwEvent = midirec::GetWord(pData + dwAt + 8);
    uint32_t dwSize = midirec::kRecordSize;
    // The low 24 bits of a long record's event word give its length, padded to a multiple of 4:
    // for 5 bytes, (5 + 3) & ~3 = 8 are added.
    if (dwEvent & midirec::kLong) dwSize += ((dwEvent & 0xFFFFFF) + 3) & ~3u;
    m_vPlayed.push_back(dwEvent);
    // The first test keeps the countdown from running below 0 when no hold is set.
    if (m_nHoldTimes > 0 && dwEvent == m_dwHoldEvent && --m_nHoldTimes == 0) m_bHeld = true;
    // Moved on before the lock is let go, so a stream paused here resumes with the next record and
    // does not repeat this one.
    pStream->dwAt += dwSize;
    if (dwEvent & midirec::kCallback) {
      pHeader->dwOffset = dwAt;
      Post(pStream, MM_MOM_POSITIONCB, pHeader);
    }
    lock.unlock();
    // The output's thread gets to the message before the next one comes.
    if (dwEvent & midirec::kCallback) Sleep(1);
    lock.lock();
    // The buffer may have been given back while the lock was off, so its header is not touched
    // before this test.
    if (pStream->bQuit || pStream->queue.empty() || pStream->queue.front() != pHeader) return false;
    m_changed.wait(lock, [&] {
      return pStream->bQuit || (pStream->bRunning && !m_bHeld) || pStream->queue.empty() ||
             pStream->queue.front() != pHeader;
    });
    if (pStream->bQuit || pStream->queue.empty() || pStream->queue.front() != pHeader) return false;
  }
  return true;
}

}  // namespace qvtest
