// The character base: set-up from a palette entry, the hit box, the cell
// position with scale, the scale position switches, and HP and SP changes.
#include "game/objects/chara_base.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/game/objects/objects_fixture.h"

namespace qvtest {
namespace {

// The fixture's current stage gives the characters their map and scroll position. Tests that need
// a placed character get it from stage_.AddChara, the others work on a cTestChara of their own.
class CharaBaseTest : public ObjectsTest {
 protected:
  cFakeStage stage_{EmptyMap(30, 20)};
};

TEST_F(CharaBaseTest, ResetClearsTheStateAndTakesTheEntry) {
  cEdChara e = FakeEntry(1, 3);
  e.m_nHP = 20;
  e.m_nSP = 5;
  e.m_wStopEase = 10;
  e.m_byVisionRange = 3;
  e.m_bAutoScrollSync = 1;
  e.m_wInitEffect = 4;
  e.m_wAnimeSet = 6;
  cTestChara c;
  // Values other than the defaults first, so the zeros expected after Reset come from Reset and
  // not from the constructor.
  c.m_dKnockX = c.m_dKnockY = 2.0;
  c.m_bDead = c.m_bRide = c.m_bRemoveReq = c.m_nInvulnerable = 1;
  c.m_HitMemo.push_back({3, 10});
  c.m_vVar.assign(2, 7);
  c.m_bContact[cCharaBase::kContactTop] = 1;
  c.Reset(&e, 100.0, 200.0, 2);
  EXPECT_EQ(c.m_sClone, 2);
  EXPECT_EQ(c.m_nHP, 20);
  EXPECT_EQ(c.m_nSP, 5);
  EXPECT_EQ(c.m_Entry.m_byForce, 3);
  EXPECT_DOUBLE_EQ(c.m_dFriction, 0.001);  // 10 x 0.01 / 10²
  // 16 for each unit of the entry's vision range: 3 x 16.
  EXPECT_EQ(c.m_nSight, 48);
  EXPECT_EQ(c.m_bScrollSync, 1);
  EXPECT_EQ(c.m_nAppearEffect, 1);
  EXPECT_EQ(c.m_Anime.nSet, 6);
  EXPECT_EQ(c.m_nLastBlockSide, -1);
  EXPECT_EQ(c.m_bAirborne, 1);
  EXPECT_DOUBLE_EQ(c.m_dStartX, 100.0);
  EXPECT_DOUBLE_EQ(c.m_dStartY, 200.0);
  EXPECT_EQ(c.m_dKnockX + c.m_dKnockY, 0.0);
  EXPECT_EQ(c.m_bDead + c.m_bRide + c.m_bRemoveReq + c.m_nInvulnerable, 0);
  EXPECT_EQ(c.m_bContact[cCharaBase::kContactTop], 0);
  EXPECT_TRUE(c.m_HitMemo.empty());
  // The two sevens are replaced, in number as well as in value.
  EXPECT_EQ(c.m_vVar, std::vector<int32_t>(9, 0));
  EXPECT_EQ(c.m_vTarget, std::vector<cCharaBase*>(4, nullptr));
  EXPECT_EQ(c.m_vGroupOn.size(), 27u);

  // Without an entry the copy stays and HP and SP are 0.
  c.Reset(nullptr, 0.0, 0.0, 0);
  EXPECT_EQ(c.m_nHP, 0);
  EXPECT_EQ(c.m_Entry.m_nHP, 20);
  // The copy still holds start effect 4 here, yet the state is 2 and not 1: it follows the entry
  // passed in, not the one kept.
  EXPECT_EQ(c.m_nAppearEffect, 2);
  e.m_wInitEffect = 0;
  c.Reset(&e, 0.0, 0.0, 0);
  EXPECT_EQ(c.m_nAppearEffect, 2);
}

TEST_F(CharaBaseTest, CharaHitBoxCentredOnTheCell) {
  cTestChara c;
  c.m_nCellOfsX = 4;
  c.m_nCellOfsY = 8;
  // A first argument of 1 puts the box on the cell's bottom edge, 0 centres it on the cell's
  // height. Both forms centre the width and take the cell offsets off.
  c.SetCharaHitBox(1, 20, 24);
  EXPECT_EQ(c.m_HitChara.nOfsX, 2);  // 16 - 4 - 10
  EXPECT_EQ(c.m_HitChara.nOfsY, 0);  // 32 - 8 - 24
  EXPECT_EQ(c.m_HitChara.nBaseOfsY, 0);
  EXPECT_EQ(c.m_HitChara.nBaseWidth, 20);
  // Odd sizes are halved downward: 21 gives 10 and 25 gives 12.
  c.SetCharaHitBox(0, 21, 25);
  EXPECT_EQ(c.m_HitChara.nOfsX, 2);   // 16 - 4 - 10
  EXPECT_EQ(c.m_HitChara.nOfsY, -4);  // 16 - 8 - 12
  EXPECT_EQ(c.m_HitChara.nHeight, 25);
}

TEST_F(CharaBaseTest, CellPositionWithThePaletteScale) {
  cEdChara e = FakeEntry(1, 1);
  cTestChara* c = stage_.AddChara(e, 3, 4);
  EXPECT_DOUBLE_EQ(c->m_dX, 416.5);  // (3 + 10) x 32 + 0.5
  EXPECT_DOUBLE_EQ(c->m_dY, 448.0);  // (4 + 10) x 32
  // The right and bottom edges are the last dot inside the box, so 32 dots from 448 end at 479.
  EXPECT_DOUBLE_EQ(c->m_dBottom, 479.0);
  EXPECT_DOUBLE_EQ(c->m_HitChara.dLeft, 416.5);

  // At scale 2 the 32-dot body is 64 wide and high: 16 to the left keeps it centred and 32 up
  // keeps its bottom at 479.
  e.m_byGiant = 2;
  c = stage_.AddChara(e, 3, 4);
  EXPECT_DOUBLE_EQ(c->m_dX, 400.5);  // half the base width to the left
  EXPECT_DOUBLE_EQ(c->m_dY, 416.0);  // the body's bottom stays
  c->SetCellY(4, 1);
  EXPECT_DOUBLE_EQ(c->m_dY, 416.0);  // cell form: - 32 + 0
}

TEST_F(CharaBaseTest, CentreSettersPutTheCellCentreOnThePoint) {
  cTestChara* c = stage_.AddChara(FakeEntry(1, 1), 3, 4);
  stage_.m_ScrollX.m_dPos = stage_.m_ScrollY.m_dPos = 0.0;
  // The move is measured from the centre of this screen rectangle, 432, 464, so it has to be up to
  // date before SetPos.
  c->UpdateScreenRect();  // cell at 416, 448 on the screen
  c->SetPos(500.0, 300.0);
  // 68 to the right gives 484.5: the position is shifted, not set, and keeps its half dot.
  EXPECT_DOUBLE_EQ(c->m_dX, 416.5 + (500 - 432));
  EXPECT_DOUBLE_EQ(c->m_dY, 448.0 + (300 - 464));
  EXPECT_DOUBLE_EQ(c->m_dRight, c->m_dX + 31);  // the slots 15 and 16 ran
  EXPECT_DOUBLE_EQ(c->m_dBottom, c->m_dY + 31);
}

TEST_F(CharaBaseTest, ScaleCorrectionOverTheSwitchesAndTheFlag) {
  // Cell form: - d x base cell height + d x base cell offset y = -28;
  // body form: - d x base height = -24.
  struct Case {
    // With bOld829 off the flag alone picks the form, whatever bOld260 is. With it on the flag is
    // ignored: bOld260 then picks the body form, and without it the cell form applies.
    uint32_t bOld829, bOld260;
    int bFlag;
    double dMoved;
  } cases[] = {
      {0, 0, 0, -24.0}, {0, 0, 1, -28.0}, {0, 1, 0, -24.0}, {0, 1, 1, -28.0},
      {1, 0, 0, -28.0}, {1, 0, 1, -28.0}, {1, 1, 0, -24.0}, {1, 1, 1, -24.0},
  };
  for (const Case& c : cases) {
    g_SystemData.m_bOld829 = c.bOld829;
    g_SystemData.m_bOld260 = c.bOld260;
    cTestChara ch;
    ch.m_nBaseCellH = 32;
    ch.m_nBaseCellOfsY = 4;
    ch.m_nBaseHeight = 24;
    ch.m_nHeight = 24;
    ch.m_dY = 500.0;
    // d is the first scale less the second, here 1, so growing moves the character up.
    ch.AdjustPosOnScale(2, 1, c.bFlag);
    EXPECT_DOUBLE_EQ(ch.m_dY, 500.0 + c.dMoved) << c.bOld829 << c.bOld260 << c.bFlag;
    EXPECT_DOUBLE_EQ(ch.m_dBottom, ch.m_dY + 23);
    // Equal scales make d 0, and neither form may move the character a second time.
    ch.AdjustPosOnScale(3, 3, c.bFlag);
    EXPECT_DOUBLE_EQ(ch.m_dY, 500.0 + c.dMoved);
  }
}

class ChangeHPTest : public CharaBaseTest {
 protected:
  // Sets only the HP, the maximum and the invincibility. The bars keep what an earlier call in the
  // same test left, so a check for an untouched bar belongs before the first change that starts
  // one.
  cTestChara& Chara(int32_t nHP, int32_t nMaxHP, int nInvincible = 0) {
    c_.m_Entry.m_nHP = nMaxHP;
    c_.m_Entry.m_byInvincible = static_cast<uint8_t>(nInvincible);
    c_.m_nHP = nHP;
    return c_;
  }
  cTestChara c_;
};

TEST_F(ChangeHPTest, InvincibleTakesNoDamageUnlessIgnored) {
  EXPECT_EQ(Chara(7, 10, 1).ChangeHP(-5, 0, 1), 0);
  EXPECT_EQ(c_.m_nHP, 7);
  EXPECT_EQ(c_.m_HPBar.nFrames, 0);
  EXPECT_EQ(Chara(7, 10, 2).ChangeHP(0, 0, 1), 0);
  // The second argument lets the damage through the invincibility: 7 - 5.
  EXPECT_EQ(Chara(7, 10, 1).ChangeHP(-5, 1, 1), 0);
  EXPECT_EQ(c_.m_nHP, 2);
  EXPECT_EQ(Chara(7, 10, 1).ChangeHP(2, 0, 0), 0);  // heals still
  EXPECT_EQ(c_.m_nHP, 9);
}

TEST_F(ChangeHPTest, HealFillsExactlyAndTheBarUsesTheCutAmount) {
  // Only 3 of the 8 points fit below the maximum, and the bar's change is reckoned from those 3.
  EXPECT_EQ(Chara(7, 10).ChangeHP(8, 0, 1), 0);
  EXPECT_EQ(c_.m_nHP, 10);
  EXPECT_EQ(c_.m_HPBar.nFrames, 120);
  EXPECT_EQ(c_.m_HPBar.nLength, 50);
  EXPECT_DOUBLE_EQ(c_.m_HPBar.dChange, 15.0);  // 3 x 50 / 10
  EXPECT_DOUBLE_EQ(c_.m_HPBar.dStep, 0.25);

  EXPECT_EQ(Chara(10, 10).ChangeHP(5, 0, 1), 0);
  EXPECT_EQ(c_.m_nHP, 10);
  EXPECT_EQ(Chara(7, 10).ChangeHP(-3, 0, 1), 0);
  // 4 of 10 points on a bar 50 long.
  EXPECT_EQ(c_.m_HPBar.nLength, 20);
  EXPECT_DOUBLE_EQ(c_.m_HPBar.dChange, -15.0);
}

TEST_F(ChangeHPTest, ReachingZeroReturnsOne) {
  EXPECT_EQ(Chara(7, 10).ChangeHP(-7, 0, 1), 1);
  EXPECT_EQ(c_.m_nHP, 0);
  EXPECT_EQ(Chara(7, 10).ChangeHP(-1000, 0, 1), 1);
  EXPECT_EQ(c_.m_nHP, 0);
  // INT_MIN has no positive counterpart in an int, so the damage can't simply be negated to
  // compare it with the HP.
  EXPECT_EQ(Chara(7, 10).ChangeHP(INT_MIN, 1, 1), 1);
}

TEST_F(ChangeHPTest, MaximumZeroDrawsNoBar) {
  // The heal is cut to the maximum of 0, which counts as reaching zero. The bar's length is a
  // share of the maximum, so there is none to draw.
  EXPECT_EQ(Chara(0, 0).ChangeHP(5, 0, 1), 1);
  EXPECT_EQ(c_.m_nHP, 0);
  EXPECT_EQ(c_.m_HPBar.nFrames, 0);
  // A negative maximum still leaves the HP at 0, not at -5.
  EXPECT_EQ(Chara(0, -5).ChangeHP(5, 0, 1), 1);
  EXPECT_EQ(c_.m_nHP, 0);
}

TEST_F(ChangeHPTest, LargeValuesDoNotOverflow) {
  // The plain sum would pass INT_MAX. Only 1 point is missing, so the amount has to be cut before
  // it is added.
  EXPECT_EQ(Chara(INT_MAX - 1, INT_MAX).ChangeHP(INT_MAX, 0, 1), 0);
  EXPECT_EQ(c_.m_nHP, INT_MAX);
  EXPECT_EQ(c_.m_HPBar.nLength, 50);
  EXPECT_EQ(Chara(1, INT_MAX).ChangeHP(INT_MAX, 0, 1), 0);
  EXPECT_EQ(c_.m_nHP, INT_MAX);
}

TEST_F(ChangeHPTest, SPHasItsBarAndReportsNoMaximum) {
  cTestChara c;
  c.m_Entry.m_nSP = 0;
  // Here 1 means that the entry has no SP at all, not that the SP ran out.
  EXPECT_EQ(c.ChangeSP(5, 1), 1);
  EXPECT_EQ(c.m_nSP, 0);
  EXPECT_EQ(c.m_SPBar.nFrames, 0);
  c.m_Entry.m_nSP = 20;
  c.m_nSP = 15;
  EXPECT_EQ(c.ChangeSP(10, 1), 0);
  EXPECT_EQ(c.m_nSP, 20);
  EXPECT_EQ(c.m_SPBar.nLength, 50);
  // 5 of the 10 points fit: 5 x 50 / 20.
  EXPECT_DOUBLE_EQ(c.m_SPBar.dChange, 12.5);
  // Running out returns 0, unlike ChangeHP, which returns 1 at zero.
  EXPECT_EQ(c.ChangeSP(-30, 0), 0);
  EXPECT_EQ(c.m_nSP, 0);
  c.m_Entry.m_byInvincible = 1;
  EXPECT_EQ(c.ChangeSP(-1, 0), 0);  // invincibility does not guard SP
}

}  // namespace
}  // namespace qvtest
