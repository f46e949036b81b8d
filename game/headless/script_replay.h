// The replay statements of a run script (run_script.h), the same for the
// headless game program and the native stage harness: a replay file played
// back as the title menu's replay entry would start it, and the play's
// record written to a replay file when the run stops.
#pragma once

#include <string>

// Reads the replay into the stage, the record and the progress and makes
// its playback the first scene: false when the file cannot be read.
bool StartScriptReplay(const std::string& strPath);
// The current play's record with its snapshot as a replay file: false when
// it cannot be written.
bool SaveScriptReplay(const std::string& strPath);
