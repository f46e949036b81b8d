// The seam between the MIDI stream player and the system's MIDI stream
// output: framework/sound/midi_out_win.cpp binds it to the multimedia stream
// functions; natively there is no MIDI output, and tests bring a recording
// fake (tests/support/fake_midi_out.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One stream buffer: the player fills it, the output plays it.
struct sMidiBuffer {
  int nIndex = 0;
  std::vector<uint8_t> vData;  // the buffer's full size
  uint32_t dwRecorded = 0;     // bytes of records in it
};

// Where the output's messages go. They come on the output's own message
// thread, in the order the stream sent them.
class iMidiOutSink {
 public:
  // The stream played a record with the callback flag, at dwOffset of the
  // buffer.
  virtual void OnPosition(int nBuffer, uint32_t dwOffset) = 0;
  // The stream gave the buffer back: played to its end, or stopped.
  virtual void OnDone(int nBuffer) = 0;

 protected:
  ~iMidiOutSink() = default;
};

// A MIDI stream on the system's default output. Every call but ErrorText
// and InQueue returns 0 or the system's error code, whose text ErrorText
// gives.
class iMidiOut {
 public:
  virtual ~iMidiOut() = default;
  // Starts the output's message thread, then opens the stream paused, its
  // messages going to that thread. On failure no thread is left.
  virtual uint32_t Open(iMidiOutSink& sink) = 0;
  virtual uint32_t SetTimeDivision(uint32_t dwDivision) = 0;
  // Makes the buffer ready for the stream (once per buffer is enough).
  virtual uint32_t Prepare(sMidiBuffer& buffer) = 0;
  // Queues the buffer's dwRecorded bytes of records behind the others.
  virtual uint32_t Out(sMidiBuffer& buffer) = 0;
  // True while the buffer waits or plays in the stream.
  virtual bool InQueue(const sMidiBuffer& buffer) = 0;
  virtual uint32_t Restart() = 0;
  virtual uint32_t Pause() = 0;
  // Stops playing and gives every queued buffer back.
  virtual uint32_t Stop() = 0;
  // Silences the output and gives every queued buffer back.
  virtual uint32_t Reset() = 0;
  virtual uint32_t Unprepare(sMidiBuffer& buffer) = 0;
  // Closes the stream and ends the message thread once it has delivered
  // every message: no call of the sink comes after it. Safe after a failed
  // Open, and twice.
  virtual uint32_t Close() = 0;
  virtual std::string ErrorText(uint32_t dwError) = 0;
};

// The system's MIDI stream output (natively: one that has no device).
std::unique_ptr<iMidiOut> CreateMidiOut();
