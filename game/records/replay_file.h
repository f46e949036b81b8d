// Replay files ("user_data\\welm\\*.welm_896"): a play's stage, its input
// record and the progress it started from, so that a replay plays without
// the stage file it was recorded from.
//
// The file, little-endian: u32 version (896); the stage body as a stage file
// holds it after its version, every cell written, ending with the marker
// 123456789 (cEdStage::WriteDense); the input record (replay_input.h); the
// progress snapshot as cSaveData::Write writes it, only from version 173 on.
#pragma once

#include <cstddef>
#include <string>

class cEdStage;
class cReplayInput;
class cSaveData;

// Writes a replay: the stage document's palettes and cells with the
// run-time stage's settings, the record and the snapshot. 1, or 0 with any
// file of that name left as it was.
int ReplaySave(const char* pPath, cEdStage& doc, cEdStage& run, cReplayInput& rec, cSaveData& snapshot);

// Reads a replay into the stage document (and its settings into the
// run-time stage, CopyRunStage), the record (which keeps the file's
// version) and, from version 173 on, the live progress record. All or
// nothing: 1 when the whole file was read, else 0 (missing, newer or
// damaged; a damaged one gets a report line) and nothing changed.
int ReplayLoad(const char* pPath, cEdStage& doc, cEdStage& run, cReplayInput& rec, cSaveData& live);
// The same from the bytes of a file, header included.
int ReplayLoadMemory(const void* pData, size_t nSize, cEdStage& doc, cEdStage& run, cReplayInput& rec,
                     cSaveData& live);

// The main window's save of a replay once its dialog gave a path: nWhich 0
// the current play's record with its snapshot, 1 the previous play's with
// its own. 1, or 0 when the file could not be written (or nWhich is neither).
int SaveChosenReplay(int nWhich, const char* pPath, cEdStage& doc, cEdStage& run);

// The default name of a replay of a stage, as the save dialog proposes it:
// the stage name (a progress record's, ending with ".") without its folder,
// with the progress record's name parts (StageNameParts), in
// "user_data\\welm\\", followed by the local time and the replay extension:
// "user_data\\welm\\<name>__2026__12_14__09_05.welm_896", then " (2)" ..
// " (999)" before the extension while a file of that name exists, made
// absolute. 1, or 0 with an empty path for an empty stage name.
int MakeReplayName(std::string& strOut, const std::string& strStageName);

// The extension of this version's replay files: "welm_896".
std::string ReplayExt();

// The run-time stage takes the stage document's settings: the registered
// members, background layers, variable names, vanish records and ranking
// items; its grids and palettes are emptied, the document keeps them.
void CopyRunStage(cEdStage& run, cEdStage& doc);
// The registered settings, backgrounds, variable names, vanish records and
// ranking list of one stage onto another (a restart takes them back from
// the run-time stage).
void CopyStageSettings(cEdStage& to, cEdStage& from);
