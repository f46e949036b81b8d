// The run state of flows: one cFlowRun per flow of a character, one cCmdRun
// per command of the flow, the animation cues a run schedules and the
// character's active animations they start. A character prepares its runs
// with cCharaBase::SetFlows; its flow frame (cCharaBase::FlowFrame) and its
// triggers (cCharaBase::FireTriggerEx) start and step them, and each step
// hands the command to its handler (cmd_table.h).
//
// Times inside the runner are ticks: one sixtieth of a second is m ticks
// (cStageWorld::m_nSubSteps), one tenth of a second 6m.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "data_model/ed_flow.h"
#include "framework/pictures/anime_seq.h"

class cCharaBase;
class cFlowRun;

// Flow trigger kinds ("タイミング") the runner itself tells apart.
enum : int { kTrigAlways = 0, kTrigDeath = 3, kTrigBeforeStage = 21, kTrigNone = 22 };

// A point remembered by a homing move.
struct cRunPoint {
  double dX;
  double dY;
};

// The handlers' work fields of a command run: every one 0 when the command
// begins (cCmdRun::Begin).
struct cCmdWork {
  int32_t nWork[2] = {};
  int32_t nMoveWork[3] = {};
  double dVX = 0.0;  // velocity of the move
  double dVY = 0.0;
  // The movement accumulators, cleared when a command moves the character
  // by a position setter (cCharaBase slots 8, 10, 12).
  double dAcc[4] = {};
  double dWork[4] = {};  // angles, angular speed, initial jump speed
  int32_t nFaceReq = 0;  // 0 none, 1 face left, 2 face right
  int32_t nAngle = 0;
  int32_t nTargetX = 0;  // target offsets
  int32_t nTargetY = 0;
  int32_t nCalls = 0;           // calls so far
  int32_t nPrevDir = 0;         // the facing seen in the previous call
  int32_t nWait = 0;            // ticks waited before starting
  int32_t bBegun = 0;           // the handler has started its action
  std::list<cRunPoint> lPoint;  // the homing history, oldest first
};

// What a command's preparation computes for its run when the flow is
// prepared; unlike the work fields it lasts from one execution to the next.
struct cCmdPrep {
  double dRadius = 0.0;     // circle: dots
  double dStart = 0.0;      // circle: start angle, degrees
  double dStep = 0.0;       // circle: degrees per tick
  double dJumpSpeed = 0.0;  // jump: initial vertical speed, dots per tick
  int32_t nRotate = 0;      // circle: rotation kind after mirroring
  int32_t nSluggish = 0;    // homing: ticks between steering points
};

// The slot of dWork that holds a jump's initial vertical speed (dots per
// tick, prepared for the command's height).
const int kWorkJumpSpeed = 3;

// One command of a running flow.
class cCmdRun {
 public:
  // remaining = duration, done = 0, every work field 0; then, unless the
  // command is "アレンジ", the run's pending arranges are applied to it and
  // the run's arrange list is emptied.
  void Begin(cCharaBase& chara, cFlowRun& run);
  // The command's handler for one tick: 1 when the command has finished
  // (after max(duration, 1) calls, or once a handler has cut its time).
  int Step(cCharaBase& chara);
  // Time and speed of a movement command from its distance: mode 1
  // ("時間と距離を指定") gives the speed, mode 2 ("速度と距離を指定") the
  // duration; mode 0 nothing. A zero divisor gives 0.
  void CalcTimeSpeed(const cEdCmd& cmd, int32_t nClone);
  void ClearAccumulators();

  // What the runner reads every tick comes first, the command's kind and
  // parallel flag copied when the run is prepared, so that a tick touches
  // the command record only when it runs it.
  cEdCmd* m_pCmd = nullptr;  // in the character's own flow list
  int32_t m_bDone = 0;
  int32_t m_nDuration = 0;  // ticks
  int32_t m_nRemain = 0;    // ticks; 0 = not begun
  int8_t m_cKind = 0;
  uint8_t m_bParallel = 0;
  uint8_t m_byDirKind = 0;   // from the movement record
  double m_dSpeed = 0.0;     // dots per tick
  double m_dMaxSpeed = 0.0;  // dots per tick, with inertia
  cCmdWork m_Work;
  cCmdPrep m_Prep;
};

// The scheduled start of a command's animation, so that it reaches its
// marked frame when the command begins.
struct AnimeCue {
  int32_t nStart;      // the run's frame count at which it fires
  int32_t nStartCopy;  // the same value
  int32_t nAnime;      // Anime database index
  int32_t nOffset;     // sixtieths of a second skipped at the start
  int32_t nLeadIn;     // sixtieths of lead-in still to play
  int32_t nCmdTime;    // the command's time in sixtieths (no clone value)
  int32_t bHold;       // hold the marked frame for the command's time
};

// An animation a character plays beside its basic one: started by a cue
// of a running flow or by "アニメの実行".
struct cActiveAnime {
  int32_t nAnime = 0;
  int32_t bCue = 0;     // 1 for flow cues
  int32_t nLeadIn = 0;  // counted down each frame
  int32_t nCmdTime = 0;
  int32_t nSerial = 0;  // the run that started it, -1 none
  int32_t bPaused = 0;
  cAnimeSeq Seq;  // with its own copy of the animation's timeline
};

// One flow of a character while it runs (or waits for its trigger).
class cFlowRun {
 public:
  // Starts the run; a "ステージ開始前" flow runs its zero-time parallel
  // commands above kind 15 at once and stops again.
  void Start(cCharaBase& chara);
  // One tick of a running flow: 1 when its last command has finished.
  int Step(cCharaBase& chara);
  // Not running any more: its commands' times end, its group's ended mark
  // is set.
  void Stop(cCharaBase& chara);
  // Stopped for good: it never starts again.
  void Abort(cCharaBase& chara);
  void Pause() { m_bPaused = 1; }
  void Resume() { m_bPaused = 0; }

  int TriggerKind() const { return m_pFlow->m_cTrigger; }
  // The flow's group (1 to 26), or 0 for none and for numbers beyond "z".
  int Group() const;

  // What every tick reads fills the first 64 bytes.
  std::vector<cCmdRun> m_vCmdRun;  // one per command of the flow
  cEdFlow* m_pFlow = nullptr;      // in the character's own flow list
  int32_t m_bRunning = 0;
  int32_t m_bPaused = 0;      // "一時停止"
  int32_t m_bAborted = 0;     // "永久停止"
  int32_t m_bStarted = 0;     // started this frame
  int32_t m_nCur = 0;         // the command the flow waits for
  int32_t m_nOpen = 0;        // every command before it is done
  int32_t m_nFrame = 0;       // ticks since the start
  int32_t m_bBreak = 0;       // a flow operation ended this step
  int32_t m_bTested = 0;      // the trigger was tested this frame
  int32_t m_bMsgWait = 0;     // the last blocking command was a self-ending message
  int32_t m_nIndex = 0;       // in the character's flow list
  int32_t m_nSerial = 0;      // unique within the character; tags its cues
  int32_t m_bCondMet = 0;     // the condition list has held once
  int32_t m_nKeyResult = 0;   // last key result with continuous execution
  int32_t m_bKeyHeld = 0;     // the key conditions held at the last check
  int32_t m_bRemoveMark = 0;  // "削除" at the end of the flow frame
  int32_t m_nInput = 0;       // the controlling player's direction at the start
  std::vector<cEdKeyCond*> m_vKeyCond;
  std::vector<AnimeCue> m_vCue;
  std::list<std::vector<int32_t>> m_lArrange;  // pending "アレンジ" parameters
};

// The break flag of a run that "開始" restarted inside its own step: the
// step ends without marking its command done.
const int32_t kBreakRestart = 2;

// A change of a character's flow lists asked for while its runs are being
// walked; carried out, in order, when the walk ends.
struct cFlowChange {
  enum : int { kRemoveRun, kRemoveById, kSetFlows, kReplaceById };
  int nKind = kRemoveRun;
  int32_t nValue = 0;  // the run's serial, or the flow ID
  int32_t bAdd = 0;
  int32_t nPos = -1;
  std::vector<cEdFlow> vFlow;
};

// The most commands loop expansion makes of one list.
const int kMaxExpandedCmds = 65536;

// Expands every "ループ" command (character kind 39, item kind 24) of the
// list in place: its following commands are repeated. A loop that would
// make the list longer than kMaxExpandedCmds stays as it is (it does
// nothing at run time); the result is then 1, else 0.
int ExpandLoops(std::vector<cEdCmd>& vCmd);
