// The prepared character and screen effect states: values run from start
// to end by their step, timers count their time, the backward states come
// from the working copies, and the run types restart or end a pass.
#include "game/objects/effect_state.h"

#include <gtest/gtest.h>

#include "data_model/database.h"

namespace {

class EffectStateTest : public ::testing::Test {
 protected:
  void SetUp() override { Clear(); }
  void TearDown() override { Clear(); }
  static void Clear() {
    g_Database = cDatabase();
    g_CharaEffectWork.clear();
    g_ScrEffectWork.clear();
    g_CharaEffectFwd.clear();
    g_CharaEffectRev.clear();
    g_ScrEffectFwd.clear();
    g_ScrEffectRev.clear();
  }
  // A record of either database with its kind and first parameters.
  template <class Record>
  static Record Effect(uint32_t nKind, std::initializer_list<int32_t> params) {
    Record r;
    r.m_nKind = nKind;
    int i = 0;
    for (int32_t n : params) r.m_nParam[i++] = n;
    return r;
  }
  static cScrEffect Scr(uint32_t nKind, std::initializer_list<int32_t> params) {
    return Effect<cScrEffect>(nKind, params);
  }
  static cCharaEffect Chara(uint32_t nKind, std::initializer_list<int32_t> params) {
    return Effect<cCharaEffect>(nKind, params);
  }
  static void Build() {
    MakeEffectWorkCopies();
    BuildCharaEffectStates(g_CharaEffectFwd, g_CharaEffectRev);
    BuildScrEffectStates(g_ScrEffectFwd, g_ScrEffectRev);
  }
  // Advances until the state reports its end: the number of calls, or 0
  // when it has not ended after nMax.
  template <class State, class Step>
  static int StepsToEnd(State& s, Step step, int nMax = 1000) {
    for (int i = 1; i <= nMax; ++i) {
      if (step(s)) return i;
    }
    return 0;
  }
};

int Advance(cScrEffectState& s) {
  return s.Advance();
}

int StepChara(cCharaEffectState& s) {
  return s.Step();
}

TEST_F(EffectStateTest, TablesFollowTheDatabases) {
  g_Database.m_vCharaEffect.assign(3, cCharaEffect());
  g_Database.m_vScrEffect.assign(2, cScrEffect());
  Build();
  EXPECT_EQ(g_CharaEffectFwd.size(), 3u);
  EXPECT_EQ(g_CharaEffectRev.size(), 3u);
  EXPECT_EQ(g_ScrEffectFwd.size(), 2u);
  EXPECT_EQ(g_ScrEffectRev.size(), 2u);
  EXPECT_EQ(g_ScrEffectRev[1].m_nNo, 1);
  g_Database.m_vCharaEffect.clear();
  g_Database.m_vScrEffect.clear();
  Build();
  EXPECT_TRUE(g_CharaEffectFwd.empty());
  EXPECT_TRUE(g_ScrEffectRev.empty());
}

TEST_F(EffectStateTest, AWaveRunsItsValueToItsEnd) {
  g_Database.m_vScrEffect = {Scr(0, {}), Scr(6, {10, 0, 640, 4, 8})};
  Build();
  cScrEffectState s;
  s.Start(1, cEffectState::kRunNormal, 0);
  EXPECT_DOUBLE_EQ(s.m_dStep, 640.0 / 60.0);
  EXPECT_EQ(s.Advance(), 0);
  EXPECT_DOUBLE_EQ(s.m_dValue, 640.0 / 60.0);
  // It ends once the value has passed 640, not when it reaches it.
  EXPECT_EQ(StepsToEnd(s, Advance) + 1, 61);

  // A looping one starts again instead.
  s.Start(1, cEffectState::kRunNormal, 1);
  for (int i = 0; i < 60; ++i) s.Advance();
  EXPECT_EQ(s.Advance(), 0);
  EXPECT_DOUBLE_EQ(s.m_dValue, 0.0);
  EXPECT_EQ(StepsToEnd(s, Advance, 200), 0);
}

TEST_F(EffectStateTest, ShakesMovesAndBlinksAreTimers) {
  g_Database.m_vScrEffect = {Scr(0, {}), Scr(2, {10, 4, 4}), Scr(1, {10, 0, 0, 640, 0}), Scr(8, {10, 5}),
                             Scr(9, {10, 90, 90})};
  Build();
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    cScrEffectState s;
    s.Start(n, cEffectState::kRunNormal, 0);
    EXPECT_EQ(s.m_bTimer, 1);
    EXPECT_DOUBLE_EQ(s.m_dStep, 1.0 / 6.0);
    const int nSteps = StepsToEnd(s, Advance);
    EXPECT_GE(nSteps, 60);
    EXPECT_LE(nSteps, 61);
  }
}

TEST_F(EffectStateTest, ATimeBelowOneCountsAsOne) {
  g_Database.m_vScrEffect = {Scr(0, {}), Scr(6, {0, 0, 60}), Scr(2, {-5, 4, 4})};
  Build();
  cScrEffectState s;
  s.Start(1, cEffectState::kRunNormal, 0);
  EXPECT_DOUBLE_EQ(s.m_dStep, 10.0);
  EXPECT_EQ(StepsToEnd(s, Advance), 7);
  s.Start(2, cEffectState::kRunNormal, 0);
  EXPECT_EQ(StepsToEnd(s, Advance), 7);  // elapsed 7/6 > 1
}

TEST_F(EffectStateTest, TheBackwardStatesComeFromTheWorkingCopies) {
  g_Database.m_vScrEffect = {Scr(0, {}), Scr(1, {10, 1, 2, 3, 4}), Scr(6, {10, 0, 640, 4, 8}),
                             Scr(2, {10, 4, 7})};
  g_Database.m_vCharaEffect = {Chara(0, {}), Chara(11, {10, 32, 64}), Chara(6, {10, 2})};
  Build();
  // The database keeps its values; the working copy is exchanged, once.
  EXPECT_EQ(g_Database.m_vScrEffect[1].m_nParam[1], 1);
  EXPECT_EQ(g_Database.m_vScrEffect[2].m_nParam[1], 0);
  const int32_t* pMove = g_ScrEffectWork[1].m_nParam;
  EXPECT_EQ((std::vector<int32_t>(pMove, pMove + 5)), (std::vector<int32_t>{10, 3, 4, 1, 2}));
  EXPECT_EQ(g_ScrEffectWork[2].m_nParam[1], 640);
  EXPECT_EQ(g_ScrEffectWork[2].m_nParam[2], 0);
  EXPECT_EQ(g_ScrEffectWork[3].m_nParam[1], 4);  // a shake has no start and end
  EXPECT_EQ(g_CharaEffectWork[1].m_nParam[1], 64);
  EXPECT_EQ(g_CharaEffectWork[2].m_nParam[1], 2);  // a blink interval stays
  EXPECT_EQ(g_Database.m_vCharaEffect[1].m_nParam[1], 32);

  EXPECT_EQ(g_ScrEffectFwd[1].StartX(), 1);
  EXPECT_EQ(g_ScrEffectRev[1].StartX(), 3);
  EXPECT_EQ(g_ScrEffectRev[1].EndY(), 2);
  EXPECT_DOUBLE_EQ(g_ScrEffectRev[2].m_dValue, 640.0);
  cScrEffectState s;
  s.Start(2, cEffectState::kRunReverse, 0);
  EXPECT_EQ(s.m_bReversed, 1);
  s.Advance();
  EXPECT_DOUBLE_EQ(s.m_dValue, 640.0 - 640.0 / 60.0);
  EXPECT_EQ(StepsToEnd(s, Advance) + 1, 61);
}

TEST_F(EffectStateTest, BackAndForthTurnsOnceOrForEver) {
  g_Database.m_vCharaEffect = {Chara(0, {}), Chara(11, {1, 32, 38})};  // 6 frames of 1 dot
  Build();
  cCharaEffectState s;
  s.Start(1, cEffectState::kRunBackAndForth, 0);
  std::vector<int> vValue;
  int nResult = 0;
  while (!nResult && vValue.size() < 40) {
    nResult = s.Step();
    vValue.push_back(static_cast<int>(s.m_dValue));
  }
  // Forward past 38, then from 38 back past 32, then over.
  EXPECT_EQ(vValue, (std::vector<int>{33, 34, 35, 36, 37, 38, 38, 37, 36, 35, 34, 33, 32, 31}));
  EXPECT_EQ(nResult, 1);

  s.Start(1, cEffectState::kRunBackAndForth, 1);
  EXPECT_EQ(StepsToEnd(s, StepChara, 500), 0);
}

}  // namespace
