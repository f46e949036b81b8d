// A MIDI stream output for tests: it records every call and plays its queue
// on request, delivering the stream's messages to the player as the
// system's stream would, on the test's thread.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/sound/midi_out.h"

namespace qvtest {

// One record of a stream buffer.
struct sMidiRecord {
  uint32_t dwDelta = 0;
  uint32_t dwWord = 0;
  std::string bytes;  // long messages: the message, padding included
  bool operator==(const sMidiRecord& o) const {
    return dwDelta == o.dwDelta && dwWord == o.dwWord && bytes == o.bytes;
  }
};

// The records of a filled buffer; a record that runs past the bytes, or a
// non-zero stream id, fails the running test.
std::vector<sMidiRecord> DecodeRecords(const uint8_t* p, uint32_t dwBytes);

// What the fake output holds; shared with the test, which keeps it after
// the player has deleted the output.
struct sFakeMidi {
  std::vector<std::string> vCalls;        // "Open", "TimeDiv 96", "Prepare 0", "Out 0", "Restart", ...
  std::map<std::string, uint32_t> mFail;  // a call named here returns this error
  iMidiOutSink* pSink = nullptr;
  std::deque<sMidiBuffer*> queue;  // in the stream, oldest first
  std::deque<int> vReturned;       // given back; their done messages are on their way
  bool bOpen = false;
  bool bRunning = false;
  bool bClosed = false;
  // When set, a buffer leaves the queue as soon as its last record has
  // played, before the callback is handled; else only after it.
  bool bFreeBeforeCallback = false;
  std::vector<sMidiRecord> vPlayed;  // every record played, in order
  // Buffers that began to play with no other behind them, though the piece
  // went on after them: the player refilled too late.
  int nStarved = 0;

  // The calls since the last take.
  std::vector<std::string> TakeCalls();
  // Delivers the done messages of buffers given back.
  void DeliverReturned();
  // Plays the oldest buffer of a running stream with its messages: false
  // when nothing plays.
  bool PlayBuffer();
  // Plays buffers until nothing plays or nMax buffers have played; the
  // number played.
  int PlayAll(int nMax = 1000);
};

class cFakeMidiOut : public iMidiOut {
 public:
  explicit cFakeMidiOut(std::shared_ptr<sFakeMidi> pState) : m_p(std::move(pState)) {}
  uint32_t Open(iMidiOutSink& sink) override;
  uint32_t SetTimeDivision(uint32_t dwDivision) override;
  uint32_t Prepare(sMidiBuffer& buffer) override;
  uint32_t Out(sMidiBuffer& buffer) override;
  bool InQueue(const sMidiBuffer& buffer) override;
  uint32_t Restart() override;
  uint32_t Pause() override;
  uint32_t Stop() override;
  uint32_t Reset() override;
  uint32_t Unprepare(sMidiBuffer& buffer) override;
  uint32_t Close() override;
  std::string ErrorText(uint32_t dwError) override;

 private:
  uint32_t Call(const std::string& strCall, const std::string& strName);
  void GiveBack();
  std::shared_ptr<sFakeMidi> m_p;
};

}  // namespace qvtest
