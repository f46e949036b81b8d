// Hits, invulnerability and defeat: damage against defence, knock-back
// against impact resistance, the already-hit list, the hit triggers with
// parent credit, and what a defeat gives and leaves.
#include <gtest/gtest.h>

#include <cmath>

#include "game/objects/chara.h"
#include "tests/game/objects/objects_fixture.h"

namespace qvtest {
namespace {

// Attackers and victims are added to one fake stage and the hit methods are called on them
// directly. Most trigger checks go through TargetFlow: when such a flow fires, the character
// involved lands in m_vTarget[nSlot], so the slot shows who was credited.
class CharaHitTest : public ObjectsTest {
 protected:
  cTestChara& Add(int nSide = 1) { return *stage_.AddChara(FakeEntry(nSide, nSide), 3, 1); }
  // A flow of trigger kind nKind with flow ID nId that makes the character
  // involved target nSlot.
  static cEdFlow TargetFlow(int nKind, int nId, int nSlot) {
    cEdFlow f;
    f.m_cTrigger = static_cast<int8_t>(nKind);
    f.m_byId = static_cast<uint8_t>(nId);
    f.m_bTargetInvolved = 1;
    f.m_byTargetNo = static_cast<uint8_t>(nSlot);
    return f;
  }
  cFakeStage stage_{EmptyMap(20, 4)};
};

TEST_F(CharaHitTest, DamageAgainstDefenceAndHealing) {
  cTestChara& a = Add(0);
  cTestChara& v = Add();
  v.m_Entry.m_nHP = 10;
  v.m_Entry.m_nDefense = 8;
  v.m_nHP = 10;
  // Power 5 stays under defence 8, so no HP is lost, but the impact still pushes the victim the
  // way the attacker moves, to the right.
  a.m_Entry.m_nBodyPower = 5;
  a.m_Entry.m_cBodyImpact = 4;
  a.m_dVX = 2.0;
  EXPECT_EQ(v.TakeBodyHit(a), 0);
  EXPECT_EQ(v.m_nHP, 10);  // no damage, but knocked back
  EXPECT_GT(v.m_dKnockX, 0.0);
  EXPECT_EQ(v.m_bKnocked, 1);

  // Negative power heals. Neither invincibility nor the defence of 8 holds it back, and the
  // maximum caps it: 5 becomes 8, while 9 would become 12 and stops at 10.
  v.m_Entry.m_byInvincible = 1;
  a.m_Entry.m_nBodyPower = -3;
  for (int nStart : {5, 9}) {
    v.m_nHP = nStart;
    v.TakeBodyHit(a);
    EXPECT_EQ(v.m_nHP, std::min(nStart + 3, 10));
  }

  v.m_Entry.m_byInvincible = 0;
  v.m_Entry.m_nDefense = 0;
  // A hit far above the remaining HP leaves exactly 0, not a negative value, and the return value
  // 1 reports that the HP ran out.
  a.m_Entry.m_nBodyPower = 1000000000;
  a.m_Entry.m_wBodyEffect = 12;
  EXPECT_EQ(v.TakeBodyHit(a), 1);
  EXPECT_EQ(v.m_nHP, 0);
  EXPECT_EQ(stage_.m_vCall.back(), "AddHitEffect 12 1");
}

TEST_F(CharaHitTest, KnockBackAgainstImpactResistance) {
  cTestChara& v = Add();
  // Resistance 12 exceeds impact 10, so no push is left.
  v.m_Entry.m_byImpactResist = 12;
  v.KnockBack(10, 1.0, 0.0);
  EXPECT_EQ(v.m_dKnockX, 0.0);

  v.m_Entry.m_byImpactResist = 5;
  v.KnockBack(-30, 1.0, 0.0);  // -20 at most
  const int m = stage_.m_nSubSteps;
  // The speed falls by 1/m per tick, so a start of n/m travels n(n+1)/(2m) dots. Setting that to
  // 16 dots per point of impact and solving for n gives this root, here for 20 points; the minus
  // sign keeps the direction of the hit.
  EXPECT_DOUBLE_EQ(v.m_dKnockX, -(std::sqrt(1.0 + 128.0 * m * 20) - 1.0) / (2.0 * m));

  // A walk against the knock-back stops.
  v.m_Entry.m_byImpactResist = 0;
  v.m_dWalkX = -1.0;
  v.KnockBack(3, 1.0, 0.0);
  EXPECT_EQ(v.m_dWalkX, 0.0);
}

TEST_F(CharaHitTest, AKnockBackOfImpact4TravelsHalfABlockPerPoint) {
  // The distance must not depend on the ticks per frame. With 5 ticks the start speed is about
  // 4.96, with 10 about 3.53, and both add up to about 64 dots.
  for (int m : {5, 10}) {
    stage_.m_nSubSteps = m;
    cTestChara& v = Add();
    v.KnockBack(4, 1.0, 0.0);
    double dTravel = 0.0;
    // The loop ends because the decay stops at exactly 0.
    while (v.m_dKnockX != 0.0) {
      dTravel += v.m_dKnockX;
      v.DecayKnockX();
    }
    EXPECT_NEAR(dTravel, 64.0, 1.0) << m;
  }
}

TEST_F(CharaHitTest, TheSameAttackerStaysIgnoredAfterTheAllHitsTime) {
  stage_.m_nSubSteps = 2;
  // Guard times are in frames and count down in ticks: at 2 ticks a frame, 10 frames are 20 ticks
  // and 3 frames are 6.
  stage_.m_nGuardTime[cStageWorld::kGuardSide1Same] = 10;
  stage_.m_nGuardTime[cStageWorld::kGuardSide1All] = 3;
  cTestChara& v = Add();
  v.RegisterHit(7);
  EXPECT_EQ(v.m_nInvulnerable, 6);
  for (int i = 0; i < 6; ++i) v.CountDownHits();
  EXPECT_EQ(v.IsInvincible(), 0);
  EXPECT_EQ(v.IsHitBy(7), 1);
  EXPECT_EQ(v.IsHitBy(8), 0);
  for (int i = 0; i < 13; ++i) v.CountDownHits();
  EXPECT_EQ(v.IsHitBy(7), 1);
  v.CountDownHits();  // the 20th tick
  EXPECT_EQ(v.IsHitBy(7), 0);
  EXPECT_TRUE(v.m_HitMemo.empty());
}

TEST_F(CharaHitTest, ParentCreditFiresOnTheParent) {
  cTestChara& parent = Add(0);
  cTestChara& a = Add(0);
  cTestChara& v = Add();
  // Both flows have trigger kind 18 and differ in flow ID, so only the one matching the credit
  // data 9 may fire.
  parent.m_Entry.m_vFlow = {TargetFlow(18, 9, 0), TargetFlow(18, 3, 1)};
  parent.SetFlows(parent.m_Entry.m_vFlow, 0, -1);
  v.m_Entry.m_vFlow = {TargetFlow(1, 0, 2)};
  v.SetFlows(v.m_Entry.m_vFlow, 0, -1);
  a.LinkParent(&parent);
  a.m_bParentCredit = 1;
  a.m_byParentCreditData = 9;
  a.m_Entry.m_nBodyPower = 1;
  v.FireBodyHitTriggers(a);
  EXPECT_EQ(v.m_vTarget[2], &parent);
  EXPECT_EQ(parent.m_vTarget[0], &v);
  EXPECT_EQ(parent.m_vTarget[1], nullptr);  // another flow ID
  EXPECT_TRUE(stage_.LinkFaults().empty());

  // Without credit the attacker itself is the one involved.
  cTestChara& w = Add();
  // A fresh victim with its own slot, since v already holds the parent from the first hit.
  w.m_Entry.m_vFlow = {TargetFlow(1, 0, 3)};
  w.SetFlows(w.m_Entry.m_vFlow, 0, -1);
  a.m_bParentCredit = 0;
  w.FireBodyHitTriggers(a);
  EXPECT_EQ(w.m_vTarget[3], &a);

  // A shot: trigger 1 with the owner, 18 on a crediting owner.
  cTestChara& s = Add();
  s.m_Entry.m_vFlow = {TargetFlow(1, 0, 0)};
  s.SetFlows(s.m_Entry.m_vFlow, 0, -1);
  cShotHit shot;
  shot.nPower = 2;
  shot.pOwner = &parent;
  shot.bOwnerCredit = 1;
  // Credit data 3 now picks the parent's second flow, whose slot 1 was still empty.
  shot.byCreditData = 3;
  s.FireShotHitTriggers(shot);
  EXPECT_EQ(s.m_vTarget[0], &parent);
  EXPECT_EQ(parent.m_vTarget[1], &s);
}

TEST_F(CharaHitTest, DefeatScoresDropsAndUnlinks) {
  cTestChara& hero = Add(0);
  stage_.m_pHero = &hero;
  cTestChara& v = Add();
  SetTarget(hero, 0, &v, 1);
  cEdItem item;
  item.m_wGraphicNo = 4;
  v.m_DropItem.Setup(50, item, 1);
  struct Case {
    int32_t nBefore;
    int32_t nScore;
    int32_t nAfter;
  };
  // The score is kept within 0 to 999999: 999990 + 20 is capped and 5 - 20 stops at 0. The last
  // pair would overflow 32 bits if added as int32_t, yet must also end at the cap.
  for (const Case& k : {Case{999990, 20, 999999}, Case{5, -20, 0}, Case{2147483000, 2147483000, 999999}}) {
    g_SaveData.m_nScore = k.nBefore;
    v.m_Entry.m_nScore = k.nScore;
    // Defeat returns 1 here before removing the character, so the same v can be defeated three
    // times.
    stage_.m_nStageResult = 1;  // a cleared stage keeps the character
    EXPECT_EQ(v.Defeat(), 1);
    EXPECT_EQ(g_SaveData.m_nScore, k.nAfter);
  }
  EXPECT_EQ(v.m_bDead, 0);
  EXPECT_EQ(hero.m_vTarget[0], &v);
  EXPECT_EQ(stage_.m_vCall.back(), "TakeItem " + std::to_string(hero.m_nSerial) + " 4");
  EXPECT_EQ(v.m_vTrigger.back(), 3);  // the death flows ran

  // With the stage still running, the defeat goes through: v is marked dead, gets its death effect
  // and disappears from the hero's target slot.
  stage_.m_nStageResult = 0;
  EXPECT_EQ(v.Defeat(), 0);
  EXPECT_EQ(v.m_bDead, 1);
  EXPECT_EQ(v.m_nDeathEffect, 1);
  EXPECT_EQ(hero.m_vTarget[0], nullptr);
  EXPECT_TRUE(stage_.LinkFaults().empty());

  stage_.m_nTakeItemResult = 1;  // the item take ends the stage
  cTestChara& u = Add();
  u.m_DropItem.Setup(51, item, 1);
  EXPECT_EQ(u.Defeat(), 1);
  EXPECT_EQ(u.m_bDead, 0);

  // An item that takes the hero's life does not clear the stage.
  stage_.m_nTakeItemResult = 2;
  cTestChara& w = Add();
  w.m_DropItem.Setup(52, item, 1);
  EXPECT_EQ(w.Defeat(), 0);
  EXPECT_EQ(w.m_bDead, 1);
}

TEST_F(CharaHitTest, EraseAndRidersOfAGoneCharacter) {
  cTestChara& rider = Add(0);
  cCharaList scene;
  // This character is put into the scene and faction lists by hand. The test neither deletes it
  // nor reads it after EraseChara.
  auto* p = new cChara();
  cEdChara e = FakeEntry(1, 2);
  p->Setup(77, e, nullptr, 0.0, 0.0, 0);
  stage_.m_FactionCharas[2].push_back(p);
  scene.push_back(p);
  rider.m_pRide = p;
  rider.m_bRide = 1;
  SetTarget(rider, 1, p, 1);
  // Erasing must also clear the rider's ride pointer, ride flag and target slot, or they would
  // still point at the erased character. The returned iterator is the next element, here the end.
  EXPECT_EQ(EraseChara(scene, scene.begin()), scene.end());
  EXPECT_TRUE(stage_.m_FactionCharas[2].empty());
  EXPECT_EQ(rider.m_pRide, nullptr);
  EXPECT_EQ(rider.m_bRide, 0);
  EXPECT_EQ(rider.m_vTarget[1], nullptr);
}

}  // namespace
}  // namespace qvtest
