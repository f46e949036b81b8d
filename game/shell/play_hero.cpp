// The hero's part of a processing step, with the death causes: each is
// traced with its marker before the hero dies.
#include "base/report.h"
#include "game/objects/player.h"
#include "game/shell/play_frame.h"
#include "game/shell/scene_stage.h"

namespace {

int Dies(cSceneStage& scene, const char* pMarker) {
  ErrLogF("%s", pMarker);
  scene.HeroDies();
  return kPlayEnd;
}

// The previous box back (the squeeze found it nowhere to go).
int DiesSqueezed(cSceneStage& scene, cPlayer& hero, const char* pMarker) {
  hero.RestorePos();
  hero.UpdateRectX();
  hero.UpdateRectY();
  return Dies(scene, pMarker);
}

}  // namespace

int StepHero(cSceneStage& scene, cPlayer& hero) {
  hero.FireTrigger(0);
  if (hero.RunFlows(0) || hero.m_bDead) {
    if (!hero.m_bDead) scene.HeroDies();
    return kPlayEnd;
  }
  if (TakePlayResult(scene, scene.m_nStageResult)) return kPlayEnd;
  if (scene.m_bLifeCheck) {
    const int nEnd = scene.CheckHeroLife();
    // No walk is under way here: what the check marked goes at once.
    SweepErasedCharas();
    if (nEnd) return kPlayEnd;
  }
  if (TakePlayResult(scene, scene.FloorEffect(hero))) return kPlayEnd;
  if (hero.m_bRide) scene.CarryRider(hero);

  hero.MoveX();
  scene.ClampScreenX(hero);
  if (scene.HitWallX(hero) == 2) return Dies(scene, "Dead 1");
  scene.ClampScreenX(hero);
  hero.ApplyGravity();
  if (hero.MoveY() == 7) return Dies(scene, "Dead 2");
  if (scene.ClampScreenY(hero) == 2) return Dies(scene, "Dead 3");
  if (scene.HitFloorCeiling(hero) == 2) return Dies(scene, "Dead 4");
  if (scene.ClampScreenY(hero) == 2) return Dies(scene, "Dead 5");

  // The grace of a block summoned onto the hero is asked only when it
  // matters: its first asking may put a saved box back.
  if (IsSqueezed(hero) && !hero.RestoreAfterChange()) return DiesSqueezed(scene, hero, "Dead SP");
  if (scene.ResolveBlockCharas(hero) == 2 && !hero.m_bDead && !hero.RestoreAfterChange())
    return Dies(scene, "Dead 6");
  const int32_t* b = hero.m_bContact;
  if ((b[cCharaBase::kContactLeft] || b[cCharaBase::kContactRight]) && scene.HitWallBoth(hero) == 2 &&
      !hero.m_bDead) {
    if (hero.RestoreAfterChange()) return kPlayEnd;
    return Dies(scene, "Dead 7");
  }
  if ((b[cCharaBase::kContactTop] || b[cCharaBase::kContactBottom]) && scene.HitFloorCeilingBoth(hero) == 2 &&
      !hero.m_bDead && !hero.RestoreAfterChange())
    return Dies(scene, "Dead 8");
  if (IsSqueezed(hero) && !hero.RestoreAfterChange()) return DiesSqueezed(scene, hero, "Dead 9");
  hero.DecayKnockX();
  hero.DecayKnockY();
  return kPlayGoOn;
}
