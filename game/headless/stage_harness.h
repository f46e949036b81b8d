// The native stage harness: the game's portable start-up steps, the scene
// manager's frame step and the scenes run on the calling thread from a run
// script (run_script.h), with the script's devices in place of the
// keyboard, drawing into a sink of the caller's choice (else one that keeps
// the surfaces' sizes but no pixels, harness_draw_sink.h) and no sound.
// After each frame it writes the same digest line as the headless game
// program (digest_line.h) and tests the same stop conditions, so a run here
// and one of the game under Wine compare line by line.
//
// Natively only; the project folder is the current one unless the script
// names one. It plays a stage or a replay (the menu scenes are not
// registered); "dump" statements write nothing (there are no pixels), and
// a close the game asks for does not end the run: a stop does.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class cDrawSink;
struct cRunScript;

struct cHarnessOptions {
  cDrawSink* pDraw = nullptr;  // null: a cHarnessDrawSink of the run's own
  bool bDigest = true;         // false: no digest lines (a bench's run)
  // Called after each frame's digest line with its number; false ends the
  // run there ("stop caller").
  std::function<bool(int64_t nFrame)> onFrame;
};

struct cHarnessRun {
  std::vector<std::string> vDigest;  // one line per frame
  std::string strEnd;                // "stop <reason>", "closed" or "error <what>"
};

cHarnessRun RunStageHarness(const cRunScript& script, const cHarnessOptions& options = cHarnessOptions());
