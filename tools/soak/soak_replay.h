// The soak's playback: a saved replay played in a fresh process (this
// program started again with --playback), its frames of play compared with
// the recording's, in its first loop and, unless the attempt ended with a
// clear, in the loops after the replay's end restarts it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/soak/soak_play.h"

namespace soak {

struct cCheck {
  bool bOk = false;
  int nLoops = 0;       // loops compared
  int64_t nFrames = 0;  // frames the playback ran
  uint64_t qwPeak = 0;  // the playback process's peak resident size
  std::string strWhat;  // what went wrong: a mismatch or a fault
};

// The child's side: plays the replay for nLoops loops (or to the stage's
// end), keeping nScrEffect running as the recording did, and writes one
// line per frame of play ("<loop> <frame line>") and "end <how>" into
// strOut. The exit code: 0, or 3 when the harness failed, 4 when the report
// holds a line of the guarded access.
int PlaybackMain(const std::string& strReplay, int nLoops, int nScrEffect, const std::string& strOut);

// The parent's side: the replay of the attempt played by the program
// strExe, compared. A mismatch keeps the replay and writes the recorded
// frames beside it (<replay>.recorded), so that --check reruns it.
cCheck CheckAttempt(const std::string& strExe, const cAttempt& attempt, int nScrEffect, int nLoops);

// Writes and reads the recorded frames of an attempt.
bool WriteFrames(const std::string& strPath, const std::vector<cPlayFrame>& v);
bool ReadFrames(const std::string& strPath, std::vector<cPlayFrame>& v);

// 1 when the report file holds a line of the guarded access, which it
// prints.
bool GuardReportSeen(const std::string& strReport);

}  // namespace soak
