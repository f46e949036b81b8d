// Where the Ogg player's sound goes: the system's wave output on Windows
// (vox_wave_out_win.cpp); tests bring a recording sink. Only the player's
// own thread calls it, except Wake.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

// Tells an output waiting for its device that the piece it plays was
// stopped: the player counts every start and stop.
struct sVoxCancel {
  const std::atomic<uint64_t>* pGen;
  uint64_t nGen;  // the count when the piece started
  bool IsSet() const { return pGen->load() != nGen; }
};

class iVoxOut {
 public:
  // The most frames one Write takes.
  static constexpr size_t kMaxWriteFrames = 4096;

  virtual ~iVoxOut() = default;
  // Opens the device for 16-bit PCM: false when there is none (the piece
  // then plays without sound).
  virtual bool Open(int nChannels, int nRate) = 0;
  // Queues up to kMaxWriteFrames frames, waiting while the device's
  // buffers are full: false when cancelled first.
  virtual bool Write(const int16_t* p, size_t nFrames, const sVoxCancel& cancel) = 0;
  // Waits until everything queued has played: false when cancelled first.
  virtual bool Drain(const sVoxCancel& cancel) = 0;
  // Any thread: a waiting Write or Drain looks at its cancel again.
  virtual void Wake() = 0;
  // Stops at once, drops what is queued and closes the device. Safe when
  // nothing is open.
  virtual void Close() = 0;
};

// The system's wave output (Windows only).
std::unique_ptr<iVoxOut> CreateWaveOut();
