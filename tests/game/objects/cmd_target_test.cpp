// "ターゲットの設定" and "消滅": who becomes a target (hero, self, nearest,
// by ID, parent, children, other targets) and what happens when nobody
// matches; characters and shots vanishing by group, range and descent.
#include <gtest/gtest.h>

#include <vector>

#include "game/objects/cmd_handlers.h"
#include "game/objects/shot.h"
#include "tests/game/objects/flow_fixture.h"

namespace qvtest {
namespace {

// Names the parameters of a target command so that a test sets only those it cares about. The
// defaults put the hero into the first slot; Target alone knows the order in which the command
// wants them.
struct TargetArgs {
  int nSlot = 0;
  // 0 is the hero, 1 the character itself, 2 the nearest, 3 a search by ID, 4 the parent, 5 the
  // newest child, 6 a child that meets the conditions, and 7 the character's own target 1, which
  // is slot 0.
  int nWhat = 0;
  int nGroup = 0;
  // When set, nGroup is ignored and the search goes through all groups.
  int bAll = 0;
  // 0 prefers characters on the screen but falls back to one outside it; 2 accepts only those on
  // the screen.
  int nRange = 1;
  int bNotSelf = 0;
  int bId = 0;
  int nId = 0;
  int bVar = 0;
  int nVar = 0;
  int nValue = 0;
  int nOp = 0;
  int bKeep = 0;
};

class CmdTargetTest : public ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    stage_.m_ScrollX.m_dPos = 320.0;
    // 320 is ten cells of 32, the same offset Shot adds to its cell, so stage cell 0, 0 lies at
    // the scroll position.
    stage_.m_ScrollY.m_dPos = 320.0;
    self_ = Add(1, 5, 5);
  }
  // An active character of a side and group on a stage cell.
  cTestChara* Add(int nGroup, int nColumn, int nRow, int nSide = 1) {
    cEdChara e = FakeEntry(nSide, nGroup);
    cTestChara* p = stage_.AddChara(e, nColumn, nRow);
    p->m_bActive = 1;
    // These tests run no frames, so the screen rectangle has to be brought in line with the cell
    // by hand.
    p->UpdateScreenRect();
    return p;
  }
  void Target(const TargetArgs& a) {
    cEdCmd cmd = Cmd(kCmdTarget, 0, false,
                     {a.nSlot, a.nWhat, a.nGroup, a.bAll, a.nRange, a.bNotSelf, 0, 0, 0, a.bId, a.nId, a.bVar,
                      a.nVar, a.nValue, a.nOp, a.bKeep});
    CmdTarget(*self_, cmd);
  }
  void Vanish(cCharaBase& chara, int nWhat, int nGroup = 0, int nRange = 1) {
    cEdCmd cmd = Cmd(kCmdVanish, 0, false, {nWhat, nGroup, nRange});
    CmdVanish(chara, cmd);
  }
  // A shot of a group fired by the user, on the stage cell.
  cShot* Shot(cCharaBase* pUser, int nGroup, int nColumn, int nRow) {
    auto* p = new cShot();
    p->m_nForce = nGroup;
    p->m_dX = (nColumn + 10) * 32.0;
    p->m_dY = (nRow + 10) * 32.0;
    // The edges are inclusive: cell 3 starts at 13 * 32 = 416 and the shot ends at 431, 16 pixels
    // wide.
    p->m_dRight = p->m_dX + 15;
    p->m_dBottom = p->m_dY + 15;
    p->m_Link.SetOwner(pUser);
    ShotListAdd(stage_.m_Shots, p);
    return p;
  }
  cCharaBase* Slot(int n) const { return self_->m_vTarget[n]; }

  cFakeStage stage_{EmptyMap(40, 30)};
  cTestChara* self_ = nullptr;
};

TEST_F(CmdTargetTest, HeroSelfAndOtherTargets) {
  cTestChara* hero = Add(0, 2, 2, 0);
  stage_.m_pHero = hero;
  TargetArgs a;
  Target(a);
  EXPECT_EQ(Slot(0), hero);
  a.nSlot = 3;
  a.nWhat = 1;
  Target(a);
  EXPECT_EQ(Slot(3), self_);
  a.nSlot = 2;
  a.nWhat = 7;  // target 1
  Target(a);
  EXPECT_EQ(Slot(2), hero);
  EXPECT_TRUE(stage_.LinkFaults().empty());
}

TEST_F(CmdTargetTest, NearestInTheGroupOrAcrossAllGroups) {
  cTestChara* far1 = Add(1, 12, 5);
  cTestChara* near3 = Add(3, 7, 6);
  cTestChara* nearer3 = Add(3, 6, 5);
  cTestChara* off4 = Add(4, 5, 25);  // off the screen
  cTestChara* near4 = Add(4, 5, 4);
  // It is one cell from self_, as near as nearer3, and would win the group 4 search too; being
  // inactive must keep it out of both.
  near4->m_bActive = 0;  // not yet active
  TargetArgs a;
  a.nWhat = 2;
  a.nGroup = 1;
  a.bNotSelf = 1;
  Target(a);
  EXPECT_EQ(Slot(0), far1);
  a.bNotSelf = 0;
  // With itself allowed, the character is its own nearest match at distance zero.
  Target(a);
  EXPECT_EQ(Slot(0), self_);
  a.bNotSelf = 1;
  a.bAll = 1;
  Target(a);
  EXPECT_EQ(Slot(0), nearer3);
  // On the screen first: group 4 has only the off-screen one.
  a.bAll = 0;
  a.nGroup = 4;
  a.nRange = 0;
  Target(a);
  EXPECT_EQ(Slot(0), off4);
  a.nRange = 2;
  Target(a);
  EXPECT_EQ(Slot(0), nullptr);
  (void)near3;
}

TEST_F(CmdTargetTest, ByIdTheFirstGroupThatHasOne) {
  cTestChara* other = Add(2, 8, 8);
  cTestChara* in2 = Add(2, 9, 9);
  cTestChara* in5 = Add(5, 7, 7);
  in2->m_Entry.m_byCharaId = 7;
  in5->m_Entry.m_byCharaId = 7;
  // This one stands before in2 in group 2, so taking the first character of the group without
  // comparing IDs would fail.
  other->m_Entry.m_byCharaId = 6;
  TargetArgs a;
  a.nWhat = 3;
  a.nId = 7;
  a.bAll = 1;
  Target(a);
  EXPECT_EQ(Slot(0), in2);
  a.bAll = 0;
  a.nGroup = 5;
  Target(a);
  EXPECT_EQ(Slot(0), in5);
  // Group 3 is empty, and the search must not move on to the groups that do hold ID 7.
  a.nGroup = 3;
  Target(a);
  EXPECT_EQ(Slot(0), nullptr);
}

TEST_F(CmdTargetTest, ParentAndChildren) {
  cTestChara* parent = Add(1, 2, 2);
  self_->LinkParent(parent);
  cTestChara* c1 = Add(2, 7, 7);
  cTestChara* c2 = Add(3, 8, 8);
  c1->LinkParent(self_);
  c2->LinkParent(self_);
  c1->m_vVar[2] = 5;
  TargetArgs a;
  a.nWhat = 4;
  Target(a);
  EXPECT_EQ(Slot(0), parent);
  // c2 was linked last, and the newest child is the one taken.
  a.nWhat = 5;
  Target(a);
  EXPECT_EQ(Slot(0), c2);
  // With conditions, newest first: the variable condition leaves c1.
  a.nWhat = 6;
  a.bAll = 1;
  Target(a);
  EXPECT_EQ(Slot(0), c2);
  // Only c1 had variable 2 set to 5, so the search has to pass over the newer c2.
  a.bVar = 1;
  a.nVar = 2;
  a.nValue = 5;
  Target(a);
  EXPECT_EQ(Slot(0), c1);
  a.bVar = 0;
  a.bAll = 0;
  a.nGroup = 2;
  Target(a);
  EXPECT_EQ(Slot(0), c1);
  EXPECT_TRUE(stage_.LinkFaults().empty());
}

TEST_F(CmdTargetTest, NobodyFoundKeepsOrClearsTheTarget) {
  cTestChara* old = Add(2, 3, 3);
  // The slot is filled directly, so that there is an old target to keep or to lose.
  SetTarget(*self_, 1, old, 1);
  TargetArgs a;
  a.nSlot = 1;
  a.nWhat = 4;  // no parent
  a.bKeep = 1;
  Target(a);
  EXPECT_EQ(Slot(1), old);
  a.bKeep = 0;
  Target(a);
  EXPECT_EQ(Slot(1), nullptr);
  // Clearing the slot must also remove the entry on the old target's side, or that character would
  // go on listing a referrer that no longer points at it.
  EXPECT_TRUE(old->m_vReferrer.empty());
}

TEST_F(CmdTargetTest, CharactersOfAGroupVanishByRange) {
  cTestChara* onScreen = Add(2, 7, 7);
  cTestChara* offScreen = Add(2, 7, 25);
  cTestChara* friendly = Add(2, 8, 8, 0);
  cTestChara* sleeping = Add(2, 9, 9);
  sleeping->m_bActive = 0;
  cTestChara* otherGroup = Add(3, 6, 6);
  // Range 0 here means on the screen only, without the fallback the target search has. The
  // character of side 0 loses its life instead of getting a remove request.
  Vanish(*self_, 0, 2, 0);
  EXPECT_EQ(onScreen->m_bRemoveReq, 1);
  EXPECT_EQ(offScreen->m_bRemoveReq, 0);
  EXPECT_EQ(friendly->m_nHP, 0);
  EXPECT_EQ(friendly->m_bRemoveReq, 0);
  EXPECT_EQ(sleeping->m_bRemoveReq, 0);
  EXPECT_EQ(otherGroup->m_bRemoveReq, 0);
  EXPECT_EQ(stage_.m_bVanished, 1);
  Vanish(*self_, 0, 2, 1);
  EXPECT_EQ(offScreen->m_bRemoveReq, 1);
  // Only the character itself: the vanished flag stays clear.
  stage_.m_bVanished = 0;
  // self_ is the only member of group 1, so nobody else vanishes.
  Vanish(*self_, 0, 1, 1);
  EXPECT_EQ(self_->m_bRemoveReq, 1);
  EXPECT_EQ(stage_.m_bVanished, 0);
}

TEST_F(CmdTargetTest, ShotsAreMarkedNotUnlinked) {
  cTestChara* child = Add(1, 7, 7);
  child->LinkParent(self_);
  cTestChara* grandchild = Add(1, 8, 8);
  grandchild->LinkParent(child);
  cShot* onScreen = Shot(self_, 4, 3, 3);
  cShot* offScreen = Shot(self_, 4, 3, 25);
  cShot* ofChild = Shot(child, 5, 3, 3);
  cShot* ofGrandchild = Shot(grandchild, 5, 3, 3);
  // Gives one digit per shot in the order on screen, off screen, child's, grandchild's, then
  // clears the marks so that each command is judged alone.
  auto marks = [&] {
    std::string s;
    for (cShot* p : {onScreen, offScreen, ofChild, ofGrandchild}) s += static_cast<char>('0' + p->m_bRemove);
    for (cShot* p : {onScreen, offScreen, ofChild, ofGrandchild}) p->m_bRemove = 0;
    return s;
  };
  Vanish(*self_, 1, 4, 0);
  EXPECT_EQ(marks(), "1000");
  Vanish(*self_, 1, 4, 1);
  EXPECT_EQ(marks(), "1100");
  // Kind 3 takes the character's own shots whatever their group or place, kind 4 adds those of its
  // descendants, and kind 5 takes the descendants' alone.
  Vanish(*self_, 3);
  EXPECT_EQ(marks(), "1100");
  Vanish(*self_, 4);
  EXPECT_EQ(marks(), "1111");
  Vanish(*self_, 5);
  EXPECT_EQ(marks(), "0011");
  // Kind 2 removes the descendants themselves and leaves every shot unmarked, even those they
  // fired.
  Vanish(*self_, 2);
  EXPECT_EQ(marks(), "0000");
  EXPECT_EQ(child->m_bRemoveReq, 1);
  EXPECT_EQ(grandchild->m_bRemoveReq, 1);
  EXPECT_EQ(self_->m_bRemoveReq, 0);
  // Marked shots keep their links until the scene removes them.
  EXPECT_EQ(stage_.m_Shots.size(), 4u);
  EXPECT_EQ(ofChild->User(), child);
  EXPECT_EQ(child->m_vShotReferrer.size(), 1u);
}

TEST_F(CmdTargetTest, DescendantsStopAfterAThousandGenerations) {
  std::vector<cTestChara*> vChain;
  cCharaBase* pParent = self_;
  // Entry i is generation i + 1, so index 999 is the thousandth generation, the last one removed,
  // and index 1000 the first one spared.
  for (int i = 0; i < 1200; ++i) {
    cTestChara* p = Add(2, 7, 7);
    p->LinkParent(pParent);
    vChain.push_back(p);
    pParent = p;
  }
  // A damaged link back to an ancestor makes no endless walk.
  vChain[500]->m_vReferrer.push_back({vChain[0], kParentSlot});
  Vanish(*self_, 2);
  EXPECT_EQ(vChain[999]->m_bRemoveReq, 1);
  EXPECT_EQ(vChain[1000]->m_bRemoveReq, 0);
  EXPECT_EQ(self_->m_bRemoveReq, 0);
  // The false entry has no matching parent link, so it is taken off again before the stage is torn
  // down.
  vChain[500]->m_vReferrer.pop_back();
}

}  // namespace
}  // namespace qvtest
