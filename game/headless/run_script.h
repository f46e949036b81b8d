// The run script of a headless game run: what to play, with which seed and
// input, which frames to dump, when to stop and where the results go. One
// statement per line (a ';' also ends one; '#' starts a comment):
//
//   project <folder>          the folder the game runs in (else the current)
//   stage <file> | title      a stage file to play, or the title menu
//   replay <file>             a replay file played back in place of a stage
//   save-replay <file>        when the run stops, the play's record saved
//                             as a replay file
//   scene <0-5>               start on that scene instead of the title
//                             menu (a story record fresh from start-up)
//   seed <n>                  the random seed (else 0)
//   input <dir> <button> [n]  the two input words of the next n steps (1)
//   key <vk> <frame> [n]      a key held down from that frame for n frames
//   dump <frame> ...          frames whose back buffer is written as BMP
//   stop frame <n>            stop after that frame
//   stop scene <n>            stop once that scene is current and alive
//   stop title|stage-end|game-over
//   type <text>               typed into the edit field of each dialog
//                             before it is answered (a name entry)
//   results <folder>          where digest.txt, boxes.txt, end.txt and the
//                             frame_<n>.bmp dumps go (else the current)
//
// Numbers are decimal or 0x hexadecimal. Frames count from 0, the first
// frame step. After the input runs out both words stay 0. A run stops at
// its first stop condition; one without any is refused.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/headless/script_input.h"
#include "game/records/replay_input.h"

enum eRunEvent : int32_t {
  kRunEventTitle = 0,  // the title menu's scene is current and alive
  kRunEventStageEnd,   // the stage in play is cleared
  kRunEventGameOver,   // the stage in play is failed
  kRunEvents,
};

// A keyboard key the script holds down apart from the input words (keys
// the game reads for itself: function keys, Esc, ...).
struct cScriptKey {
  int32_t nVk = 0;
  int64_t nFirst = 0;
  int64_t nFrames = 1;
};

struct cRunScript {
  std::string strProject;
  std::string strStage;       // empty: the title menu
  std::string strReplay;      // a replay to play back (then no stage)
  std::string strSaveReplay;  // where the record goes at the stop
  int32_t nStartScene = -1;   // -1: the scene the start-up chooses
  uint32_t dwSeed = 0;
  cReplayInput input;  // kept as a replay keeps its words
  std::vector<cScriptKey> vKeys;
  std::vector<int64_t> vDumps;  // sorted, no repeats
  int64_t nStopFrame = -1;      // -1: none
  int32_t nStopScene = -1;      // -1: none
  bool bStopEvent[kRunEvents] = {};
  std::string strResults;
  std::string strTyped;  // empty: dialogs keep their text

  bool HasStop() const;
  bool DumpsFrame(int64_t nFrame) const;
  // The key is held at that frame.
  bool KeyHeld(int nVk, int64_t nFrame) const;
};

// Parses a script: false with the line number and what is wrong in strError
// ("line 3: unknown statement \"jump\""); the script is then left partly set.
bool ParseRunScript(const std::string& strText, cRunScript& script, std::string& strError);

// The name of an event as the script writes it ("title", "stage-end", ...).
const char* RunEventName(eRunEvent event);

// The game program's switch in test builds: "--run-script @<file>" or
// "--run-script \"<statements>\"" at the start of the command tail, the
// rest of the tail going on to the game.
extern const char kRunScriptOption[];  // "--run-script"

// True when the tail starts with the option: strScript is its argument
// (quotes removed), strTail what follows it.
bool SplitRunScriptArg(const std::string& strCmdLine, std::string& strScript, std::string& strTail);
