// A whole native run with shots: an enemy's flow fires aimed shots at the
// player, the player's flow swings a sword; the shots move as stage play
// moves them and hit by their rectangles, the enemy falls to the sword;
// two runs of the same play give the same digest on every tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data_model/database.h"
#include "game/objects/play_digest.h"
#include "tests/game/objects/flow_fixture.h"
#include "tests/game/objects/shot_fixture.h"

namespace qvtest {
// Its run helpers are the file's own; the play run tests have theirs.
namespace shot_run {
namespace {

struct ShotRun {
  std::vector<uint64_t> vDigest;
  int32_t nHeroHP = 0;
  int32_t bEnemyDead = 0;
  int nShots = 0;  // made
  int nSwings = 0;
  int nHits = 0;
  size_t nLinkFaults = 0;
};

// A command of kind 11 or 12 with its shot part.
cEdCmd ShotCommand(int nKind, int nTime, uint8_t byMove, int32_t nPower) {
  cEdCmd cmd = Cmd(nKind, nTime);
  cmd.m_spShot = std::make_shared<cEdShot>(ShotParam(40));
  cmd.m_spShot->m_byMove = byMove;
  cmd.m_spShot->m_nPower = nPower;
  cmd.m_spShot->m_cImpact = 1;
  return cmd;
}

// The hits of one tick: every shot against the character of the other side
// whose shot box it overlaps, once per shot; a shot ends on its first hit.
void Hits(cFakeStage& stage, cCharaBase& hero, cCharaBase& enemy, ShotRun& r) {
  for (cShot* pShot : stage.m_Shots) {
    cCharaBase& victim = pShot->m_nSide == 0 ? enemy : hero;
    if (victim.m_bDead || pShot->m_bRemove) continue;
    std::vector<int32_t>& vHit = pShot->m_vHitSerial;
    if (std::find(vHit.begin(), vHit.end(), victim.m_nSerial) != vHit.end()) continue;
    if (!RectHit(victim.m_HitShot, pShot->m_Hit) || victim.IsHitBy(pShot->m_nSerial)) continue;
    vHit.push_back(victim.m_nSerial);
    const cShotHit hit = pShot->HitRecord();
    const int bDown = victim.TakeShotHit(hit);
    victim.RegisterHit(pShot->m_nSerial);
    ++r.nHits;
    if (pShot->m_bShot) pShot->m_bRemove = 1;
    if (bDown) victim.Defeat();
  }
}

ShotRun Play(int nFrames) {
  cFakeStage stage({std::string(30, '.'), std::string(30, '.'), std::string(30, '.'), std::string(30, '#')});
  stage.m_ScrollX.m_dPos = 320.0;
  stage.m_ScrollY.m_dPos = 320.0;
  for (int32_t& n : stage.m_nGuardTime) n = 5;
  cEdChara heroEntry = FakeEntry(0, 0);
  heroEntry.m_nHP = 30;
  heroEntry.m_vFlow = {Flow(0, {ShotCommand(kCmdSword, 3, 0, 3), Cmd(kCmdWait, 7)})};
  cEdChara enemyEntry = FakeEntry(1, 1);
  enemyEntry.m_nHP = 8;
  enemyEntry.m_vFlow = {Flow(0, {ShotCommand(kCmdShot, 6, cShot::kMoveAimHero, 3)})};
  cTestChara* pHero = stage.AddChara(heroEntry, 3, 2);
  cTestChara* pEnemy = stage.AddChara(enemyEntry, 8, 2);
  pHero->m_nDir = 1;
  stage.m_pHero = pHero;
  for (cTestChara* p : {pHero, pEnemy}) {
    p->SetFlows(p->m_Entry.m_vFlow, 0, -1);
    p->m_bActive = 1;
  }
  ShotRun r;
  const int m = stage.m_nSubSteps;
  int32_t nLastSerial = -1;
  for (int f = 0; f < nFrames; ++f) {
    for (cTestChara* p : {pHero, pEnemy}) p->ClearFlowFlags();
    for (int t = 0; t < m; ++t) {
      stage.m_nStep = t + 1;
      for (cTestChara* p : {pHero, pEnemy}) {
        if (p->m_bDead) continue;
        p->FireTrigger(0);
        p->RunFlows(0);
        p->UpdateScreenRect();
        p->CountDownHits();
      }
      for (const cShot* pShot : stage.m_Shots) {
        if (pShot->m_nSerial <= nLastSerial) continue;
        nLastSerial = pShot->m_nSerial;
        ++(pShot->m_bShot ? r.nShots : r.nSwings);
      }
      StepShots(stage.m_Shots, 0);
      for (cShot* pShot : stage.m_Shots) pShot->UpdateScreenRect();
      Hits(stage, *pHero, *pEnemy, r);
      cPlayDigest digest;
      DigestWorld(stage, digest);
      r.vDigest.push_back(digest.Value());
    }
  }
  std::vector<const cShotLink*> vLink;
  for (const cShot* pShot : stage.m_Shots) vLink.push_back(&pShot->m_Link);
  r.nLinkFaults = stage.LinkFaults(vLink).size();
  r.nHeroHP = pHero->m_nHP;
  r.bEnemyDead = pEnemy->m_bDead;
  return r;
}

TEST_F(ShotTest, AnEnemyShootsThePlayerWhoseSwordDefeatsIt) {
  // Swings no higher than the player: one that touches a block ends.
  SetSword({SwordPos(0, 0, 0, 200, 24, 1), SwordPos(2, 0, 0, 48, 24, 1)});
  const ShotRun a = Play(300);
  stage_.MakeCurrent();
  EXPECT_GE(a.nShots, 3);
  EXPECT_GE(a.nSwings, 3);
  EXPECT_LT(a.nHeroHP, 30);
  EXPECT_EQ(a.bEnemyDead, 1);
  EXPECT_GE(a.nHits, 4);
  EXPECT_EQ(a.nLinkFaults, 0u);
  const ShotRun b = Play(300);
  stage_.MakeCurrent();
  EXPECT_EQ(b.vDigest, a.vDigest);
}

}  // namespace
}  // namespace shot_run
}  // namespace qvtest
