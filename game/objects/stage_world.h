// The portable part of the stage play scene: the state of one play that the
// game objects, flows and commands read and write, without any device. The
// scene (cSceneStage) derives from it and implements IStageServices; the
// running one is reached through g_pSceneStage. The tests build worlds with
// cFakeStage (tests/support/fake_stage.h).
#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "data_model/stage_parts.h"
#include "game/graphics/draw_sink.h"
#include "game/objects/effect_obj.h"
#include "game/objects/msg_obj.h"
#include "game/objects/picture_obj.h"
#include "game/objects/play_rand.h"
#include "game/objects/scene_obj_list.h"
#include "game/objects/scroll_axis.h"
#include "game/objects/stage_services.h"

class cCharaBase;
class cCmdRun;
class cEdBlock;
class cEdStage;
class cFlowRun;
class cPlayDigest;
class cShot;
struct cPltArrays;

// What the nested frame loop of a waiting command waits for.
struct cWaitReq {
  enum : int32_t { kWait = 0, kMessage = 1, kEffect = 2, kPicture = 3, kLifeUp = 4 };

  int32_t nKind = 0;
  int32_t nDelay = 0;  // frames before the wait begins
  int32_t bKey = 0;    // until the advance key is pressed
  int32_t nTime = 0;   // frames left, sixtieths of a second
  int32_t nSpare = 0;

  // A message that waits for the key and does not continue the one before
  // gets a delay of 10 frames (so a held key does not close it at once).
  void Set(int32_t nNewKind, int32_t bUntilKey, int32_t nFrames, int32_t bContinue) {
    nKind = nNewKind;
    bKey = bUntilKey;
    nTime = nFrames;
    nDelay = nNewKind == kMessage && bUntilKey && !bContinue ? 10 : 0;
  }
};

// Where the next stage starts when the stage-clear command forces it.
struct cStartPos {
  int32_t bOn = 0;
  int32_t nX = 0;  // blocks
  int32_t nY = 0;
  uint8_t byDir = 0;  // 0 left, 1 right
};

// The world map position after a clear, when the stage-clear command sets it.
struct cMapPos {
  int32_t bOn = 0;
  int32_t nX = 0;
  int32_t nY = 0;
};

class cStageWorld {
 public:
  // Collision groups ("勢力"): one character list and one shot list each.
  static constexpr int kGroups = 8;
  static constexpr int kStageVars = 1000;
  static constexpr int kSignals = 60;
  // The removal-range records, in the stage's order.
  enum : int { kRangeEnemy = 0, kRangeBlockEnemy, kRangeItem, kRangePlayerShot, kRangeEnemyShot, kRanges };
  // The invulnerability times, in the stage's order.
  enum : int { kGuardSide0Same = 0, kGuardSide0All, kGuardSide1Same, kGuardSide1All, kGuards };

  cStageWorld();
  virtual ~cStageWorld();
  cStageWorld(const cStageWorld&) = delete;
  cStageWorld& operator=(const cStageWorld&) = delete;

  // Takes the running stage values from a stage whose hit test level has
  // been applied (cEdStage::SetHitLevel): the time split, gravity and speed
  // limit per tick, the invulnerability times and the removal ranges.
  void TakeStageValues(const cEdStage& stage);

  // The hit kind of the block-map cell (column, row) for a collision group:
  // 0 passable, 1 solid, 2 deadly. A cell outside the map is passable and
  // is not looked at.
  int HitKindAt(int nColumn, int nRow, int nGroup);
  // 1 when that cell is solid (or deadly) for the group.
  int IsSolidAt(int nColumn, int nRow, int nGroup) { return HitKindAt(nColumn, nRow, nGroup) != 0; }
  // The hit kind of a block record held by an object; 0 for none.
  int BlockHitKind(cEdBlock* pBlock, int nGroup);

  // The running play's random numbers.
  int RandRange(int a, int b) { return m_Rand.RandRange(a, b); }

  IStageServices& Services() { return *m_pServices; }

  // --- Scroll and stage area ---
  cScrollAxis m_ScrollX;
  cScrollAxis m_ScrollY;

  // --- Running stage values ---
  int32_t m_nSubSteps = 1;             // m, the ticks of one drawn frame
  double m_dSubSteps2 = 1.0;           // m squared
  double m_dGravity = 0.0;             // the stage's gravity setting
  double m_dGravityStep = 0.0;         // the stage's gravity / m squared
  double m_dSpeedLimitStep = 6.0;      // 6, or 60 / m for hit test levels 11 to 19
  int32_t m_nSubSteps8 = 8;            // 8m
  int32_t m_nStep = 0;                 // tick of the drawn frame, 1 to m
  int32_t m_nStepCount = 0;            // ticks since set-up
  int32_t m_nGuardTime[kGuards] = {};  // sixtieths of a second
  cEdStageSub m_Range[kRanges];
  // "画面外ではダメージを受けない（OFFにすると実行速度が大幅に落ちます）"
  int32_t m_bNoDamageOffScreen = 1;
  // The stage's hit ranges, display modes and colours (cEdStage::m_nHit).
  static constexpr int kHitRanges = 48;
  int32_t m_nHit[kHitRanges] = {};
  // The running stage's own palette (FindItemEntry); null for none.
  cPltArrays* m_pStagePlt = nullptr;

  // --- How the play was started (set by the scene) ---
  int32_t m_bTestPlay = 0;         // started by the editor's test play
  uint32_t m_dwReplayVersion = 0;  // the version of the replay file being played back; 0 outside playback

  // --- Object lists: the characters and shots of each collision group
  // (pointers), and every shot of the stage, which the shot code creates
  // and destroys (ShotListAdd, ShotListRemove) ---
  std::vector<std::list<cCharaBase*>> m_FactionCharas;
  std::vector<std::list<cShot*>> m_FactionShots;
  std::list<cShot*> m_Shots;
  int32_t m_nNextShotNo = 0;  // the serial number of the next shot
  // The sword pictures the stage loaded: four per sword type (facing left,
  // right, and the copies enlarged swings draw from).
  std::vector<cSurfaceRef> m_vSwordSurface;
  // The block cells toggled by block summons ("ブロックがなければ召喚、
  // ブロックがあれば消す") in the running frame.
  std::vector<int32_t> m_ToggledCells;

  // --- Waiting commands ---
  cWaitReq m_WaitReq;
  // The advance key was used: the play frame ignores new presses until it
  // is released.
  int32_t m_bKeyLatch = 0;
  // The main window closes while a nested frame loop runs.
  std::atomic<int> m_bCloseReq{0};

  // Every message, effect and picture removed, owned or not, and their
  // surfaces freed (the stage's start and end).
  void ClearTimedObjects();

  // --- Timed objects, drawn after the objects (scene_obj_list.h): the
  // cMsgObj, cEffectObj and cPictureObj of the stage, and their surfaces ---
  cSceneObjList m_Overlays;      // messages, game-wait markers, item popups
  cSceneObjList m_Effects;       // "エフェクトの実行" and hit effects
  cSceneObjList m_Pictures;      // "ピクチャーの表示", drawing order
  cSurfaceSlots m_PictureSlots;  // the picture surfaces, by file
  cSurfaceSlots m_MsgSlots;      // the message text surfaces (Off_Msg)
  int32_t m_nBackLayers = 0;     // the stage's background layers
  int32_t m_nFrameRate = 60;     // frames per second

  // --- Flow execution context (set around each command by the flow frame) ---
  cCharaBase* m_pCurChara = nullptr;
  cFlowRun* m_pCurRun = nullptr;
  cCmdRun* m_pCurCmdRun = nullptr;
  int32_t m_bItemMsg = 0;       // an item list has shown a message
  int32_t m_bStatusKill = 0;    // a status operation killed characters
  int32_t m_bVanished = 0;      // something vanished
  int32_t m_bSightChanged = 0;  // a status change asks for the sight overlay anew

  // --- Play state ---
  int32_t m_nStageResult = 0;  // 0 playing, 1 cleared, 2 failed
  int32_t m_bLifeCheck = 0;    // the play phase checks lives before moving
  // 1 while the hit pass walks the lists: the vanish command then only
  // marks a shot, which the pass erases itself.
  int32_t m_bInHitPass = 0;
  std::vector<int32_t> m_StageVars;  // 1000, numbered from 1
  std::vector<uint8_t> m_Signals;    // 60, zeroed every tick
  int32_t m_nTimeLeft = 0;           // seconds, 0 to 999
  int32_t m_bNoTimeLimit = 0;
  int32_t m_nFrameCount = 0;
  int32_t m_nPlayTime = 0;  // hundredths of a second, at most 599999
  int32_t m_nFrameNo = 0;   // play frames since set-up

  // --- After the stage ---
  int32_t m_nNextStage = 0;
  std::string m_strNextStage;
  cMapPos m_MapPos;
  cStartPos m_StartPos;

  cPlayRand m_Rand;
  IStageServices* m_pServices = nullptr;
};

// The running stage; null outside stage play.
extern cStageWorld* g_pSceneStage;

// The running stage, for the objects (which exist only during play).
inline cStageWorld& World() {
  return *g_pSceneStage;
}

// The running stage's hit range or mode n (cEdStage::kHit...).
inline int32_t StageHit(int n) {
  return World().m_nHit[n];
}

// m, the running stage's ticks of one drawn frame; at least 1.
inline int32_t StageSubSteps() {
  return World().m_nSubSteps > 0 ? World().m_nSubSteps : 1;
}

// Adds the stage to a play digest: the list sizes and every character of
// the group lists, the stage variables, the time, the scroll position, the
// score and common variables of the progress record and the result.
void DigestWorld(const cStageWorld& world, cPlayDigest& digest);
