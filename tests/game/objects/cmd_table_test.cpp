// Command dispatch and the flow frame around it: item lists, the slots of
// the shared bodies, and the frame's own steps (scroll velocities, early
// ends, death flows, the standing animation, the digest).
#include <gtest/gtest.h>

#include "data_model/system_data.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/play_digest.h"
#include "tests/game/objects/flow_fixture.h"

namespace qvtest {
namespace {

using CmdTableTest = FlowTest;

cEdCmd ItemCmd(int nKind) {
  cEdCmd cmd = Cmd(nKind);
  cmd.m_bySet = kCmdSetItem;
  return cmd;
}

std::vector<std::string> g_vItemLog;

// Records the kind, then (by kind) ends the list or empties the life.
int32_t RecordItem(cCharaBase& chara, cEdCmd& cmd) {
  g_vItemLog.push_back(std::to_string(cmd.m_cKind));
  if (cmd.m_cKind == 2) return 1;
  if (cmd.m_cKind == 7) chara.m_nHP = 0;
  return 0;
}

TEST_F(CmdTableTest, ItemListsEndOnAResultOrWhenTheLifeRunsOut) {
  for (int k : {2, 7, 20, 21}) ItemCmdTable[k] = RecordItem;
  cTestChara* p = Make({});
  struct Case {
    std::vector<int> vKind;
    int32_t nResult;
    std::vector<std::string> vLog;
  };
  const Case cases[] = {
      {{20, 2, 21}, 1, {"20", "2"}},  // "ステージクリア" ends the list
      {{20, 7, 21}, 2, {"20", "7"}},  // the life ran out
      {{20, 21}, 0, {"20", "21"}},
      {{20, 30, -1, 21}, 0, {"20", "21"}},  // kinds outside the table do nothing
  };
  for (const Case& c : cases) {
    g_vItemLog.clear();
    p->m_nHP = 5;
    std::vector<cEdCmd> vCmd;
    for (int k : c.vKind) vCmd.push_back(ItemCmd(k));
    EXPECT_EQ(p->ExecItemCmds(vCmd), c.nResult);
    EXPECT_EQ(g_vItemLog, c.vLog);
  }
  // A list that starts without life ends at its first command.
  p->m_nHP = 0;
  std::vector<cEdCmd> vCmd = {ItemCmd(20), ItemCmd(21)};
  EXPECT_EQ(p->ExecItemCmds(vCmd), 2);
  std::vector<cEdCmd> vNone;
  EXPECT_EQ(p->ExecItemCmds(vNone), 2);
}

TEST_F(CmdTableTest, TheSecondItemMessageContinuesTheFirst) {
  // The message slot as installed, watched from outside.
  static ItemCmdFn s_Real;
  static std::vector<int32_t> s_vSeen;
  s_Real = ItemCmdTable[4];
  s_vSeen.clear();
  ItemCmdTable[4] = [](cCharaBase& chara, cEdCmd& cmd) {
    s_vSeen.push_back(World().m_bItemMsg);
    return s_Real(chara, cmd);
  };
  cTestChara* p = Make({});
  std::vector<cEdCmd> vCmd = {ItemCmd(4), ItemCmd(4)};
  stage_.m_bItemMsg = 1;  // left from an earlier list
  EXPECT_EQ(p->ExecItemCmds(vCmd), 0);
  EXPECT_EQ(s_vSeen, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(stage_.m_bItemMsg, 1);
}

TEST_F(CmdTableTest, SharedBodiesThroughBothSlots) {
  cTestChara* p = Make({Flow(0, {Cmd(kCmdStageClear)})});
  // The character slot stores the stage-clear result as the stage-end
  // request; the item slot returns it.
  p->FireTrigger(0);
  p->RunFlows(0);
  EXPECT_EQ(stage_.m_nStageResult, 1);
  std::vector<cEdCmd> vCmd = {ItemCmd(2)};
  EXPECT_EQ(p->ExecItemCmds(vCmd), 1);
  // A command of a kind outside the table does nothing.
  cTestChara* q = Make({Flow(0, {Cmd(-3), Cmd(45)})});
  RunTicks({q}, 2);
  EXPECT_EQ(q->m_vRun[0].m_bRunning, 0);
}

class FlowFrameTest : public FlowTest {};

TEST_F(FlowFrameTest, ScrollVelocities) {
  stage_.m_ScrollX.m_dRate = 0.5;
  stage_.m_ScrollY.m_dRate = -0.25;
  struct Case {
    uint32_t bOld212;
    int32_t bSync;
    int nMoveKind;
    double dVX, dVY;
  };
  const Case cases[] = {
      {0, 1, cObj::kMoveWalk, 0.5, 9.0},
      {0, 1, cObj::kMoveFlyPass, 0.5, -0.25},
      {0, 0, cObj::kMoveFlyPass, 0.0, 0.0},
      {1, 1, cObj::kMoveFlyPass, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    g_SystemData.m_bOld212 = c.bOld212;
    cTestChara* p = stage_.AddChara(FakeEntry(1, 1, c.nMoveKind), 4, 4);
    p->m_bScrollSync = c.bSync;
    p->m_dVX = p->m_dVY = 9.0;
    p->RunFlows(0);
    EXPECT_EQ(p->m_dVX, c.dVX);
    EXPECT_EQ(p->m_dVY, c.dVY);
    EXPECT_EQ(p->m_bFrictionX + p->m_bFrictionY, 2);
    stage_.Destroy(p);
  }
}

TEST_F(FlowFrameTest, ARemoveRequestOrNoLifeEndsTheFrameAfterTheSteppedFlow) {
  RecordKinds({kRecKind});
  cTestChara* p = Make({Flow(0, {Rec()}, 1), Flow(0, {Rec()}), Flow(kTrigDeath, {Rec()})});
  On(*p, 0, 0, [](cCharaBase& c, cCmdRun&) { c.m_bRemoveReq = 1; });
  p->FireTrigger(0);
  EXPECT_EQ(p->RunFlows(0), 1);
  EXPECT_EQ(log_, Lines(*p, {"0:0.0"}));
  // The group marks were still taken care of.
  EXPECT_EQ(p->m_vGroupStarted[1], 0);
  EXPECT_EQ(p->m_bGroupEndPending, 0);

  // Only the death flows run with the argument set.
  log_.clear();
  actions_.clear();
  p->m_bRemoveReq = 0;
  p->ClearFlowFlags();
  p->FireTrigger(0);
  p->FireTrigger(kTrigDeath);
  p->m_nHP = 0;
  EXPECT_EQ(p->RunFlows(1), 1);
  EXPECT_EQ(log_, Lines(*p, {"0:2.0"}));
  // Without it, a flow that is not a death flow ends the frame.
  EXPECT_EQ(p->RunFlows(0), 1);
  EXPECT_EQ(log_, Lines(*p, {"0:2.0", "0:0.0"}));
}

TEST_F(FlowFrameTest, TheStandingAnimationUnlessRequestedOrWalking) {
  cAnimeSeq::SequenceList vSeq(4, cAnimeSeq::Sequence{{1, 5, 0}, {cAnimeSeq::kRestart, 0, 0}});
  struct Case {
    int nMoveKind;
    double dWalkX;
    int32_t bReq;
    uint32_t nExpected;
  };
  const Case cases[] = {{cObj::kMoveWalk, 0.0, 0, 0},
                        {cObj::kMoveFlyHit, 0.0, 0, 2},
                        {cObj::kMoveWalk, 1.5, 0, 1},
                        {cObj::kMoveWalk, 0.0, 1, 3}};
  for (const Case& c : cases) {
    cEdChara entry = FakeEntry(1, 1, c.nMoveKind);
    entry.m_vFlow = {Flow(0, {Rec()})};
    cTestChara* p = stage_.AddChara(entry, 4, 4);
    p->SetFlows(p->m_Entry.m_vFlow, 0, -1);
    p->m_Anime.Seq.Load(vSeq);
    p->m_Anime.Seq.Set(1, 1);
    p->m_dWalkX = c.dWalkX;
    if (c.bReq) {
      CharaCmdTable[kRecKind] = [](cCharaBase& chara, cCmdRun&) {
        chara.m_bReqAnime = 1;
        chara.m_nReqAnime = 3;
      };
    }
    p->FireTrigger(0);
    p->RunFlows(0);
    EXPECT_EQ(p->m_Anime.Seq.GetSequence(), c.nExpected);
    EXPECT_EQ(p->m_bReqAnime, c.bReq);  // cleared at the start of the next frame
    stage_.Destroy(p);
  }
}

TEST_F(FlowFrameTest, RunStatesReachTheDigest) {
  cTestChara* p = Make({Flow(0, {Rec(1)})});
  auto digest = [&] {
    cPlayDigest d;
    p->AddToDigest(d);
    return d.Value();
  };
  const uint64_t nIdle = digest();
  p->FireTrigger(0);
  const uint64_t nRunning = digest();
  p->RunFlows(0);
  const uint64_t nStepped = digest();
  p->m_vRun[0].Pause();
  EXPECT_NE(nIdle, nRunning);
  EXPECT_NE(nRunning, nStepped);
  EXPECT_NE(nStepped, digest());
}

}  // namespace
}  // namespace qvtest
