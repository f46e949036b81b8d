// Reading the stage to play: its newest version found, its end checked, the
// file read on the loader thread (thLoad) while the calling thread serves
// its messages, then copied into the run-time stage that stage play starts
// from. Also the fresh progress record of a new game and of free play.
//
// StageLoad runs on the main thread (start-up, the stage file request) or
// on thGame (world map, stage select, stage play); its boxes go through the
// guarded message box.
#pragma once

#include <atomic>
#include <string>

#include "data_model/ed_chara.h"
#include "data_model/ed_stage.h"

class cSaveData;

// The stage as the last good read left it, placements and palettes included.
extern cEdStage g_StageDoc;
// Its copy for stage play: settings, backgrounds, variable names, the
// vanish records and the ranking list; no placements, no palettes.
extern cEdStage g_RunStage;
// The placed player character of the last load.
extern cEdChara g_PlayerChara;
// The stage file in play, as the last name resolution gave it (relative to
// the project folder when it lies inside).
extern std::string g_strStagePath;
// Set by the loader when the whole file was read; read once it has ended.
extern std::atomic<int> g_bStageLoaded;

// StageLoad's and OpenStage's results.
enum : int {
  kStageLoadAborted = -1,  // a WM_QUIT came during the read: quiet stop, posted again
  kStageLoadFailed = 0,    // told to the user (or, for a missing newest version, left to the caller)
  kStageLoadDone = 1,
};

// Loads a stage into g_StageDoc: with bLatest the newest numbered version of
// pPath's stage file ("<stem>.lumd_NNN"), else pPath itself. Copies it into
// pRunStage and its player into pPlayerChara when they are given.
int StageLoad(const char* pPath, int bLatest, cEdStage* pRunStage, cEdChara* pPlayerChara);

// 1 when the file may be read; 0 when it is of a version whose end marker
// is tested and lacks it: the user is told and the window closed.
int CheckStageFile(const char* pPath);

// Free play of one stage file: a fresh progress record, the load, world and
// stage 1, the free mode's lives, the stage recorded. StageLoad's result.
int OpenStage(const char* pPath, int bLatest);

// The lives of a game type (0 story, 1 challenge, 2 free) in a record:
// unlimited for both, or the initial lives at the start with one in play.
void SetModeLives(cSaveData& r, int nGameType);

// The progress of a new story game: a fresh record, the world map's start,
// the story mode's lives.
void StartNewProgress();

// --- The steps of StageLoad around the read (stage_load_win.cpp and
// stage_load_posix.cpp read the file each their own way). ---

// Resolves the name into g_strStagePath and checks the file: false when
// there is nothing to read (a missing newest version says nothing; a path
// too long and a damaged file are told).
bool PrepareStageLoad(const char* pPath, int bLatest);
// The read itself, on whichever thread: pPath into a fresh document, which
// the caller takes over only on 1.
int ReadStageDocument(cEdStage& fresh, const char* pPath);
// After the read: takes the document over (nRead 1) or tells the failure,
// checks for a player, fills the run-time stage and the player.
int FinishStageLoad(int nRead, cEdStage* pFresh, cEdStage* pRunStage, cEdChara* pPlayerChara);
