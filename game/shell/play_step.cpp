// One processing step of the play frame: the life times, the per-step
// resets, the scrolling, the block characters, the ordinary characters, the
// shots, the erase ranges, the floor item, the hit pass and the item pass.
// The hero's part is play_hero.cpp.
//
// Flows run inside the character walks and may summon, defeat or remove
// other characters: every removal is a mark (MarkCharaErased), swept after
// the walk; characters appended during a walk wait for the next one.
#include "data_model/system_data.h"
#include "game/objects/chara.h"
#include "game/objects/item.h"
#include "game/objects/player.h"
#include "game/objects/shot.h"
#include "game/objects/stage_objects.h"
#include "game/shell/play_frame.h"
#include "game/shell/scene_stage.h"
#include "game/shell/sound_requests.h"

namespace {

bool Alive(const cCharaBase& chara) {
  return !chara.m_bDead && !chara.m_bErased;
}

// Alive, active and marked by the activity update.
bool Moves(const cCharaBase& chara) {
  return Alive(chara) && chara.m_bActive && static_cast<const cChara&>(chara).m_bActiveTick;
}

// Visits the characters that were in the list when the walk began, in
// order, then sweeps what the walk marked; stops early when fn returns
// non-zero and passes that on.
template <class Fn>
int WalkCharas(Fn fn) {
  int nResult = 0;
  if (!g_CharaList.empty()) {
    const auto last = std::prev(g_CharaList.end());
    for (auto it = g_CharaList.begin();; ++it) {
      cCharaBase& chara = **it;
      if (!chara.m_bErased) nResult = fn(chara);
      if (nResult != 0 || it == last) break;
    }
  }
  SweepErasedCharas();
  return nResult;
}

// Its flows report it defeated, or another character's flows marked it for
// removal (even when none of its own ran).
bool Defeated(cCharaBase& chara) {
  return chara.RunFlows(0) != 0 || chara.m_bRemoveReq != 0;
}

void DecayKnock(cCharaBase& chara) {
  chara.DecayKnockX();
  chara.DecayKnockY();
}

void CountDownLife(cObj& obj, bool& bExpired) {
  if (obj.m_nLifeTime == cObj::kLifeUnlimited) return;
  bExpired = --obj.m_nLifeTime < 0;
}

}  // namespace

int cSceneStage::MoveBody(cCharaBase& chara) {
  int nReport = 0;
  if (chara.MoveX() == cChara::kMoveGone) nReport |= kMoveGone;
  const int nWall = HitWallX(chara);
  chara.ApplyGravity();
  const int nY = chara.MoveY();
  if (nY == cChara::kMoveFallen || (nY != cChara::kMoveGoneY && nWall == 2)) nReport |= kMoveFatal;
  if (nY == cChara::kMoveGoneY) nReport |= kMoveGone;
  return nReport;
}

namespace {

// Defeated by its flows: CheckDefeat, and the character leaves the lists
// at once unless the death-effect setting keeps it for its animation.
int PlayDefeated(cSceneStage& scene, cCharaBase& chara) {
  const int nResult = scene.CheckDefeat(chara);
  if (g_SystemData.m_bDeathEffectByCmd) {
    // The death animation runs on in the list; DrawChara takes it out.
    if (nResult == 1) {
      MarkCharaErased(chara);
      return kPlayEnd;
    }
    scene.PlaySE(kSeEnemyDeath);
    return nResult != 0 ? kPlayEnd : kPlayGoOn;
  }
  MarkCharaErased(chara);
  return nResult != 0 ? kPlayEnd : kPlayGoOn;
}

// Killed by a block or squeezed: sound 9 and CheckDefeat.
int PlayKilled(cSceneStage& scene, cCharaBase& chara) {
  scene.PlaySE(kSeEnemyDeath);
  const int nResult = scene.CheckDefeat(chara);
  if (nResult == 1) MarkCharaErased(chara);
  return nResult != 0 ? kPlayEnd : kPlayGoOn;
}

int StepBlockChara(cSceneStage& scene, cCharaBase& chara) {
  chara.FireTrigger(0);
  if (!Alive(chara)) return kPlayGoOn;  // its own trigger removed it
  if (Defeated(chara)) return PlayDefeated(scene, chara);
  if (scene.m_bLifeCheck && scene.CheckHeroLife()) return kPlayEnd;
  const int nMove = scene.MoveBody(chara);
  if (scene.HitFloorCeiling(chara) == 2 || (nMove & cSceneStage::kMoveFatal)) return PlayKilled(scene, chara);
  if (nMove & cSceneStage::kMoveGone) {
    MarkCharaErased(chara);
  } else {
    DecayKnock(chara);
  }
  return kPlayGoOn;
}

int StepChara(cSceneStage& scene, cCharaBase& chara) {
  chara.FireTrigger(0);
  if (!Alive(chara)) return kPlayGoOn;
  if (Defeated(chara)) {
    if (!chara.m_bRemoveReq) return PlayDefeated(scene, chara);
    MarkCharaErased(chara);
    return kPlayGoOn;
  }
  if (scene.m_bLifeCheck && scene.CheckHeroLife()) return kPlayEnd;
  if (chara.m_bRide) scene.CarryRider(chara);
  const int nMove = scene.MoveBody(chara);
  const int nFloor = scene.HitFloorCeiling(chara);
  const int nBlockChara = scene.ResolveBlockCharas(chara);
  // These two only push it out.
  scene.HitWallBoth(chara);
  scene.HitFloorCeilingBoth(chara);
  if (IsSqueezed(chara) || (nMove & cSceneStage::kMoveFatal) || nFloor == 2 || nBlockChara == 2)
    return PlayKilled(scene, chara);
  if (nMove & cSceneStage::kMoveGone) {
    MarkCharaErased(chara);
  } else {
    DecayKnock(chara);
  }
  return kPlayGoOn;
}

// The life times run down while the hero lives.
void StepLifeTimes() {
  WalkCharas([](cCharaBase& chara) {
    bool bExpired = false;
    if (Alive(chara)) CountDownLife(chara, bExpired);
    if (bExpired) MarkCharaErased(chara);
    return 0;
  });
  for (auto it = g_ItemList.begin(); it != g_ItemList.end();) {
    bool bExpired = false;
    CountDownLife(**it, bExpired);
    if (bExpired) {
      delete *it;
      it = g_ItemList.erase(it);
    } else {
      ++it;
    }
  }
}

void ResetForStep(cPlayer& hero) {
  auto reset = [](cCharaBase& chara) {
    chara.CountDownHits();
    chara.ClearBlockContacts();
    chara.SavePos();
  };
  for (cCharaBase* pChara : g_CharaList) reset(*pChara);
  reset(hero);
  hero.SaveFacing();
  hero.KeepStandingBlock();
}

// Out-of-range erasing, in the first step of a frame only.
void EraseOutOfRange(cSceneStage& scene) {
  const int bCharas = scene.m_bEraseCharas;
  const int bBlocks = scene.m_bEraseBlockCharas;
  if (bCharas || bBlocks) {
    WalkCharas([&](cCharaBase& chara) {
      if (!Alive(chara) || !chara.m_bActive) return 0;
      const bool bBlock = chara.m_Entry.m_bBlock != 0;
      if (!(bBlock ? bBlocks : bCharas)) return 0;
      const int nRange = bBlock ? cStageWorld::kRangeBlockEnemy : cStageWorld::kRangeEnemy;
      if (chara.IsOutOfRange(scene.m_Range[nRange])) MarkCharaErased(chara);
      return 0;
    });
  }
  if (!scene.m_bEraseItems) return;
  for (auto it = g_ItemList.begin(); it != g_ItemList.end();) {
    if ((*it)->IsOutOfRange(scene.m_Range[cStageWorld::kRangeItem])) {
      delete *it;
      it = g_ItemList.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace

int TakePlayResult(cSceneStage& scene, int nResult) {
  if (nResult == 0) return kPlayGoOn;
  if (nResult == 1)
    scene.StageCleared();
  else if (nResult == 2)
    scene.HeroDies();
  return kPlayEnd;
}

bool IsSqueezed(const cCharaBase& chara) {
  const int32_t* b = chara.m_bContact;
  return (b[cCharaBase::kContactLeft] && b[cCharaBase::kContactRight]) ||
         (b[cCharaBase::kContactTop] && b[cCharaBase::kContactBottom]);
}

int RunPlayStep(cSceneStage& scene, cPlayer& hero) {
  scene.UpdateActivity();
  if (!hero.m_bDead) StepLifeTimes();
  ResetForStep(hero);
  scene.m_ScrollX.Step();
  scene.m_ScrollY.Step();
  if (!hero.m_bDead) {
    const int nBlocks = WalkCharas([&](cCharaBase& chara) {
      return chara.m_Entry.m_bBlock && Moves(chara) ? StepBlockChara(scene, chara) : 0;
    });
    if (nBlocks) return kPlayEnd;
  }
  if (!hero.m_bDead && StepHero(scene, hero)) return kPlayEnd;
  if (!hero.m_bDead) {
    const int nCharas = WalkCharas([&](cCharaBase& chara) {
      // The hero may die in a character's step: the rest wait.
      if (hero.m_bDead) return 0;
      return !chara.m_Entry.m_bBlock && Moves(chara) ? StepChara(scene, chara) : 0;
    });
    if (nCharas) return kPlayEnd;
  }
  StepShots(scene.m_Shots, scene.m_nStep == 1);
  if (scene.m_nStep == 1 && !hero.m_bDead) EraseOutOfRange(scene);
  if (!hero.m_bDead) {
    if (TakePlayResult(scene, scene.FloorItem(hero))) return kPlayEnd;
    if (TakePlayResult(scene, scene.ProcessHits())) return kPlayEnd;
  }
  if (!hero.m_bDead && TakePlayResult(scene, scene.TakeItems(hero))) return kPlayEnd;
  return kPlayGoOn;
}
