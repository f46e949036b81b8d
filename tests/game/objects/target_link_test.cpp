// Target links between characters and from shots: every operation keeps
// both sides in step, and destroying a character or a shot leaves no pointer
// to it anywhere.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "game/objects/chara_base.h"
#include "tests/game/objects/objects_fixture.h"
#include "tests/support/platform_host.h"

namespace qvtest {
namespace {

// Builds links between characters and from shots, then checks both ends of each one. A holder
// keeps a pointer in a target slot, as its parent or in a shot, and the character pointed to keeps
// a matching referrer entry, so that it can clear its holders when it goes. Four characters beside
// the hero serve as holders and targets. After changes the tests ask LinkFaults for mismatches;
// shots have to be passed to it, since the stage does not own them. The last test repeats this
// over random operations.
class TargetLinkTest : public ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    for (int i = 0; i < 4; ++i) c_.push_back(stage_.AddChara(FakeEntry(1, 1), i, 0));
  }
  // Counts only the entries of characters; shots are listed separately in m_vShotReferrer.
  size_t Refs(const cCharaBase& c) const { return c.m_vReferrer.size(); }
  cFakeStage stage_{{".P........"}};
  std::vector<cTestChara*> c_;
};

TEST_F(TargetLinkTest, SetTargetKeepsBothSidesOnce) {
  // The last argument matters only for a null target, where 1 clears the slot and 0 does nothing.
  // Repeating a link must not add a second entry, or one would be left over after the slot is
  // cleared.
  SetTarget(*c_[0], 2, c_[1], 1);
  SetTarget(*c_[0], 2, c_[1], 1);
  SetTarget(*c_[0], 2, c_[1], 0);
  EXPECT_EQ(c_[0]->m_vTarget[2], c_[1]);
  ASSERT_EQ(Refs(*c_[1]), 1u);
  EXPECT_TRUE(PairEquals(c_[1]->m_vReferrer[0], cCharaRef{c_[0], 2}));

  SetTarget(*c_[0], 2, nullptr, 0);  // no object and no clear: nothing
  EXPECT_EQ(c_[0]->m_vTarget[2], c_[1]);
  SetTarget(*c_[0], 2, c_[2], 0);  // replaced
  EXPECT_EQ(Refs(*c_[1]), 0u);
  EXPECT_EQ(Refs(*c_[2]), 1u);
  SetTarget(*c_[0], 3, c_[2], 0);  // the same target in two slots: two entries
  EXPECT_EQ(Refs(*c_[2]), 2u);
  SetTarget(*c_[0], 2, nullptr, 1);  // cleared
  EXPECT_EQ(c_[0]->m_vTarget[2], nullptr);
  EXPECT_EQ(Refs(*c_[2]), 1u);
  EXPECT_TRUE(stage_.LinkFaults().empty());
}

TEST_F(TargetLinkTest, ABadSlotIsReportedAndTakesSlotZero) {
  TakeCloseRequests();
  // There are four slots, 0 to 3, so 7 is out of range. The link is still made, in slot 0, and one
  // close request is counted.
  SetTarget(*c_[0], 7, c_[1], 1);
  EXPECT_EQ(TakeCloseRequests(), 1);
  EXPECT_EQ(c_[0]->m_vTarget[0], c_[1]);
  EXPECT_TRUE(PairEquals(c_[1]->m_vReferrer[0], cCharaRef{c_[0], 0}));
  EXPECT_TRUE(stage_.LinkFaults().empty());
}

TEST_F(TargetLinkTest, LinkParentTargetsTheHeroAndRecordsTheParentOnce) {
  cTestChara* pHero = stage_.Hero();
  // Besides the parent, this points slot 0 at the stage's hero, whoever the parent is.
  c_[1]->LinkParent(c_[0]);
  c_[1]->LinkParent(c_[0]);
  EXPECT_EQ(c_[1]->m_vTarget[0], pHero);
  EXPECT_EQ(c_[1]->m_pParent, c_[0]);
  EXPECT_EQ(Refs(*pHero), 1u);
  ASSERT_EQ(Refs(*c_[0]), 1u);
  // A parent link sits in the same list as target links and is told apart by kParentSlot in place
  // of a slot number.
  EXPECT_TRUE(PairEquals(c_[0]->m_vReferrer[0], cCharaRef{c_[1], kParentSlot}));

  c_[1]->LinkParent(c_[2]);  // a new parent replaces the old one's entry
  EXPECT_EQ(Refs(*c_[0]), 0u);
  EXPECT_EQ(Refs(*c_[2]), 1u);
  c_[1]->LinkParent(nullptr);
  EXPECT_EQ(c_[1]->m_pParent, nullptr);
  EXPECT_EQ(Refs(*c_[2]), 0u);
  EXPECT_TRUE(stage_.LinkFaults().empty());
}

TEST_F(TargetLinkTest, UnlinkLeavesNobodyHoldingTheCharacter) {
  cShotLink shotOn, shotBy;
  // Gives c_[1] every sort of link in both directions: target and parent of others, holder of a
  // target and a parent, and both roles for a shot.
  SetTarget(*c_[0], 0, c_[1], 1);
  SetTarget(*c_[1], 3, c_[2], 1);
  SetTarget(*c_[2], 1, c_[1], 1);
  c_[3]->LinkParent(c_[1]);
  c_[1]->LinkParent(c_[0]);
  shotOn.SetTarget(c_[1]);
  shotBy.SetOwner(c_[1]);
  c_[1]->Unlink();
  EXPECT_EQ(c_[0]->m_vTarget[0], nullptr);
  EXPECT_EQ(c_[2]->m_vTarget[1], nullptr);
  EXPECT_EQ(c_[3]->m_pParent, nullptr);
  EXPECT_EQ(c_[1]->m_pParent, nullptr);
  // The four slots remain and are only emptied, so slot numbers stay usable afterwards.
  EXPECT_EQ(c_[1]->m_vTarget, std::vector<cCharaBase*>(4, nullptr));
  EXPECT_EQ(shotOn.Target(), nullptr);
  EXPECT_EQ(shotBy.Owner(), nullptr);
  EXPECT_EQ(Refs(*c_[0]), 0u);  // its entry as a child went
  EXPECT_EQ(Refs(*c_[2]), 0u);
  EXPECT_EQ(c_[3]->m_vTarget[0], stage_.Hero());  // other links stay
  EXPECT_TRUE(stage_.LinkFaults({&shotOn, &shotBy}).empty());
}

TEST_F(TargetLinkTest, ASelfTargetUnlinksCleanly) {
  // Holder and target are the same object here, so unlinking clears slots and removes entries from
  // one character's own lists at once. Two slots and the parent link give it three entries to
  // itself.
  SetTarget(*c_[0], 1, c_[0], 1);
  SetTarget(*c_[0], 2, c_[0], 1);
  c_[0]->LinkParent(c_[0]);
  EXPECT_TRUE(stage_.LinkFaults().empty());
  stage_.Destroy(c_[0]);
  EXPECT_TRUE(stage_.LinkFaults().empty());
}

TEST_F(TargetLinkTest, ShotLinksFollowTheirCharacters) {
  auto pShot = std::make_unique<cShotLink>();
  pShot->SetTarget(c_[0]);
  pShot->SetOwner(c_[1]);
  pShot->SetTarget(c_[2]);
  EXPECT_TRUE(c_[0]->m_vShotReferrer.empty());
  ASSERT_EQ(c_[2]->m_vShotReferrer.size(), 1u);
  // nKind tells whether the shot holds the character as its target or as its owner.
  EXPECT_EQ(c_[2]->m_vShotReferrer[0].nKind, kShotTarget);
  EXPECT_EQ(c_[1]->m_vShotReferrer[0].nKind, kShotOwner);

  // A copied shot registers itself with the same characters, so c_[1] now has one entry for each
  // shot.
  cShotLink copy(*pShot);
  EXPECT_EQ(copy.Owner(), c_[1]);
  EXPECT_EQ(c_[1]->m_vShotReferrer.size(), 2u);
  EXPECT_TRUE(stage_.LinkFaults({pShot.get(), &copy}).empty());

  pShot.reset();  // a destroyed shot leaves no entry behind
  EXPECT_EQ(c_[1]->m_vShotReferrer.size(), 1u);
  stage_.Destroy(c_[2]);
  EXPECT_EQ(copy.Target(), nullptr);
  EXPECT_TRUE(stage_.LinkFaults({&copy}).empty());
}

TEST_F(TargetLinkTest, ScratchCopiesTouchNobodyAndOtherCopiesLinkThemselves) {
  SetTarget(*c_[0], 1, c_[1], 1);
  SetTarget(*c_[2], 1, c_[0], 1);
  c_[0]->LinkParent(c_[3]);
  cShotLink shot;
  shot.SetTarget(c_[0]);
  {
    // The 1 makes a scratch copy: it has the same pointers and lists but is not entered with
    // anyone. Its destruction at the end of the block must therefore not clear the links of the
    // original.
    cTestChara scratch(*c_[0], 1);
    EXPECT_EQ(scratch.m_bScratch, 1);
    EXPECT_EQ(scratch.m_vTarget, c_[0]->m_vTarget);
    EXPECT_EQ(scratch.m_vReferrer.size(), c_[0]->m_vReferrer.size());
  }
  EXPECT_EQ(c_[2]->m_vTarget[1], c_[0]);
  EXPECT_EQ(shot.Target(), c_[0]);
  EXPECT_TRUE(stage_.LinkFaults({&shot}).empty());

  {
    // The 0 makes a full copy that enters itself with its targets, so c_[1] has two entries until
    // the block ends. The original's referrers are not copied, as they point to the original.
    cTestChara copy(*c_[0], 0);
    EXPECT_EQ(copy.m_bScratch, 0);
    EXPECT_EQ(copy.m_vTarget[1], c_[1]);
    EXPECT_TRUE(copy.m_vReferrer.empty());  // nobody holds the copy
    EXPECT_EQ(Refs(*c_[1]), 2u);
  }
  EXPECT_EQ(Refs(*c_[1]), 1u);
  EXPECT_EQ(c_[2]->m_vTarget[1], c_[0]);
  EXPECT_TRUE(stage_.LinkFaults({&shot}).empty());

  // Copying over a linked character unlinks it first.
  SetTarget(*c_[1], 2, c_[3], 1);
  // c_[1] and c_[0] both held c_[3] and must let go before it is overwritten. It then takes over
  // the targets of c_[2], so slot 1 points to c_[0].
  c_[3]->CopyFromChara(*c_[2]);
  EXPECT_EQ(c_[1]->m_vTarget[2], nullptr);
  EXPECT_EQ(c_[0]->m_pParent, nullptr);
  EXPECT_EQ(c_[3]->m_vTarget[1], c_[0]);
  EXPECT_TRUE(stage_.LinkFaults({&shot}).empty());
}

// Random sequences over 50 characters and 20 shots, with defeats: after every step the
// links are consistent and no pointer to a destroyed character or shot is
// left (the checker, and AddressSanitizer for any that is followed).
TEST_F(TargetLinkTest, RandomSequencesLeaveNoDanglingPointer) {
  // The fixed seed makes every run take the same steps, so a step number in a failure message can
  // be reached again.
  std::mt19937 gen(20251214);
  auto pick = [&](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };
  std::vector<cTestChara*> live = stage_.Charas();
  while (live.size() < 50) live.push_back(stage_.AddChara(FakeEntry(1, pick(8)), pick(10), 0));
  std::vector<std::unique_ptr<cShotLink>> shots(20);
  for (auto& p : shots) p = std::make_unique<cShotLink>();
  auto any = [&]() -> cTestChara* { return live[pick(static_cast<int>(live.size()))]; };
  auto shotList = [&] {
    std::vector<const cShotLink*> v;
    for (auto& p : shots) v.push_back(p.get());
    return v;
  };
  int nDestroyed = 0;
  for (int step = 0; step < 4000; ++step) {
    const int nOp = pick(10);
    cTestChara* a = any();
    // Now and then a character targets or parents itself.
    cTestChara* b = pick(10) ? any() : a;
    if (nOp <= 2) {
      SetTarget(*a, pick(4), pick(5) ? b : nullptr, pick(2));
    } else if (nOp == 3) {
      a->LinkParent(pick(3) ? b : nullptr);
    } else if (nOp == 4) {
      cShotLink& s = *shots[pick(20)];
      if (pick(2)) {
        s.SetTarget(pick(4) ? a : nullptr);
      } else {
        s.SetOwner(pick(4) ? a : nullptr);
      }
    } else if (nOp == 5) {
      // The new shot is complete before the assignment destroys the old one, so both picks may
      // name the same shot.
      shots[pick(20)] = std::make_unique<cShotLink>(*shots[pick(20)]);
    } else if (nOp == 6) {
      cTestChara scratch(*a, 1);
      scratch.Unlink();  // even unlinking a scratch copy harms nobody
    } else if (nOp == 7) {
      // The pick may be a itself, which covers copying a character over itself.
      any()->CopyFromChara(*a);
    } else {
      // Half the characters are defeated first: that alone unlinks them.
      if (pick(2)) {
        ASSERT_EQ(a->Defeat(), 0);
        const std::vector<std::string> vFault = stage_.LinkFaults(shotList());
        // The message is built only on failure, so vFault[0] is not read from an empty list.
        ASSERT_TRUE(vFault.empty()) << "step " << step << ": " << vFault[0];
        ASSERT_TRUE(a->m_vReferrer.empty() && a->m_vShotReferrer.empty());
      }
      stage_.Destroy(a);
      // After Destroy the pointer is only compared, not followed. It has to leave the list before
      // the next step can pick it, and a new character keeps the number at 50.
      live.erase(std::find(live.begin(), live.end(), a));
      live.push_back(stage_.AddChara(FakeEntry(pick(2), pick(8)), pick(10), 0));
      ++nDestroyed;
      const std::vector<std::string> vFault = stage_.LinkFaults(shotList());
      ASSERT_TRUE(vFault.empty()) << "step " << step << ": " << vFault[0];
    }
  }
  // Two of the ten operation numbers destroy a character, about 800 times in 4000 steps. The limit
  // guards against a sequence that hardly tests destruction.
  EXPECT_GT(nDestroyed, 500);
  EXPECT_TRUE(stage_.LinkFaults(shotList()).empty());
}

}  // namespace
}  // namespace qvtest
