// A MIDI stream device for tests on machines without a MIDI output: it
// plays the buffers it is given on a thread of its own per stream, as the
// system's stream does (without waiting out the records' times), and posts
// the stream's messages to the output's thread; it records every call and
// every record it played. While one lives, new outputs open on it.
#pragma once

#include <windows.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "framework/sound/midi_device_win.h"
#include "tests/support/hang_time.h"

namespace qvtest {

class cFakeMidiDevice : public iMidiDevice {
 public:
  // nOutputs 0: a machine without MIDI output.
  explicit cFakeMidiDevice(UINT nOutputs = 1);
  ~cFakeMidiDevice() override;
  cFakeMidiDevice(const cFakeMidiDevice&) = delete;
  cFakeMidiDevice& operator=(const cFakeMidiDevice&) = delete;

  // The calls since the last take: "Open", "TimeDiv 480", "Prepare 0",
  // "Out 0", "Restart", "Pause", "Stop", "Reset", "Unprepare 0", "Close".
  std::vector<std::string> TakeCalls();
  // The event words of the records played so far, in order.
  std::vector<uint32_t> Played();
  // Waits up to nMs until a record with this event word has been played
  // nTimes in all.
  bool WaitPlayed(uint32_t dwEvent, int nTimes, DWORD nMs = kHangMs);
  // From now on the streams play no record after the nTimes-th one with this
  // event word, as though the device stood still there; a test that pauses
  // then knows that no end of the piece is on its way to the output.
  void HoldAfter(uint32_t dwEvent, int nTimes);
  // Streams open now, each with its playing thread.
  int OpenStreams();

  UINT NumDevs() override;
  MMRESULT Open(HMIDISTRM* phStream, DWORD dwThreadId) override;
  MMRESULT SetTimeDivision(HMIDISTRM hStream, DWORD dwDivision) override;
  MMRESULT Prepare(HMIDISTRM hStream, MIDIHDR* pHeader) override;
  MMRESULT Out(HMIDISTRM hStream, MIDIHDR* pHeader) override;
  MMRESULT Restart(HMIDISTRM hStream) override;
  MMRESULT Pause(HMIDISTRM hStream) override;
  MMRESULT Stop(HMIDISTRM hStream) override;
  MMRESULT Reset(HMIDISTRM hStream) override;
  MMRESULT Unprepare(HMIDISTRM hStream, MIDIHDR* pHeader) override;
  MMRESULT Close(HMIDISTRM hStream) override;
  MMRESULT ErrorText(MMRESULT dwError, char* pText, UINT nSize) override;

 private:
  struct sStream;
  static sStream* StreamOf(HMIDISTRM hStream) { return reinterpret_cast<sStream*>(hStream); }
  void PlayLoop(sStream* pStream);
  bool PlayRecords(sStream* pStream, MIDIHDR* pHeader, std::unique_lock<std::mutex>& lock);
  MMRESULT PauseAndGiveBack(HMIDISTRM hStream, const char* pCall);
  void GiveBackAll(sStream* pStream);
  void Post(sStream* pStream, UINT uMsg, MIDIHDR* pHeader);

  const UINT m_nOutputs;
  std::mutex m_lock;
  std::condition_variable m_changed;
  std::vector<std::string> m_vCalls;
  std::vector<uint32_t> m_vPlayed;
  int m_nOpen = 0;
  uint32_t m_dwHoldEvent = 0;
  int m_nHoldTimes = 0;  // 0: no hold
  bool m_bHeld = false;
};

}  // namespace qvtest
