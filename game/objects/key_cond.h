// Key conditions of flows: a sequence of conditions on the 19 keys (each
// pressed, for how long, or released) matched backwards in time against the
// condition histories of player 0's input record, so that command inputs
// such as down, down-right, right with Z can be written. Also the questions
// on the keys held now that the player's jump and the flow runner's input
// snapshot ask, and the direction that snapshot stands for.
#pragma once

#include <cstdint>
#include <vector>

#include "data_model/ed_flow.h"

class cCharaBase;
class cInput;
struct cKeyRun;

// Key indexes of a key condition: 0 to 9 the direction conditions of the
// input record (0 neutral, 1 left, 2 right, 3 up, 4 down, 5 up-left,
// 6 down-left, 7 up-right, 8 down-right, 9 any), 10 to 18 its button
// conditions (10 no button, 11 to 18 Z, X, C, V, A, S, D, F).
enum : int { kKeyDirs = 10, kKeyCount = 19 };
// Key states of a condition.
enum : uint8_t { kKeyUntested = 0, kKeyPressed = 1, kKeyReleased = 2 };
// Judge types.
enum : uint8_t { kJudgeAll = 0, kJudgeAny = 1, kJudgeOne = 2 };

// A moment in the past of the histories: frames back from the present
// (0 = this frame). Every history is updated every frame, so one offset
// places every key.
struct cKeyPos {
  int64_t nBack = 0;
};

// The run of one key's history that holds the moment and its age there
// (the frames of the run up to and including the moment); null when the
// moment lies before the oldest run kept.
const cKeyRun* KeyRunAt(const cInput& input, int nKey, const cKeyPos& pos, int64_t& nAge);

// Moves the moment by nFrames: back in time for negative values, toward
// the present for positive ones, never past the present.
void ShiftKeyHistory(cKeyPos& pos, int64_t nFrames);

// Whether a key's run at age nAge is in state nState of the condition:
// pressed for a time within the condition's range (any time above 0 with
// "1～∞"), or released for at least a frame. No run never matches.
int CheckKeyState(const cKeyRun* pRun, int64_t nAge, const cEdKeyCond& cond, int nState);

// Whether one condition holds at the moment, for a character facing nDir
// (0 left: a facing-relative condition mirrors the horizontal keys). The
// matched duration: the smallest age of the matching keys (judge type 0),
// the largest (1), or the last one's (2); 0 when no key matched.
int MatchKeyCond(const cInput& input, const cEdKeyCond& cond, const cKeyPos& pos, int nDir,
                 int64_t& nDuration);

// What the matcher reads of the flow run being tested.
struct cKeyCondRun {
  int nDir = 1;            // the current character's facing
  int bContinuous = 0;     // "押しっ放しによる連続実行を許可"
  int32_t nKeyResult = 0;  // the run's last result while continuous
};

// Whether the sequence matches, the last condition at the present and each
// earlier one before the time the later one matched; with an ease e above
// 0 an earlier condition may lie up to e frames further back.
int EvalKeyConds(const cInput& input, const std::vector<cEdKeyCond*>& vCond, int nEase,
                 const cKeyCondRun& run);

// The key-condition check of a flow run for its character (the body of
// cCharaBase::CheckKeyConds), on player 0's input record: 1 when the flow
// may start now. Keeps the run's key result and key held (a flow without
// continuous execution starts once per press); a "常時" flow in a group
// whose keys are still held keeps its group marked started.
int CheckFlowKeyConds(cCharaBase& chara, const cEdFlow& flow, const std::vector<cEdKeyCond*>& vCond,
                      int32_t& nKeyResult, int32_t& bKeyHeld);

// Whether the condition is met by the keys held at this moment (the newest
// run of each key's history), combined by its judge type.
int KeyCondHeldNow(const cInput& input, const cEdKeyCond& cond);

// The first of the ten direction conditions that holds now; 0 when none.
int CurrentDirectionCond(const cInput& input);

// The direction code (left 2, right 3, up 6, down 7, up-left 8, down-left
// 9, up-right 10, down-right 11; 0 front) of a direction condition index
// for a character facing nDir: neutral, and any direction unless bTable is
// set, give the facing. dwReplayVersion is the file version of the replay
// being played, 0 outside replay playback: below 778 it acts as bTable
// set, 778 and 779 as bTable clear.
int KeyDirToDirection(int nIndex, int bTable, int nDir, uint32_t dwReplayVersion);
