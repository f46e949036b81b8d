/*
 * Holds the state shared by the objects and flows of one play, answers what a map cell does to a
 * collision group, and feeds the play into a digest. A cell question goes from HitKindAt through
 * the services to a block record and on to BlockHitKind, so m_pServices must be set before a cell
 * inside the map is asked for. The constructor only sizes the lists and tables and leaves
 * g_pSceneStage alone; the destructor deletes the remaining shots.
 */
#include "game/objects/stage_world.h"

#include "data_model/ed_stage.h"
#include "game/objects/chara_base.h"
#include "game/objects/play_digest.h"
#include "game/objects/shot.h"
#include "game/records/save_data.h"

cStageWorld* g_pSceneStage = nullptr;

namespace {

// The count of a timed list and each of its objects.
template <class T>
void DigestList(const cSceneObjList& list, cPlayDigest& digest) {
  digest.AddI32(static_cast<int32_t>(list.Size()));
  // The cast is unchecked: T must be the type that this list holds.
  for (const auto& pObj : list.Objects()) static_cast<const T&>(*pObj).AddToDigest(digest);
}

}  // namespace

cStageWorld::cStageWorld()
    : m_FactionCharas(kGroups), m_FactionShots(kGroups), m_StageVars(kStageVars), m_Signals(kSignals) {}

cStageWorld::~cStageWorld() {
  // The shots the stage still holds are its own.
  for (std::list<cShot*>& list : m_FactionShots) list.clear();
  // The group lists only point to shots, so each shot is deleted once, through m_Shots.
  for (cShot* pShot : m_Shots) delete pShot;
  m_Shots.clear();
  // If another world has become the running one, its pointer stays.
  if (g_pSceneStage == this) g_pSceneStage = nullptr;
}

void cStageWorld::TakeStageValues(const cEdStage& stage) {
  m_nSubSteps = stage.m_nSubSteps;
  m_dSubSteps2 = stage.m_dSubSteps2;
  m_dGravity = stage.m_dGravity;
  m_dGravityStep = stage.m_dGravityStep;
  m_dSpeedLimitStep = stage.m_dSpeedLimitStep;
  m_nSubSteps8 = stage.m_nSubSteps8;
  m_nGuardTime[kGuardSide0Same] = stage.m_nPlayerCharaGuard;
  m_nGuardTime[kGuardSide0All] = stage.m_nPlayerDamageGuard;
  m_nGuardTime[kGuardSide1Same] = stage.m_nEnemyCharaGuard;
  m_nGuardTime[kGuardSide1All] = stage.m_nEnemyDamageGuard;
  for (int i = 0; i < kRanges; ++i) m_Range[i] = stage.m_Sub[i];
  m_bNoDamageOffScreen = stage.m_bNoDamageOffScreen;
  static_assert(kHitRanges == cEdStage::kHitRanges, "the hit ranges are the stage's");
  for (int i = 0; i < kHitRanges; ++i) m_nHit[i] = stage.m_nHit[i];
}

int cStageWorld::HitKindAt(int nColumn, int nRow, int nGroup) {
  // Bodies taller than the margin reach rows above the map, and runaway
  // positions any cell: those hold nothing.
  if (nColumn < 0 || nColumn >= m_ScrollX.m_nCells || nColumn >= m_ScrollX.m_nPitch) return 0;
  if (nRow < 0 || nRow >= m_ScrollY.m_nCells) return 0;
  // Rows lie 1 << m_nPitchShift cells apart: with a shift of 7, column 3 of row 2 is cell 3 + 256
  // = 259.
  return BlockHitKind(m_pServices->CellBlock(nColumn + (nRow << m_ScrollX.m_nPitchShift)), nGroup);
}

int cStageWorld::BlockHitKind(cEdBlock* pBlock, int nGroup) {
  return pBlock ? m_pServices->BlockHitKind(*pBlock, nGroup) : 0;
}

// The objects go before the surfaces, so no listed object is left with a freed one.
void cStageWorld::ClearTimedObjects() {
  m_Overlays.Clear();
  m_Effects.Clear();
  m_Pictures.Clear();
  m_MsgSlots.FreeAll(cSurfaceRef::kMessage);
  m_PictureSlots.FreeAll(cSurfaceRef::kPicture);
}

// Each size goes in before its entries, so groups of 2 and 1 characters feed a different sequence
// from groups of 1 and 2. The shots' group lists add only their sizes, as the shots themselves
// follow once from m_Shots.
void DigestWorld(const cStageWorld& world, cPlayDigest& digest) {
  for (const std::list<cCharaBase*>& list : world.m_FactionCharas) {
    digest.AddI32(static_cast<int32_t>(list.size()));
    for (const cCharaBase* pChara : list) pChara->AddToDigest(digest);
  }
  for (const std::list<cShot*>& list : world.m_FactionShots) digest.AddI32(static_cast<int32_t>(list.size()));
  digest.AddI32(static_cast<int32_t>(world.m_Shots.size()));
  for (const cShot* pShot : world.m_Shots) pShot->AddToDigest(digest);
  for (int32_t n : world.m_StageVars) digest.AddI32(n);
  digest.AddI32(world.m_nTimeLeft);
  digest.AddI32(world.m_nFrameCount);
  digest.AddI32(world.m_nPlayTime);
  digest.AddPos(world.m_ScrollX.m_dPos);
  digest.AddPos(world.m_ScrollY.m_dPos);
  digest.AddI32(g_SaveData.m_nScore);
  for (int32_t n : g_SaveData.m_vCommonVar) digest.AddI32(n);
  digest.AddI32(world.m_nStageResult);
  DigestList<cMsgObj>(world.m_Overlays, digest);
  DigestList<cEffectObj>(world.m_Effects, digest);
  DigestList<cPictureObj>(world.m_Pictures, digest);
}
