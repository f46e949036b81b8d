// One play of the soak: a stage from start-up through the native stage
// harness with random input, recorded. Every attempt (from a set-up to the
// next: a death's restart, or the end of the play) is kept as a replay file
// with the digest of each of its frames of play, for the playback in a
// fresh process to compare against.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class cReplayInput;

namespace soak {

// One frame of play: its number since the set-up, the play-state digest
// and a few figures that say where the play stood.
struct cPlayFrame {
  int32_t nFrameNo = 0;
  uint64_t qwDigest = 0;
  std::string strState;

  // "<frame> <digest> <state>", the line the digest files hold.
  std::string Line() const;
};

// What ended an attempt.
enum eAttemptEnd { kEndRestart = 0, kEndClear, kEndGameOver, kEndStop };

struct cAttempt {
  std::vector<cPlayFrame> vFrame;
  std::string strReplay;  // the replay file (empty: not saved)
  eAttemptEnd end = kEndStop;
  int nDeaths = 0;
};

struct cPlaySpec {
  std::string strStage;  // the stage file, relative to the project
  uint32_t dwSeed = 1;   // the game's seed; the input's follows from it
  int64_t nFrames = 3000;
  int nScrEffect = 0;         // a screen effect entry kept running (0 none)
  std::string strReplayBase;  // replay files: <base>_<attempt>.welm_896
  // The input of every frame from the first on; null: random input from
  // the seed.
  const cReplayInput* pInput = nullptr;
};

struct cPlayResult {
  std::vector<cAttempt> vAttempt;
  int64_t nFrames = 0;      // frames the harness ran
  int64_t nPlayFrames = 0;  // of them frames of play
  int nDeaths = 0;
  int nRestarts = 0;
  double dWorstFrameMs = 0.0;  // the thread's processor time of a frame of play
  double dWorstWallMs = 0.0;
  std::string strEnd;    // the harness's end
  std::string strFault;  // empty: no fault seen while playing
};

// The play-state line of the running stage's last play frame.
cPlayFrame CurrentPlayFrame();
// Starts the screen effect entry (looping) when a set-up's first frame of
// play has run: the recording and the playback call it alike.
void KeepScrEffect(int nEntry);

cPlayResult RecordPlay(const cPlaySpec& spec);

}  // namespace soak
