// What the Ogg player's tests share: the Ogg files made at build time by
// Debian's oggenc from the sample project's sounds, their PCM as
// stb_vorbis decodes them directly, and a sound output that records what
// the player writes.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/sound/vox/vox_out.h"

namespace qvtest {

// The folder of the generated files: mono.ogg (22050 Hz, one channel),
// stereo.ogg (44100 Hz, two) and three.ogg (32000 Hz, three channels).
std::string VoxMusic(const char* pName);

// A whole file's PCM as stb_vorbis decodes it on its own, interleaved.
struct sPcm {
  int nChannels = 0;
  int nRate = 0;
  std::vector<int16_t> vSamples;
};
sPcm DecodeDirectly(const std::string& strPath);

// What a recording output saw; the test keeps it after the player has
// deleted the output.
struct sVoxSink {
  std::mutex lock;
  std::condition_variable changed;
  bool bNoDevice = false;  // Open fails
  size_t nBlockAfter = 0;  // Write waits for a cancel once this many frames are in (0: never)
  std::vector<int16_t> vPcm;
  std::vector<std::string> vCalls;  // "Open 2 44100", "Drain", "Close"
  bool bOpen = false;
  bool bBlocked = false;  // a Write waits

  // Waits (at most ten seconds) until pred holds; false when it never did.
  template <class Pred>
  bool WaitFor(Pred pred) {
    std::unique_lock<std::mutex> hold(lock);
    return changed.wait_for(hold, std::chrono::seconds(10), pred);
  }
  std::vector<std::string> Calls() {
    std::lock_guard<std::mutex> hold(lock);
    return vCalls;
  }
};

// A sound output that plays at once into the sink.
std::unique_ptr<iVoxOut> RecordingOut(std::shared_ptr<sVoxSink> pSink);

// The samples repeated nTimes.
std::vector<int16_t> Repeated(const std::vector<int16_t>& v, int nTimes);

}  // namespace qvtest
