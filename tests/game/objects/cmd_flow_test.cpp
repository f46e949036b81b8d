// "フローの操作" and "フローの変更" in running flows (m = 10): restarts,
// stops, pauses, removals on the character itself and on its targets, the
// condition list, and the flow changes queued for player 0.
#include <gtest/gtest.h>

#include <memory>

#include "data_model/cmd_kind.h"
#include "data_model/cond.h"
#include "data_model/ed_palette.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/flow_run.h"
#include "game/objects/player.h"
#include "tests/game/objects/flow_fixture.h"

namespace qvtest {
namespace {

enum { kStart = 0, kStop, kPause, kResume, kRemove, kAbort };
enum { kThis = 0, kOthers, kById };

// "フローの操作": operation, which flows, flow ID, owner (0 self, 1 to 4 a
// target).
cEdCmd FlowOp(int nOp, int nWhich, int nId = 0, int nOwner = 0) {
  return Cmd(kCmdFlowOp, 0, false, {nOp, nWhich, nId, nOwner});
}

// "フローの変更": mode, flow ID, the nested flows.
cEdCmd FlowChange(int nMode, int nId, std::vector<cEdFlow> vFlow) {
  cEdCmd cmd = Cmd(1, 0, false, {nMode, nId});
  cmd.m_bySet = kCmdSetItem;
  cmd.m_vFlow = std::move(vFlow);
  return cmd;
}

class CmdFlowTest : public FlowTest {
 protected:
  void TearDown() override {
    g_PlayerList.clear();
    FlowTest::TearDown();
  }
  // An active animation started by a run.
  static void AddCue(cCharaBase& c, const cFlowRun& run) {
    cActiveAnime a;
    a.nSerial = run.m_nSerial;
    c.m_lAnime.push_back(a);
  }
  static std::string FlowIds(const cCharaBase& c) {
    std::string s;
    for (const cFlowRun& run : c.m_vRun) s += static_cast<char>('0' + run.m_pFlow->m_byId);
    return s;
  }
};

TEST_F(CmdFlowTest, StartRestartsThisFlowFromItsFirstCommandInTheNextTick) {
  RecordKinds({kRecKind});
  cTestChara* p = Make({Flow(0, {Rec(), FlowOp(kStart, kThis), Rec()})});
  RunTicks({p}, 6);
  EXPECT_EQ(log_, Lines(*p, {"1:0.0", "3:0.0", "5:0.0"}));
  // As the first command it begins again and again.
  cTestChara* q = Make({Flow(0, {FlowOp(kStart, kThis), Rec()})});
  log_.clear();
  RunTicks({q}, 4);
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(q->m_vRun[0].m_bRunning, 1);
}

TEST_F(CmdFlowTest, StopAndAbortEndTheFlowAndItsCues) {
  RecordKinds({kRecKind});
  for (int nOp : {kStop, kAbort}) {
    SCOPED_TRACE(nOp);
    cTestChara* p = Make({Flow(0, {Rec(), FlowOp(nOp, kThis), Rec()})});
    On(*p, 0, 0, [](cCharaBase& c, cCmdRun&) { AddCue(c, *World().m_pCurRun); });
    log_.clear();
    tick_ = 0;
    RunTicks({p}, 2);
    EXPECT_TRUE(p->m_lAnime.empty());
    RunTicks({p}, 18);
    // A stopped flow starts again in the next drawn frame, an aborted one
    // never.
    EXPECT_EQ(log_, Lines(*p, nOp == kStop ? std::vector<std::string>{"1:0.0", "11:0.0"}
                                           : std::vector<std::string>{"1:0.0"}));
    stage_.Destroy(p);
  }
}

TEST_F(CmdFlowTest, PauseAndResumeTheOtherFlowsAndTheirCues) {
  RecordKinds({kRecKind});
  cTestChara* p = Make({Flow(0, {Rec(20)}), Flow(0, {Rec(20)}), Flow(0, {Rec(20)})});
  RunTicks({p}, 1);
  AddCue(*p, p->m_vRun[2]);
  auto op = [&](int nOp) {
    cEdCmd cmd = FlowOp(nOp, kOthers);
    cCmdRun run;
    run.m_pCmd = &cmd;
    stage_.m_pCurRun = &p->m_vRun[0];
    CharaCmdFlowOp(*p, run);
  };
  op(kPause);
  EXPECT_EQ(p->m_vRun[0].m_bPaused, 0);
  EXPECT_EQ(p->m_vRun[1].m_bPaused, 1);
  EXPECT_EQ(p->m_vRun[2].m_bPaused, 1);
  EXPECT_EQ(p->m_vRun[2].m_bBreak, 1);
  for (const cActiveAnime& a : p->m_lAnime) EXPECT_EQ(a.bPaused, 1);
  log_.clear();
  RunTicks({p}, 3);
  EXPECT_EQ(log_, Lines(*p, {"2:0.0", "3:0.0", "4:0.0"}));
  op(kResume);
  EXPECT_EQ(p->m_vRun[2].m_bPaused, 0);
  for (const cActiveAnime& a : p->m_lAnime) EXPECT_EQ(a.bPaused, 0);
  log_.clear();
  RunTicks({p}, 1);
  EXPECT_EQ(log_, Lines(*p, {"5:0.0", "5:1.0", "5:2.0"}));
}

TEST_F(CmdFlowTest, RemoveByIdOnAnotherCharacterTakesEveryMatch) {
  RecordKinds({kRecKind});
  cTestChara* b =
      Make({Flow(0, {Rec()}, 0, 1), Flow(0, {Rec()}, 0, 1), Flow(0, {Rec()}, 0, 2), Flow(0, {Rec()}, 0, 1)});
  cTestChara* a = Make({Flow(0, {FlowOp(kRemove, kById, 1, 2)})});
  SetTarget(*a, 1, b, 1);
  RunTicks({b, a}, 1);
  EXPECT_EQ(FlowIds(*b), "2");
  EXPECT_EQ(b->m_vRun.size(), b->m_Entry.m_vFlow.size());
  // An ID of 0 names no flow.
  cTestChara* c = Make({Flow(0, {FlowOp(kRemove, kById, 0, 0)}), Flow(0, {Rec()})});
  RunTicks({c}, 1);
  EXPECT_EQ(c->m_vRun.size(), 2u);
}

// "開始" by ID on another character restarts its flow that runs before the
// stage; that flow takes an item whose list adds flows to the same character
// (the hero). The change waits for the restart's walk and the list grows
// once the command is over.
TEST_F(CmdFlowTest, StartByIdOnAnotherCharacterWhoseStartedFlowAddsFlows) {
  RecordKinds({kRecKind});
  const cEdPalette saved = g_CommonPlt;
  cEdItem adds;
  adds.m_vCmd = {FlowChange(0, 0, {Flow(0, {Rec()}, 0, 5), Flow(0, {Rec()}, 0, 6)})};
  g_CommonPlt.m_vItem.assign(1, adds);
  cTestChara* b =
      Make({Flow(kTrigBeforeStage, {Cmd(kCmdGetItem, 0, true, {0, 0})}, 0, 1), Flow(0, {Rec()}, 0, 1)});
  stage_.m_pHero = b;
  b->m_vRun.shrink_to_fit();  // the addition moves the runs
  cTestChara* a = Make({Flow(0, {FlowOp(kStart, kById, 1, 2)})});
  SetTarget(*a, 1, b, 1);
  RunTicks({a}, 1);
  EXPECT_EQ(FlowIds(*b), "1156");
  EXPECT_EQ(b->m_vRun.size(), b->m_Entry.m_vFlow.size());
  for (size_t i = 0; i < b->m_vRun.size(); ++i) EXPECT_EQ(b->m_vRun[i].m_pFlow, &b->m_Entry.m_vFlow[i]);
  // Both ID 1 runs were restarted and keep their break for this tick.
  EXPECT_EQ(b->m_vRun[1].m_bRunning, 1);
  EXPECT_EQ(b->m_vRun[1].m_bBreak, 1);
  EXPECT_EQ(b->m_vRun[0].m_bBreak, 1);
  EXPECT_TRUE(stage_.LinkFaults().empty());
  g_CommonPlt = saved;
}

TEST_F(CmdFlowTest, RemoveOnASelfTargetDuringItsOwnFrame) {
  RecordKinds({kRecKind});
  // Owner "自分" marks the runs for the end of the frame (a marked run
  // still runs its tick); a target slot that holds the character itself
  // stops them at once and removes them when the walk ends.
  const std::vector<std::string> vLog[2] = {{"1:0.0", "1:2.0", "1:3.0"}, {"1:0.0", "1:2.0"}};
  for (int nOwner : {0, 1}) {
    SCOPED_TRACE(nOwner);
    cTestChara* p =
        Make({Flow(0, {Rec(), Rec()}, 0, 2), Flow(0, {FlowOp(kRemove, kById, 2, nOwner), Rec()}, 0, 2),
              Flow(0, {Rec()}, 0, 3), Flow(0, {Rec()}, 0, 2)});
    SetTarget(*p, 0, p, 1);
    log_.clear();
    tick_ = 0;
    RunTicks({p}, 3);
    EXPECT_EQ(log_, Lines(*p, vLog[nOwner]));
    EXPECT_EQ(FlowIds(*p), "3");
    EXPECT_EQ(p->m_vRun.size(), p->m_Entry.m_vFlow.size());
    EXPECT_TRUE(stage_.LinkFaults().empty());
    stage_.Destroy(p);
  }
}

TEST_F(CmdFlowTest, TheConditionListDecides) {
  RecordKinds({kRecKind});
  cCond holds;
  holds.m_byKind = 2;  // stage variable 1 = 0
  holds.m_sVar = 1;
  cCond fails = holds;
  fails.m_nValue = 5;
  struct Case {
    const char* what;
    int bUse;
    int nMode;
    std::vector<cCond> vCond;
    bool bStops;
  };
  const Case cases[] = {
      {"switched off", 0, 0, {fails}, true},        {"holding", 1, 0, {holds}, true},
      {"not holding", 1, 0, {holds, fails}, false}, {"one of them, mode 1", 1, 1, {fails, holds}, true},
      {"empty in mode 0", 1, 0, {}, true},          {"empty in mode 1", 1, 1, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cEdCmd op = FlowOp(kStop, kOthers);
    op.m_spCondList = std::make_shared<cCondList>();
    op.m_spCondList->m_bUse = static_cast<uint8_t>(c.bUse);
    op.m_spCondList->m_byMode = static_cast<uint8_t>(c.nMode);
    op.m_spCondList->m_vCond = c.vCond;
    cTestChara* p = Make({Flow(0, {op}), Flow(0, {Rec(20)})});
    RunTicks({p}, 1);
    EXPECT_EQ(p->m_vRun[1].m_bRunning, c.bStops ? 0 : 1);
    stage_.Destroy(p);
  }
}

TEST_F(CmdFlowTest, FlowChangesAddReplaceAndRemove) {
  struct Case {
    const char* what;
    int nMode;
    int nId;
    const char* pIds;
  };
  const Case cases[] = {
      {"add", 0, 0, "12135"},
      {"replace where the first removed stood", 1, 1, "523"},
      {"replace an ID nobody has: appended", 1, 4, "12135"},
      {"replace all", 1, 0, "5"},
      {"remove", 2, 1, "23"},
      {"remove all", 2, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cTestChara* p = Make(
        {Flow(0, {Rec()}, 0, 1), Flow(0, {Rec()}, 0, 2), Flow(0, {Rec()}, 0, 1), Flow(0, {Rec()}, 0, 3)});
    cEdCmd change = FlowChange(c.nMode, c.nId, {Flow(0, {Rec()}, 0, 5)});
    CmdFlowChange(*p, change, 0);
    EXPECT_EQ(FlowIds(*p), c.pIds);
    stage_.Destroy(p);
  }
}

TEST_F(CmdFlowTest, PlayerZerosOwnChangesWaitForItsFlowFrame) {
  RecordKinds({kRecKind});
  g_PlayerList.resize(1);
  cPlayer& hero = g_PlayerList[0];
  cEdChara entry = FakeEntry(0, 0);
  entry.m_vFlow = {Flow(0, {Rec()}, 0, 1), Flow(0, {Rec()}, 0, 2)};
  hero.Setup(90, entry, 0.0, 0.0);
  hero.SetCellPos(3, 3, 0);
  // The first flow replaces its own ID and marks the second for removal.
  cEdCmd change = FlowChange(1, 1, {Flow(0, {Rec()}, 0, 7)});
  size_t nQueued = 0;
  On(hero, 0, 0, [&](cCharaBase& c, cCmdRun&) {
    CmdFlowChange(c, change, 0);
    nQueued = g_PlayerList[0].m_vPendingFlowChange.size();
    EXPECT_EQ(FlowIds(c), "12");
    c.m_vRun[1].m_bRemoveMark = 1;
    c.m_bRunRemovePending = 1;
  });
  hero.FireTrigger(0);
  hero.RunFlows(0);
  EXPECT_EQ(nQueued, 1u);
  EXPECT_TRUE(hero.m_vPendingFlowChange.empty());
  EXPECT_EQ(FlowIds(hero), "7");
  // Outside its frame the change is made at once.
  cEdCmd add = FlowChange(0, 0, {Flow(0, {Rec()}, 0, 8)});
  CmdFlowChange(hero, add, 0);
  EXPECT_EQ(FlowIds(hero), "78");
}

}  // namespace
}  // namespace qvtest
