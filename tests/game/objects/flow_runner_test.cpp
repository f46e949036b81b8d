// The flow runner tick by tick (m = 10): command times and parallel
// commands, groups, pause and abort, break, the message-wait flag, flows
// before the stage, the trigger tests under the compatibility switches,
// target X, and the animation cues.
#include <gtest/gtest.h>

#include "data_model/database.h"
#include "game/objects/chara.h"
#include "tests/game/objects/flow_fixture.h"

namespace qvtest {
namespace {

class FlowRunnerTest : public FlowTest {
 protected:
  // The prepared durations of a flow's commands, in ticks.
  static void SetDurations(cCharaBase& c, int nFlow, std::vector<int32_t> vTicks) {
    for (size_t k = 0; k < vTicks.size(); ++k) c.m_vRun[nFlow].m_vCmdRun[k].m_nDuration = vTicks[k];
  }
};

TEST_F(FlowRunnerTest, CommandTimesAndParallelCommands) {
  RecordKinds({kRecKind});
  struct Case {
    const char* what;
    std::vector<bool> vParallel;
    std::vector<int32_t> vTicks;
    int nTicks;
    std::vector<std::string> vLog;
  };
  const Case cases[] = {
      {"times 0 and 1 take one tick each; the next begins in the next tick",
       {false, false, false},
       {0, 1, 0},
       10,
       {"1:0.0", "2:0.1", "3:0.2"}},
      {"a command of 3 ticks", {false, false}, {3, 0}, 10, {"1:0.0", "2:0.0", "3:0.0", "4:0.1"}},
      {"a parallel command lets the next begin in the same tick",
       {true, false, false},
       {0, 0, 0},
       10,
       {"1:0.0", "1:0.1", "2:0.2"}},
      {"a parallel command runs beside the next ones until the last ends",
       {true, false, false},
       {3, 0, 0},
       10,
       {"1:0.0", "1:0.1", "2:0.0", "2:0.2"}},
      {"a parallel last command keeps the flow running",
       {false, true},
       {0, 2},
       10,
       {"1:0.0", "2:0.1", "3:0.1"}},
      {"a finished flow starts again in the next drawn frame", {false}, {0}, 20, {"1:0.0", "11:0.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<cEdCmd> vCmd;
    for (bool b : c.vParallel) vCmd.push_back(Rec(0, b));
    cTestChara* p = Make({Flow(0, vCmd)});
    SetDurations(*p, 0, c.vTicks);
    log_.clear();
    tick_ = 0;
    RunTicks({p}, c.nTicks);
    EXPECT_EQ(log_, Lines(*p, c.vLog));
    stage_.Destroy(p);
  }
}

TEST_F(FlowRunnerTest, AnEmptyFlowStopsAtOnce) {
  cTestChara* p = Make({Flow(0, {}, 2)});
  p->FireTrigger(0);
  EXPECT_EQ(p->m_vRun[0].m_bRunning, 1);
  EXPECT_EQ(p->RunFlows(0), 0);
  EXPECT_EQ(p->m_vRun[0].m_bRunning, 0);
  // Its group ended with it.
  EXPECT_EQ(p->m_vGroupStarted[2], 0);
}

TEST_F(FlowRunnerTest, TwoAlwaysFlowsOfOneGroupNeverStartInOneFrame) {
  RecordKinds({kRecKind});
  // Flow 0 may start once; flow 1 whenever its group lets it.
  struct Case {
    int32_t nTicks0;
    std::vector<std::string> vLog;
  };
  const Case cases[] = {
      // Flow 0 ends in its first tick; its group's start mark holds flow 1
      // back until the next drawn frame.
      {0, {"1:0.0", "11:1.0", "21:1.0"}},
      // Flow 0 ends in tick 15; flow 1 starts in the tick after.
      {15,
       {"1:0.0", "2:0.0", "3:0.0", "4:0.0", "5:0.0", "6:0.0", "7:0.0", "8:0.0", "9:0.0", "10:0.0", "11:0.0",
        "12:0.0", "13:0.0", "14:0.0", "15:0.0", "16:1.0", "21:1.0"}},
  };
  for (const Case& c : cases) {
    std::vector<cEdFlow> vFlow = {Flow(0, {Rec()}, 1), Flow(0, {Rec()}, 1)};
    vFlow[0].m_vCond.resize(1);
    cTestChara* p = Make(vFlow);
    SetDurations(*p, 0, {c.nTicks0});
    int nStarts0 = 0;
    stage_.m_fnFlowCond = [&](cFlowRun& run, cCharaBase&) { return run.m_nIndex == 0 && nStarts0++ == 0; };
    log_.clear();
    tick_ = 0;
    RunTicks({p}, 30);
    EXPECT_EQ(log_, Lines(*p, c.vLog));
    stage_.Destroy(p);
  }
}

TEST_F(FlowRunnerTest, PauseAndResumeKeepTheStateAndAbortNeverRestarts) {
  RecordKinds({kRecKind});
  cTestChara* p = Make({Flow(0, {Rec(), Rec()}), Flow(0, {Rec()})});
  SetDurations(*p, 0, {5, 0});
  SetDurations(*p, 1, {5});
  cFlowRun& run = p->m_vRun[0];
  RunTicks({p}, 2);
  run.Pause();
  p->m_vRun[1].Abort(*p);
  RunTicks({p}, 15);  // across a drawn frame
  EXPECT_EQ(run.m_nCur, 0);
  EXPECT_EQ(run.m_nFrame, 2);
  EXPECT_EQ(CmdRunOf(*p, 0, 0).m_nRemain, 3);
  run.Resume();
  RunTicks({p}, 4);
  EXPECT_EQ(log_, Lines(*p, {"1:0.0", "1:1.0", "2:0.0", "2:1.0", "18:0.0", "19:0.0", "20:0.0", "21:0.1"}));
  // The aborted flow kept its running flag but lost its time, and no
  // trigger starts it again.
  EXPECT_EQ(p->m_vRun[1].m_bRunning, 1);
  EXPECT_EQ(CmdRunOf(*p, 1, 0).m_nRemain, 0);
  log_.clear();
  RunTicks({p}, 20);
  EXPECT_EQ(log_, Lines(*p, {"22:0.0", "23:0.0", "24:0.0", "25:0.0", "26:0.0", "27:0.1", "31:0.0", "32:0.0",
                             "33:0.0", "34:0.0", "35:0.0", "36:0.1", "41:0.0"}));
}

TEST_F(FlowRunnerTest, BreakEndsTheStep) {
  RecordKinds({kRecKind});
  cTestChara* p = Make({Flow(0, {Rec(0, true), Rec(0, true), Rec()})});
  On(*p, 0, 0, [](cCharaBase&, cCmdRun&) { World().m_pCurRun->m_bBreak = 1; });
  RunTicks({p}, 2);
  EXPECT_EQ(log_, Lines(*p, {"1:0.0", "2:0.1", "2:0.2"}));
}

TEST_F(FlowRunnerTest, MessageWaitFollowsSelfEndingMessages) {
  static std::vector<int32_t> s_vSeen;
  s_vSeen.clear();
  CharaCmdTable[kCmdMessage] = [](cCharaBase&, cCmdRun&) {
    s_vSeen.push_back(World().m_pCurRun->m_bMsgWait);
  };
  RecordKinds({kRecKind});
  auto msg = [](int32_t nMode, int32_t bErase) {
    std::vector<int32_t> v(19, 0);
    v[6] = nMode;
    v[15] = bErase;
    return Cmd(kCmdMessage, 0, false, v);
  };
  struct Case {
    std::vector<cEdCmd> vCmd;
    std::vector<int32_t> vSeen;
  };
  const Case cases[] = {
      {{msg(0, 0), msg(0, 0), msg(2, 0), msg(0, 0)}, {0, 1, 0, 0}},
      {{msg(0, 0), Rec(), msg(0, 0)}, {0, 0}},
      {{msg(0, 1), msg(0, 0)}, {0, 0}},
  };
  for (const Case& c : cases) {
    s_vSeen.clear();
    cTestChara* p = Make({Flow(0, c.vCmd)});
    RunTicks({p}, 5);
    EXPECT_EQ(s_vSeen, c.vSeen);
    stage_.Destroy(p);
  }
}

TEST_F(FlowRunnerTest, BeforeStageFlowsRunTheirZeroTimeParallelCommandsOnce) {
  RecordKinds({kCmdMoveLine, kCmdSound, kCmdBgm, kCmdStatus, kCmdCharaEffect});
  cEdCmd move = Cmd(kCmdMoveLine, 0, true);
  move.NewEdMove();
  cTestChara* p = Make({Flow(21, {move, Cmd(kCmdSound, 0, true), Cmd(kCmdBgm), Cmd(kCmdStatus, 0, true),
                                  Cmd(kCmdCharaEffect, 1, true)})});
  p->FireTrigger(21);
  EXPECT_EQ(log_, Lines(*p, {"0:0.1", "0:0.3", "0:0.4"}));
  const cFlowRun& run = p->m_vRun[0];
  EXPECT_EQ(run.m_bRunning, 0);
  // The command that needed more than one step counts as done.
  EXPECT_EQ(run.m_vCmdRun[4].m_bDone, 1);
  EXPECT_EQ(run.m_vCmdRun[0].m_bDone, 0);
  p->FireTrigger(21);
  EXPECT_EQ(log_.size(), 3u);
  EXPECT_EQ(stage_.m_pCurRun, nullptr);
  EXPECT_EQ(stage_.m_pCurChara, nullptr);

  // A break ends the walk.
  log_.clear();
  On(*p, 0, 1, [](cCharaBase&, cCmdRun&) { World().m_pCurRun->m_bBreak = 1; });
  p->ClearFlowFlags();
  p->FireTrigger(21);
  EXPECT_EQ(log_, Lines(*p, {"0:0.1"}));
  EXPECT_EQ(p->m_vRun[0].m_bRunning, 0);
}

TEST_F(FlowRunnerTest, TwoFiringsInOneFrameUnderTheCompatibilitySwitches) {
  RecordKinds({kRecKind});
  struct Case {
    uint32_t b734, b523, b860;
    int nStartsWhenHolding;      // conditions hold at both firings
    int nStartsWhenLateHolding;  // they fail at the first, hold at the second
  };
  const Case cases[] = {
      {0, 0, 0, 1, 1}, {1, 0, 0, 1, 0}, {0, 1, 0, 1, 1}, {1, 1, 0, 1, 1}, {0, 0, 1, 1, 0}, {1, 0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.b734 << c.b523 << c.b860);
    g_SystemData.m_bOld734 = c.b734;
    g_SystemData.m_bOld523 = c.b523;
    g_SystemData.m_bOld860 = c.b860;
    for (int bLate = 0; bLate < 2; ++bLate) {
      std::vector<cEdFlow> vFlow = {Flow(0, {Rec()})};
      vFlow[0].m_vCond.resize(1);
      cTestChara* p = Make(vFlow);
      int nCall = 0;
      stage_.m_fnFlowCond = [&](cFlowRun&, cCharaBase&) { return !bLate || nCall++ > 0; };
      log_.clear();
      p->ClearFlowFlags();
      for (int i = 0; i < 2; ++i) {
        p->FireTrigger(0);
        p->RunFlows(0);
      }
      EXPECT_EQ(static_cast<int>(log_.size()), bLate ? c.nStartsWhenLateHolding : c.nStartsWhenHolding);
      stage_.Destroy(p);
    }
  }
}

TEST_F(FlowRunnerTest, TargetXIsTheOtherCharacterOnlyWhenTheChecksPass) {
  std::vector<cEdFlow> vFlow = {Flow(4, {Rec()})};
  vFlow[0].m_vCond.resize(1);
  vFlow[0].m_bTargetInvolved = 1;
  vFlow[0].m_byTargetNo = 2;
  cTestChara* a = Make(vFlow);
  cTestChara* b = Make({});
  cTestChara* c = Make({});
  SetTarget(*a, 2, b, 1);
  int bHolds = 0;
  cCharaBase* pSeen = nullptr;
  stage_.m_fnFlowCond = [&](cFlowRun&, cCharaBase& chara) {
    pSeen = chara.m_vTarget[2];
    return bHolds;
  };
  a->FireTriggerEx(4, c, 0);
  EXPECT_EQ(pSeen, c);
  EXPECT_EQ(a->m_vTarget[2], b);
  EXPECT_EQ(a->m_vRun[0].m_bRunning, 0);
  EXPECT_TRUE(stage_.LinkFaults().empty());
  bHolds = 1;
  a->FireTriggerEx(4, c, 0);
  EXPECT_EQ(a->m_vTarget[2], c);
  EXPECT_EQ(a->m_vRun[0].m_bRunning, 1);
  EXPECT_TRUE(stage_.LinkFaults().empty());
}

TEST_F(FlowRunnerTest, FlowIdFilterAndInputSnapshot) {
  cTestChara* enemy = Make({Flow(22, {Rec()}, 0, 1), Flow(22, {Rec()}, 0, 2)}, 1);
  cTestChara* ally = Make({Flow(22, {Rec()})}, 0);
  ally->m_nPlayerNo = 1;
  stage_.m_vInputDir = {4, 7};
  enemy->FireTriggerEx(22, nullptr, 2);
  EXPECT_EQ(enemy->m_vRun[0].m_bRunning, 0);
  EXPECT_EQ(enemy->m_vRun[1].m_bRunning, 1);
  EXPECT_EQ(enemy->m_vRun[1].m_nInput, 4);  // the enemy side follows player 0
  ally->FireTriggerEx(22, nullptr, 0);
  EXPECT_EQ(ally->m_vRun[0].m_nInput, 7);
}

class FlowCueTest : public FlowRunnerTest {
 protected:
  void SetUp() override {
    FlowRunnerTest::SetUp();
    g_Database.m_vAnime.resize(2);
    // 12 sixtieths before the marked frame.
    std::vector<cAnimeFrame>& v = g_Database.m_vAnime[1].m_vFrame;
    v.resize(3);
    v[0].m_nCell = 5;
    v[0].m_nTime = 2;
    v[1].m_nCell = 6;
    v[1].m_nTime = 2;
    v[1].m_bRunCmd = 1;
    v[2].m_nCell = 7;
    v[2].m_nTime = 1;
  }
  void TearDown() override {
    g_Database = cDatabase();
    FlowRunnerTest::TearDown();
  }
  static cEdCmd Animated(int nKind, int nTime) {
    cEdCmd cmd = Cmd(nKind, nTime);
    cmd.m_wAnime = 1;
    return cmd;
  }
};

TEST_F(FlowCueTest, CuesReachTheMarkedFrameWhenTheCommandBegins) {
  struct Case {
    std::vector<cEdCmd> vCmd;
    std::vector<int32_t> vCue;  // start, offset, lead-in, command time, hold
  };
  cEdCmd parallel = Rec(3, true);
  cEdCmd movingAnime = Animated(kCmdMoveLine, 1);
  movingAnime.NewEdMove();
  cEdCmd otherAnime = movingAnime;
  otherAnime.GetMove()->m_byAnimeType = 2;
  const Case cases[] = {
      // 180 ticks before it, 120 of lead-in: the cue starts at tick 60.
      {{Rec(3), Animated(kRecKind, 2)}, {60, 0, 12, 12, 1}},
      // Only 60 ticks before it: the first 6 sixtieths are skipped.
      {{Rec(1), Animated(kRecKind, 2)}, {0, 6, 6, 12, 1}},
      // Parallel commands give no time; a jump holds nothing, and its time
      // is its air time (one tenth for a height of 0).
      {{parallel, Animated(kCmdJump, 2)}, {0, 12, 0, 6, 0}},
      {{movingAnime}, {}},  // its animation is the move's
      {{otherAnime}, {0, 12, 0, 6, 1}},
  };
  for (const Case& c : cases) {
    cTestChara* p = Make({Flow(0, c.vCmd)});
    const std::vector<AnimeCue>& vCue = p->m_vRun[0].m_vCue;
    if (c.vCue.empty()) {
      EXPECT_TRUE(vCue.empty());
    } else {
      ASSERT_EQ(vCue.size(), 1u);
      const AnimeCue& q = vCue[0];
      EXPECT_EQ(std::vector<int32_t>({q.nStart, q.nOffset, q.nLeadIn, q.nCmdTime, q.bHold}), c.vCue);
      EXPECT_EQ(q.nStartCopy, q.nStart);
      EXPECT_EQ(q.nAnime, 1);
    }
    stage_.Destroy(p);
  }
}

TEST_F(FlowCueTest, ActiveAnimationsStartAtTheCueWithTheMarkedFrameHeld) {
  cTestChara* p = Make({Flow(0, {Rec(3), Animated(kRecKind, 2)}), Flow(0, {Rec(1), Animated(kRecKind, 2)})});
  RunTicks({p}, 1);
  // The second flow's cue fired at once, 6 sixtieths into the animation.
  ASSERT_EQ(p->m_lAnime.size(), 1u);
  cActiveAnime& a = p->m_lAnime.front();
  EXPECT_EQ(a.nSerial, p->m_vRun[1].m_nSerial);
  EXPECT_EQ(a.nLeadIn, 6);
  EXPECT_EQ(a.bCue, 1);
  std::vector<int32_t> vShown;
  for (int i = 0; i < 40; ++i) vShown.push_back(a.Seq.Step());
  // 6 more of cell 5, then cell 6 for 12 + (12 - 1) steps.
  EXPECT_EQ(std::count(vShown.begin(), vShown.end(), 5), 5);
  EXPECT_EQ(std::count(vShown.begin(), vShown.end(), 6), 23);
  EXPECT_EQ(vShown[28], 7);
  // The first flow's cue fires when its frame count reaches 60.
  RunTicks({p}, 59);
  EXPECT_EQ(p->m_lAnime.size(), 1u);
  RunTicks({p}, 1);
  EXPECT_EQ(p->m_lAnime.size(), 2u);
}

TEST_F(FlowCueTest, PauseResumeAndRemoveCuesOfARun) {
  cTestChara* p = Make({});
  auto add = [&](int32_t nSerial, int32_t nLeadIn, int32_t nCmdTime) {
    cActiveAnime a;
    a.nSerial = nSerial;
    a.nLeadIn = nLeadIn;
    a.nCmdTime = nCmdTime;
    p->m_lAnime.push_back(a);
  };
  add(3, 6, 12);
  add(3, 0, 0);   // nothing left: removed on pause
  add(3, -5, 3);  // its time is over: removed on pause
  add(4, 0, 0);   // another run's
  p->PauseCuesOfRun(3);
  ASSERT_EQ(p->m_lAnime.size(), 2u);
  EXPECT_EQ(p->m_lAnime.front().bPaused, 1);
  EXPECT_EQ(p->m_lAnime.back().bPaused, 0);
  p->ResumeCuesOfRun(3);
  EXPECT_EQ(p->m_lAnime.front().bPaused, 0);
  p->RemoveCuesOfRun(3);
  ASSERT_EQ(p->m_lAnime.size(), 1u);
  EXPECT_EQ(p->m_lAnime.front().nSerial, 4);
}

}  // namespace
}  // namespace qvtest
