// The Ogg player inside Vox.dll: one decoded file, played on a thread of
// its own into a sound output, repeated as the loop count says, at a volume
// factor. Calls from the owner never wait for the sound device: the thread
// does the device's work, and without a device a piece plays silently
// until it is stopped.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "framework/sound/vox/vox_decoder.h"
#include "framework/sound/vox/vox_out.h"

class cVoxEngine {
 public:
  // Starts the thread (a failure to start it is the caller's to catch).
  explicit cVoxEngine(std::unique_ptr<iVoxOut> pOut);
  // Stops and ends the thread.
  ~cVoxEngine();
  cVoxEngine(const cVoxEngine&) = delete;
  cVoxEngine& operator=(const cVoxEngine&) = delete;

  // Stops, then reads the file: true when it is an Ogg Vorbis stream that
  // decodes.
  bool Open(const char* pPath);
  // The same from bytes in memory.
  bool OpenBytes(std::vector<uint8_t> vBytes);
  // Plays the open file from its beginning: false when none is open.
  bool Play();
  void Stop();
  // Stops, lets the file go, volume 1.0, loop count 0.
  void Reset();
  // Repeats after the first pass; kVoxLoopEndless: without end. Also
  // counts for the piece that plays.
  void SetLoop(uint32_t nCount);
  // Clamped to 0.0 to 1.0; takes effect within the device's queue.
  void SetVolume(float fVolume);

  // True from Play until the piece ended or was stopped.
  bool IsPlaying() const;
  uint32_t Loop() const;
  float Volume() const;

 private:
  void Run();
  // Ends what plays; the thread closes the device. True when a piece played.
  bool StopLocked();
  size_t DecodeLocked(int16_t* p, size_t nFrames);

  std::unique_ptr<iVoxOut> m_pOut;
  mutable std::mutex m_lock;
  std::condition_variable m_wake;
  cVoxDecoder m_Decoder;
  std::atomic<uint64_t> m_nGen{0};  // counts every start and stop
  bool m_bPlaying = false;
  bool m_bQuit = false;
  uint32_t m_nLoop = 0;
  uint32_t m_nLoopsLeft = 0;  // repeats still to come of the piece that plays
  std::atomic<float> m_fVolume{1.0f};
  std::thread m_thread;
};
