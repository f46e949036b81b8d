// The own MIDI player: a standard MIDI file read into its single-track image
// (cSmf) and played through a MIDI stream output (framework/sound/midi_out.h) in
// two buffers of 24000 bytes, refilled from the output's message thread as
// the stream plays them, and started again at the end when looping is on.
//
// Two threads use a player: its owner (constructor, Play, Stop, destructor)
// and the output's message thread (the refills and the end of the piece).
// One lock per player keeps the read position, the state, the next buffer
// and the buffers whole between them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

#include "framework/sound/midi_out.h"
#include "framework/sound/smf.h"

class cMidiStream : public cSmf, private iMidiOutSink {
 public:
  static constexpr int kBufferCount = 2;
  static constexpr uint32_t kBufferSize = 24000;
  enum : uint32_t { kStopped = 0, kPlaying = 1, kPaused = 2 };

  // Reads the file and, when it is accepted, opens the stream on the
  // system's MIDI output: stopped, the first buffer waiting in it.
  explicit cMidiStream(const char* pPath);
  // The same on the given output.
  cMidiStream(const char* pPath, std::unique_ptr<iMidiOut> pOut);
  // Closes the stream and ends its message thread before the buffers go.
  ~cMidiStream() override;

  // Plays from where it stands (the start, or where it paused); bLoop
  // starts the piece again at its end.
  void Play(uint32_t bLoop);
  // With bPause a playing piece pauses; without, the piece stops and
  // rewinds to its start.
  void Stop(uint32_t bPause);

  // True when the file was accepted and its stream opened: only then does
  // the player play.
  bool IsOpen() const;
  uint32_t State() const;

 private:
  void Open();
  void PlayLocked();
  void StopLocked(uint32_t bPause);
  void QueueNext();
  void Rewind();
  void Check(uint32_t dwError, const char* pCall);
  void OnPosition(int nBuffer, uint32_t dwOffset) override;
  void OnDone(int nBuffer) override;

  mutable std::mutex m_lock;
  std::unique_ptr<iMidiOut> m_pOut;
  std::array<sMidiBuffer, kBufferCount> m_aBuffers;
  int m_nNextBuffer = 0;
  size_t m_nReadPos = kImageHeaderSize;  // offset of the next event to fill
  size_t m_nImageEnd = 0;
  uint32_t m_dwPendingDelta = 0;  // time of events passed over without a record
  uint32_t m_dwState = kStopped;
  uint32_t m_bLoop = 0;
  bool m_bOpen = false;
  bool m_bClosing = false;
  bool m_bFirstPass = true;  // skipped long messages are reported on the first pass only
};
