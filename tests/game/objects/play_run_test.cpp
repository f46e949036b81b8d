// A whole native run: the player walks and hops back and forth over a
// placed enemy, both
// take hits and knock-back, and the enemy is defeated; two runs of the same
// play give the same digest on every tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/objects/aim.h"
#include "game/objects/chara.h"
#include "game/objects/play_digest.h"
#include "game/objects/play_math.h"
#include "game/objects/player.h"
#include "tests/game/objects/objects_fixture.h"

namespace qvtest {
namespace {

struct RunResult {
  std::vector<uint64_t> vDigest;
  double dHighest = 1e9;  // the player's smallest y
  int32_t nPlayerHP = 0;
  int32_t bEnemyDead = 0;
  int nHits = 0;
};

// Gravity, the moves, and a landing on the block row under the feet (the
// scene's block collision in its simplest form).
void Step(cFakeStage& stage, cCharaBase& c) {
  c.ApplyGravity();
  c.MoveX();
  c.MoveY();
  const int nColumn = TruncPos(c.m_dX + c.m_nWidth / 2) >> 5;
  const auto cell = [&](double dY) {
    return nColumn + ((TruncPos(dY) >> 5) << stage.m_ScrollX.m_nPitchShift);
  };
  if (c.m_dVY >= 0.0 && stage.IsSolidAt(nColumn, TruncPos(c.m_dBottom) >> 5, c.m_nForce)) c.Land();
  c.m_pFloorBlock = stage.CellBlock(cell(c.m_dBottom + 1));
  c.DecayKnockX();
  c.DecayKnockY();
  c.CountDownHits();
}

RunResult Play(int nTicks) {
  cFakeStage stage({
      std::string(30, '.'),
      std::string(30, '.'),
      std::string(30, '.'),
      std::string(30, '#'),
  });
  for (int32_t& n : stage.m_nGuardTime) n = 5;
  RunResult result;
  cEdChara hero = FakeEntry(0, 0);
  hero.m_nHP = 10;
  hero.m_nBodyPower = 2;
  hero.m_cBodyImpact = 2;
  cPlayer p;
  p.Setup(1, hero, 0.0, 0.0);
  p.SetCellPos(2, 2, 0);
  cEdChara enemy = FakeEntry(1, 1);
  enemy.m_nHP = 5;
  enemy.m_nBodyPower = 3;
  enemy.m_cBodyImpact = 3;
  cChara e;
  e.Setup(2, enemy, nullptr, 0.0, 0.0, 0);
  e.SetCellPos(12, 2);
  cEdCmd cmd;
  cCmdRun jump;
  jump.m_pCmd = &cmd;
  jump.m_nDuration = 12;
  jump.m_Work.dWork[kWorkJumpSpeed] = JumpSpeedForHbl(2, &p);
  double dWalk = 1.0;  // back and forth over the enemy
  for (int t = 0; t < nTicks; ++t) {
    if (p.m_dX > 850.0) dWalk = -1.0;
    if (p.m_dX < 450.0) dWalk = 1.0;
    p.RunFlows(0);
    e.RunFlows(0);
    if (p.m_dKnockX == 0.0) p.m_dWalkX = dWalk;
    if (t % 40 == 10) p.Jump(&jump);
    for (cCharaBase* c : {static_cast<cCharaBase*>(&p), static_cast<cCharaBase*>(&e)}) {
      if (!c->m_bDead) Step(stage, *c);
    }
    if (!e.m_bDead && RectHit(p.m_HitChara, e.m_HitChara)) {
      if (!p.IsHitBy(e.m_nSerial)) {
        p.TakeBodyHit(e);
        p.RegisterHit(e.m_nSerial);
        ++result.nHits;
      }
      if (!e.IsHitBy(p.m_nSerial)) {
        const int bDown = e.TakeBodyHit(p);
        e.RegisterHit(p.m_nSerial);
        ++result.nHits;
        if (bDown) e.Defeat();
      }
    }
    result.dHighest = std::min(result.dHighest, p.m_dY);
    cPlayDigest digest;
    p.AddToDigest(digest);
    e.AddToDigest(digest);
    result.vDigest.push_back(digest.Value());
  }
  result.nPlayerHP = p.m_nHP;
  result.bEnemyDead = e.m_bDead;
  return result;
}

TEST_F(ObjectsTest, APlayerWalksJumpsHitsAndDefeatsAnEnemy) {
  const RunResult a = Play(1800);
  EXPECT_EQ(a.bEnemyDead, 1);
  EXPECT_LT(a.nPlayerHP, 10);
  EXPECT_GE(a.nHits, 4);
  EXPECT_LT(a.dHighest, (2 + 10) * 32 - 16.0);  // it left the ground
  EXPECT_EQ(Play(1800).vDigest, a.vDigest);
}

}  // namespace
}  // namespace qvtest
