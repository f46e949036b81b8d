// The game's condition evaluator: the variable comparisons, the list modes
// and the owners' once/fired rule with the subject each owner uses.
#include "game/objects/cond_eval.h"

#include <gtest/gtest.h>

#include <climits>

#include "data_model/cond.h"
#include "data_model/ed_block.h"
#include "data_model/ed_flow.h"
#include "data_model/ed_item.h"
#include "tests/game/objects/objects_fixture.h"
#include "tests/support/platform_host.h"

namespace qvtest {
namespace {

// Conditions built by hand are evaluated against a small stage, from a single comparison up to the
// checks made for blocks, items, characters and flows. EvalCond judges one condition, EvalCondList
// joins several by a mode, and CheckCondOnce and its relatives add a fired flag that the owner
// keeps between calls. Character variables come from the subject passed in or chosen by the owner,
// so the tests give characters different values to show whose was read. Reads outside a variable
// list leave a close request, which also serves as a count of evaluated conditions.
cCond VarCond(uint8_t byKind, int16_t sVar, uint8_t byCompare, int32_t nValue) {
  cCond c;
  c.m_byKind = byKind;
  c.m_sVar = sVar;
  c.m_byCompare = byCompare;
  c.m_nValue = nValue;
  return c;
}

class CondEvalTest : public ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    // Requests left from earlier would spoil the counts taken later.
    TakeCloseRequests();
    stage_.m_pHero = stage_.AddChara(FakeEntry(0, 0), 1, 1);
    stage_.m_pHero->m_vVar[2] = 40;
  }
  // The context is built afresh from the stage for each evaluation, so the last test can take the
  // hero away and the next check sees it.
  cCondContext Ctx() { return StageCondContext(stage_); }

  cFakeStage stage_{EmptyMap(10, 10)};
};

TEST_F(CondEvalTest, OperatorsCompareTheVariableWithTheValue) {
  struct Case {
    uint8_t byCompare;
    int32_t nVar, nValue;
    int nExpected;
  };
  // By these rows the codes are: 0 equal, 1 not equal, 2 at least, 3 at most, 4 greater, 5 less, 6
  // divisible, 7 not divisible; 8 and 255 never hold. With a value of 0, code 6 holds and 7 fails,
  // whatever the variable. The INT_MIN rows with -1 need care because that quotient does not fit
  // in 32 bits, and the INT_MAX against INT_MIN row would go wrong if the two were compared by
  // subtraction.
  const Case cases[] = {
      {0, 5, 5, 1},
      {0, 5, 6, 0},
      {1, 5, 6, 1},
      {1, 5, 5, 0},
      {2, 5, 5, 1},
      {2, 4, 5, 0},
      {3, 5, 5, 1},
      {3, 6, 5, 0},
      {4, 6, 5, 1},
      {4, 5, 5, 0},
      {5, -1, 0, 1},
      {5, 0, 0, 0},
      {6, -6, 3, 1},
      {6, 7, 3, 0},
      {6, 7, 0, 1},
      {6, 0, 0, 1},
      {7, 7, 0, 0},
      {7, 0, 0, 0},
      {7, 7, 3, 1},
      {7, -6, 3, 0},
      {6, INT_MIN, -1, 1},
      {7, INT_MIN, -1, 0},
      {6, INT_MIN, INT_MAX, 0},
      {6, INT_MIN, 2, 1},
      {2, INT_MAX, INT_MIN, 1},
      {8, 5, 5, 0},
      {255, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "op " << int{c.byCompare} << " " << c.nVar << " " << c.nValue);
    stage_.m_StageVars[7] = c.nVar;
    EXPECT_EQ(EvalCond(Ctx(), VarCond(kCondStageVar, 7, c.byCompare, c.nValue), nullptr), c.nExpected);
  }
}

TEST_F(CondEvalTest, KindsReadTheirOwnVariables) {
  // 999 is the last valid number; the next test shows 1000 falling outside. The different values 3
  // and 4 tell the two lists apart.
  g_SaveData.m_vCommonVar[999] = 3;
  stage_.m_StageVars[999] = 4;
  cTestChara* pOther = stage_.AddChara(FakeEntry(1, 1), 3, 3);
  pOther->m_vVar[8] = 5;
  EXPECT_EQ(EvalCond(Ctx(), VarCond(kCondCommonVar, 999, 0, 3), nullptr), 1);
  EXPECT_EQ(EvalCond(Ctx(), VarCond(kCondStageVar, 999, 0, 4), nullptr), 1);
  EXPECT_EQ(EvalCond(Ctx(), VarCond(kCondCharaVar, 8, 0, 5), pOther), 1);
  // The same condition fails for the hero, whose variable 8 was not set to 5.
  EXPECT_EQ(EvalCond(Ctx(), VarCond(kCondCharaVar, 8, 0, 5), stage_.m_pHero), 0);
  // No subject: a character variable never holds.
  EXPECT_EQ(EvalCond(Ctx(), VarCond(kCondCharaVar, 8, 1, 5), nullptr), 0);
  // Kind 0 and kinds beyond 7 never hold, whatever their comparison says.
  EXPECT_EQ(EvalCond(Ctx(), VarCond(kCondNone, 0, 0, 0), pOther), 0);
  EXPECT_EQ(EvalCond(Ctx(), VarCond(8, 0, 0, 0), pOther), 0);
}

TEST_F(CondEvalTest, AVariableOutsideItsVectorReadsElementZero) {
  // The 9 marks element 0, so a condition that holds must have read that element.
  stage_.m_StageVars[0] = 9;
  g_SaveData.m_vCommonVar[0] = 9;
  EXPECT_EQ(EvalCond(Ctx(), VarCond(kCondStageVar, 1000, 0, 9), nullptr), 1);
  EXPECT_EQ(EvalCond(Ctx(), VarCond(kCondStageVar, -1, 0, 9), nullptr), 1);
  EXPECT_EQ(EvalCond(Ctx(), VarCond(kCondCommonVar, 32767, 0, 9), nullptr), 1);
  stage_.m_pHero->m_vVar[0] = 9;
  // A character's variables end at number 8, so 9 is already outside.
  EXPECT_EQ(EvalCond(Ctx(), VarCond(kCondCharaVar, 9, 0, 9), stage_.m_pHero), 1);
}

TEST_F(CondEvalTest, ListModes) {
  const cCond yes = VarCond(kCondStageVar, 1, 0, 0);
  const cCond no = VarCond(kCondStageVar, 1, 1, 0);
  const cCond none = VarCond(kCondNone, 0, 0, 0);
  struct Case {
    std::vector<cCond> vCond;
    int nMode, nExpected;
  };
  // Mode 0 needs all conditions and mode 1 any one of them, so an empty list holds in mode 0 and
  // fails in mode 1. Any other mode fails even with a condition that holds.
  const Case cases[] = {
      {{}, 0, 1},        {{}, 1, 0},         {{yes, yes}, 0, 1}, {{yes, no}, 0, 0}, {{yes, none}, 0, 0},
      {{no, yes}, 1, 1}, {{no, none}, 1, 0}, {{yes}, 2, 0},      {{}, 2, 0},        {{yes}, 255, 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(EvalCondList(Ctx(), cases[i].vCond, cases[i].nMode, nullptr), cases[i].nExpected);
  }
}

TEST_F(CondEvalTest, ModeTwoAndShortCutsEvaluateNothingMore) {
  // A bad variable number asks the main window to close when it is read:
  // the requests count the conditions evaluated.
  const cCond bad = VarCond(kCondStageVar, 5000, 0, 0);
  const cCond no = VarCond(kCondStageVar, 1, 1, 0);
  const cCond yes = VarCond(kCondStageVar, 1, 0, 0);
  TakeCloseRequests();
  EXPECT_EQ(EvalCondList(Ctx(), {bad, bad}, 2, nullptr), 0);
  EXPECT_EQ(EvalCondList(Ctx(), {no, bad}, 0, nullptr), 0);
  EXPECT_EQ(EvalCondList(Ctx(), {yes, bad}, 1, nullptr), 1);
  EXPECT_EQ(TakeCloseRequests(), 0);
  // The bad number falls back to element 0, which is 0 and equals the value, so the list holds.
  // The single request proves that counting works, which gives the 0 above its meaning.
  EXPECT_EQ(EvalCondList(Ctx(), {yes, bad}, 0, nullptr), 1);
  EXPECT_EQ(TakeCloseRequests(), 1);
}

TEST_F(CondEvalTest, OnceLatchesAndEverySuccessFires) {
  cEdBlock block;
  block.m_vCond = {VarCond(kCondStageVar, 3, 0, 1)};
  for (int bOnce : {0, 1}) {
    SCOPED_TRACE(bOnce);
    block.m_bCondOnce = static_cast<uint8_t>(bOnce);
    // The flag belongs to the caller and starts at 0 for each round; otherwise the first round's 1
    // would carry over into the only-once round.
    uint8_t byFired = 0;
    stage_.m_StageVars[3] = 0;
    EXPECT_EQ(CheckCondOnce(Ctx(), block, byFired), 0);
    EXPECT_EQ(byFired, 0);
    stage_.m_StageVars[3] = 1;
    EXPECT_EQ(CheckCondOnce(Ctx(), block, byFired), 1);
    EXPECT_EQ(byFired, 1);
    // The variable changes back: only an only-once list goes on holding.
    stage_.m_StageVars[3] = 0;
    // S3 is 0 again, so the list itself fails. With only-once set, the flag answers in its place
    // and the result is 1; without it the list decides and the result is 0.
    EXPECT_EQ(CheckCondOnce(Ctx(), block, byFired), bOnce);
    EXPECT_EQ(byFired, 1);  // never cleared here
  }
  // An empty list always holds, in any mode, without firing.
  block.m_vCond.clear();
  // EvalCondList gives 0 for an empty list in mode 1, so the 1 expected here comes from
  // CheckCondOnce treating an empty list separately.
  block.m_byCondMode = 1;
  uint8_t byFired = 0;
  EXPECT_EQ(CheckCondOnce(Ctx(), block, byFired), 1);
  EXPECT_EQ(byFired, 0);
}

TEST_F(CondEvalTest, EachOwnerReadsItsSubjectsVariables) {
  const cCond heroVar = VarCond(kCondCharaVar, 2, 0, 40);  // the hero's value
  cTestChara* pChara = stage_.AddChara(FakeEntry(1, 1), 4, 4);
  // 7 against the hero's 40: a condition on variable 2 can hold for only one of them.
  pChara->m_vVar[2] = 7;

  // Blocks and items: the hero.
  cEdBlock block;
  block.m_vCond = {heroVar};
  uint8_t byBlock = 0;
  EXPECT_EQ(CheckCondOnce(Ctx(), block, byBlock), 1);
  cEdItem item;
  item.m_vCond = {heroVar};
  uint8_t byItem = 0;
  EXPECT_EQ(CheckEntryCond(Ctx(), item, byItem), 1);
  EXPECT_EQ(byItem, 1);

  // A character: itself, with its appearance flag.
  pChara->m_Entry.m_vCond = {heroVar};
  // The hero would pass this condition; the character does not, which shows that its own variable
  // was read.
  EXPECT_EQ(CheckObjCond(Ctx(), *pChara), 0);
  pChara->m_Entry.m_vCond = {VarCond(kCondCharaVar, 2, 0, 7)};
  EXPECT_EQ(CheckObjCond(Ctx(), *pChara), 1);
  EXPECT_EQ(pChara->m_byAppeared, 1);

  // A flow: the character passed, with the run's flag.
  cEdFlow flow;
  flow.m_vCond = {VarCond(kCondCharaVar, 2, 0, 7)};
  cFlowRun run;
  run.m_pFlow = &flow;
  // The hero's 40 is not 7, so the check fails and must leave the run's flag at 0 for the next
  // call.
  EXPECT_EQ(CheckFlowCond(Ctx(), run, *stage_.m_pHero), 0);
  EXPECT_EQ(run.m_bCondMet, 0);
  EXPECT_EQ(CheckFlowCond(Ctx(), run, *pChara), 1);
  EXPECT_EQ(run.m_bCondMet, 1);

  // Without a hero a block's character variable condition fails.
  stage_.m_pHero = nullptr;
  // The first check left this flag at 1. It is cleared so that the result can only come from
  // evaluating the list.
  byBlock = 0;
  EXPECT_EQ(CheckCondOnce(Ctx(), block, byBlock), 0);
}

}  // namespace
}  // namespace qvtest
