// A character's flow lists: run preparation (times, speeds, preparations,
// serials), insertion, removal, copying, and changes made by commands while
// the runs are being walked.
#include <gtest/gtest.h>

#include <memory>

#include "base/report.h"
#include "data_model/system_data.h"
#include "game/objects/chara.h"
#include "tests/game/objects/flow_fixture.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

using FlowListTest = FlowTest;

// A movement command (kind 2) with its speed and distance settings.
cEdCmd Move(int nTime, uint8_t byMode, int16_t sSpeed, int16_t sDist) {
  cEdCmd cmd = Cmd(kCmdMoveLine, nTime);
  // The move settings have to be created before GetMove's result is dereferenced on the next line.
  cmd.NewEdMove();
  cEdMove& m = *cmd.GetMove();
  m.m_bySpeedMode = byMode;
  m.m_sSpeed = sSpeed;
  m.m_sDist = sDist;
  return cmd;
}

// One flow holds a command for each way a run gets its time and speed. Speeds are in tenths of a
// dot, spread over the 10 ticks of m: speed 20 gives 20 x 0.1 / 10 = 0.2 dots a tick.
TEST_F(FlowListTest, PreparedTimesAndSpeeds) {
  cEdCmd clone = Cmd(kRecKind, 2);
  clone.m_sTimeClone = 1;
  cEdCmd inertia = Move(1, kSpeedGiven, 10, 0);
  inertia.GetMove()->m_sSpeedClone = 2;
  inertia.GetMove()->m_bInertia = 1;
  inertia.GetMove()->m_sMaxSpeed = 50;
  inertia.GetMove()->m_byDir = 3;
  std::vector<cEdFlow> vFlow = {Flow(
      0, {clone, inertia, Move(4, kSpeedFromTime, 0, 10), Move(0, kSpeedFromTime, 0, 10),
          Move(9, kTimeFromSpeed, 20, 5), Move(9, kTimeFromSpeed, -20, 5), Move(9, kTimeFromSpeed, 0, 5)})};
  cEdChara entry = FakeEntry(1, 1);
  entry.m_vFlow = vFlow;
  cTestChara* p = stage_.AddChara(entry, 3, 3);
  // Set before SetFlows, because the preparation adds the clone parts multiplied by this number:
  // the time becomes 1 x 3 + 2 = 5 and the speed 2 x 3 + 10 = 16.
  p->m_sClone = 3;
  p->SetFlows(p->m_Entry.m_vFlow, 0, -1);
  const std::vector<cCmdRun>& v = p->m_vRun[0].m_vCmdRun;
  EXPECT_EQ(v[0].m_nDuration, 300);  // (1 x 3 + 2) x 60
  EXPECT_DOUBLE_EQ(v[1].m_dSpeed, 16 * 0.1 / 10);
  EXPECT_DOUBLE_EQ(v[1].m_dMaxSpeed, 50 * 0.1 / 10);
  EXPECT_EQ(v[1].m_byDirKind, 3);
  EXPECT_DOUBLE_EQ(v[2].m_dSpeed, 160.0 / 240);  // 10 half blocks in 240 ticks
  EXPECT_EQ(v[3].m_dSpeed, 0.0);                 // no time: no speed
  EXPECT_EQ(v[4].m_nDuration, 400);              // 80 dots at 0.2
  EXPECT_EQ(v[5].m_nDuration, 400);              // a negative speed takes as long
  EXPECT_EQ(v[6].m_nDuration, 0);                // no speed: done at once
  // The vector is contiguous, so the address difference is the command's index; each run must
  // point into the character's own entry, not into the local vFlow.
  for (const cCmdRun& e : v) EXPECT_EQ(e.m_pCmd, &p->m_Entry.m_vFlow[0].m_vCmd[&e - v.data()]);
}

TEST_F(FlowListTest, CalcTimeSpeedTable) {
  struct Case {
    uint8_t byMode;
    uint32_t bOld694;
    int16_t sDist;
    uint8_t byUnit;
    int32_t nDuration;
    double dSpeed;
    int32_t nDurationOut;
    double dSpeedOut;
  };
  // A distance of 10 is 160 dots in half blocks and 10 dots in unit 1. Over 40 ticks that gives
  // speeds of 4.0 and 0.25; at speed 3.0 it takes 160 / 3 = 53.3, cut to 53 ticks. With m_bOld694
  // set, a negative speed keeps its sign in the time. The last two rows overflow 32 bits and must
  // stop at the limits instead of wrapping.
  const Case cases[] = {
      {kSpeedGiven, 0, 10, 0, 40, 2.0, 40, 2.0},
      {kSpeedFromTime, 0, 10, 0, 40, 2.0, 40, 4.0},
      {kSpeedFromTime, 0, 10, 1, 40, 2.0, 40, 0.25},  // dots
      {kSpeedFromTime, 0, 10, 0, 0, 2.0, 0, 0.0},
      {kTimeFromSpeed, 0, 10, 0, 7, 3.0, 53, 3.0},  // toward zero
      {kTimeFromSpeed, 0, 10, 0, 7, -3.0, 53, -3.0},
      {kTimeFromSpeed, 1, 10, 0, 7, -3.0, -53, -3.0},
      {kTimeFromSpeed, 0, 10, 0, 7, 0.0, 0, 0.0},
      {kTimeFromSpeed, 0, 32767, 0, 7, 1e-9, INT32_MAX, 1e-9},
      {kTimeFromSpeed, 1, 32767, 0, 7, -1e-9, INT32_MIN, -1e-9},
  };
  for (const Case& c : cases) {
    g_SystemData.m_bOld694 = c.bOld694;
    cEdCmd cmd = Move(0, c.byMode, 0, c.sDist);
    cmd.GetMove()->m_byDistUnit = c.byUnit;
    cCmdRun run;
    // Time and speed are seeded in the run while the command carries 0 for both, so the results
    // can only come from the run's own values and the command's mode, distance and unit.
    run.m_nDuration = c.nDuration;
    run.m_dSpeed = c.dSpeed;
    run.CalcTimeSpeed(cmd, 0);
    EXPECT_EQ(run.m_nDuration, c.nDurationOut);
    EXPECT_DOUBLE_EQ(run.m_dSpeed, c.dSpeedOut);
  }
}

TEST_F(FlowListTest, ThePreparationsOfTheirKindsRun) {
  // Static, so that the lambdas below can reach it without a capture; it outlives the test body
  // and is therefore cleared first.
  static std::vector<int> s_vKind;
  s_vKind.clear();
  for (int k : {kCmdMoveCircle, kCmdMoveHoming, kCmdJump}) {
    CmdPrepTable[k] = [](cCharaBase&, cCmdRun& run, cEdCmd& cmd) {
      s_vKind.push_back(cmd.m_cKind);
      run.m_nDuration = 7;  // as a jump writes its air time
    };
  }
  cTestChara* p =
      Make({Flow(0, {Cmd(kCmdMoveCircle), Rec(1), Cmd(kCmdMoveHoming), Cmd(kCmdJump), Cmd(kCmdShot)})});
  EXPECT_EQ(s_vKind, (std::vector<int>{kCmdMoveCircle, kCmdMoveHoming, kCmdJump}));
  // The jump is command 3 of the flow. The 7 written by its preparation must survive as the final
  // duration, while the plain record command keeps 1 x 60 ticks.
  EXPECT_EQ(CmdRunOf(*p, 0, 3).m_nDuration, 7);
  EXPECT_EQ(CmdRunOf(*p, 0, 1).m_nDuration, 60);
}

TEST_F(FlowListTest, SerialsAndAddedFlows) {
  cEdFlow keyed = Flow(1, {Rec()}, 0, 2);
  keyed.m_vKeyCond.resize(2);
  cTestChara* p = Make({Flow(1, {Rec()}, 0, 1), keyed, Flow(1, {Rec()}, 0, 3)});
  EXPECT_EQ(p->m_vRun[2].m_nSerial, 2);
  ASSERT_EQ(p->m_vRun[1].m_vKeyCond.size(), 2u);
  EXPECT_EQ(p->m_vRun[1].m_vKeyCond[1], &p->m_Entry.m_vFlow[1].m_vKeyCond[1]);
  cEdFlow repeat = Flow(1, {Rec(), Rec()}, 0, 5);
  repeat.m_bKeyRepeat = 1;
  // Inserts two flows at position 1. The old ones keep serials 0, 1 and 2 and the new ones get 3
  // and 4, so list order and serial order differ from here on.
  p->SetFlows({Flow(1, {Rec()}, 0, 4), repeat}, 1, 1);
  std::string ids;
  for (const cFlowRun& run : p->m_vRun) ids += static_cast<char>('A' - 1 + run.m_pFlow->m_byId);
  EXPECT_EQ(ids, "ADEBC");
  // Inserting shifts the entry's flows in memory, so the index and the flow and command pointers
  // of every run, old or new, must be set again.
  for (size_t i = 0; i < p->m_vRun.size(); ++i) {
    const cFlowRun& run = p->m_vRun[i];
    EXPECT_EQ(run.m_nIndex, static_cast<int32_t>(i));
    EXPECT_EQ(run.m_pFlow, &p->m_Entry.m_vFlow[i]);
    EXPECT_EQ(run.m_vCmdRun.back().m_pCmd, &p->m_Entry.m_vFlow[i].m_vCmd.back());
  }
  // Flow B moved from index 1 to 3, and its key condition pointers have to follow it.
  EXPECT_EQ(p->m_vRun[3].m_vKeyCond[1], &p->m_Entry.m_vFlow[3].m_vKeyCond[1]);
  EXPECT_EQ(p->m_vRun[1].m_nSerial, 3);
  EXPECT_EQ(p->m_vRun[2].m_nSerial, 4);
  // Added flows wait for their keys to be released, unless they repeat.
  EXPECT_EQ(p->m_vRun[1].m_bKeyHeld, 1);
  EXPECT_EQ(p->m_vRun[2].m_bKeyHeld, 0);
  EXPECT_EQ(p->m_vRun[0].m_bKeyHeld, 0);
  // A position outside the list appends.
  p->SetFlows({Flow(1, {}, 0, 6)}, 1, 9);
  p->SetFlows({Flow(1, {}, 0, 7)}, 1, -1);
  EXPECT_EQ(p->m_vRun[5].m_pFlow->m_byId, 6);
  EXPECT_EQ(p->m_vRun[6].m_pFlow->m_byId, 7);
}

TEST_F(FlowListTest, RemovingByIdAndReplacing) {
  // Two of the flows with id 1 are neighbours, which catches a removal loop that steps over the
  // element following an erased one.
  cTestChara* p =
      Make({Flow(1, {}, 0, 1), Flow(1, {}, 0, 2), Flow(1, {}, 0, 1), Flow(1, {}, 0, 1), Flow(1, {}, 0, 3)});
  p->m_lAnime.resize(2);
  // An active animation is tied to its run by serial, not by index, so the link holds while the
  // list shifts.
  p->m_lAnime.front().nSerial = p->m_vRun[2].m_nSerial;
  p->m_lAnime.back().nSerial = -1;  // "アニメの実行" outside a flow
  p->FireTrigger(1);
  EXPECT_EQ(p->RemoveFlowsById(1), 0);
  ASSERT_EQ(p->m_vRun.size(), 2u);
  EXPECT_EQ(p->m_vRun[1].m_pFlow->m_byId, 3);
  EXPECT_EQ(p->m_vRun[1].m_nIndex, 1);
  EXPECT_EQ(p->m_lAnime.size(), 1u);  // the removed run's went
  EXPECT_EQ(p->RemoveFlowsById(26), -1);
  // The list is B, C here. C gives way to D and E in its place, then F goes to the end because no
  // flow has id 9, which leaves B, D, E, F.
  p->ReplaceFlowsById(3, {Flow(1, {}, 0, 4), Flow(1, {}, 0, 5)});
  p->ReplaceFlowsById(9, {Flow(1, {}, 0, 6)});  // none matched: appended
  std::string ids;
  for (const cEdFlow& f : p->m_Entry.m_vFlow) ids += static_cast<char>('A' - 1 + f.m_byId);
  EXPECT_EQ(ids, "BDEF");
  // Id 0 matches every flow, whatever its own id. This form also clears the animation with serial
  // -1, which the removal by id 1 left alone.
  EXPECT_EQ(p->RemoveFlowsById(0), 0);
  EXPECT_TRUE(p->m_vRun.empty());
  EXPECT_TRUE(p->m_Entry.m_vFlow.empty());
  EXPECT_TRUE(p->m_lAnime.empty());
}

TEST_F(FlowListTest, RemoveFlowOfABadIndexIsReportedAndChangesNothing) {
  cTestChara* p = Make({Flow(1, {})});
  // Discards the requests counted so far, so that the 1 expected below comes from RemoveFlow
  // alone.
  TakeCloseRequests();
  p->RemoveFlow(3);
  EXPECT_EQ(p->m_vRun.size(), 1u);
  EXPECT_EQ(TakeCloseRequests(), 1);
}

TEST_F(FlowListTest, LoopsPastTheCapAreReportedWithTheFlow) {
  TempDir dir;
  // The report must exist before Make, since the loop is reported while the runs are being
  // prepared.
  ASSERT_EQ(ReportCreate("report.txt"), 1);
  cTestChara* p = Make({Flow(1, {Rec()}), Flow(1, {Cmd(kCmdLoop, 0, false, {100000, 1}), Rec()})});
  // The loop past the cap is not unrolled: the run keeps just the loop command and the record
  // command. The report numbers flows from 1, so index 1 appears as 2.
  EXPECT_EQ(p->m_vRun[1].m_vCmdRun.size(), 2u);
  const std::string strText = ReadFileBytes("report.txt");
  EXPECT_NE(strText.find("フロー 2"), std::string::npos) << strText;
  EXPECT_EQ(std::count(strText.begin(), strText.end(), '\n'), 1);
}

TEST_F(FlowListTest, ACopysRunsPointIntoItsOwnFlows) {
  RecordKinds({kRecKind});
  cTestChara* src = Make({Flow(0, {Rec(1), Rec()}), Flow(0, {Rec()})});
  RunTicks({src}, 3);
  auto copy = std::make_unique<cTestChara>(*src, 1);
  // With the source gone before the checks, a run that still pointed into its flows would be left
  // dangling.
  stage_.Destroy(src);
  for (size_t i = 0; i < copy->m_vRun.size(); ++i) {
    const cFlowRun& run = copy->m_vRun[i];
    EXPECT_EQ(run.m_pFlow, &copy->m_Entry.m_vFlow[i]);
    for (size_t k = 0; k < run.m_vCmdRun.size(); ++k)
      EXPECT_EQ(run.m_vCmdRun[k].m_pCmd, &copy->m_Entry.m_vFlow[i].m_vCmd[k]);
  }
  // The copy carries on from the source's progress: 3 ticks are gone, and 60 - 3 = 57 remain of
  // the first command.
  EXPECT_EQ(copy->m_vRun[0].m_nFrame, 3);
  EXPECT_EQ(CmdRunOf(*copy, 0, 0).m_nRemain, 57);
  log_.clear();
  RunTicks({copy.get()}, 1);
  // Only the unfinished command of flow 0 logs. Flow 1 ended in its first tick and cannot start
  // again before the next drawn frame.
  EXPECT_EQ(log_.size(), 1u);
}

// Commands that change the flow lists of the character whose runs are being
// walked: the changes wait for the walk's end, in order, and the runs they
// remove do nothing more meanwhile.
class FlowWalkTest : public FlowListTest {
 protected:
  // Flows 0 [Rec, Rec], 1 [Rec], 2 [Rec], all "常時".
  cTestChara* Three() {
    RecordKinds({kRecKind, kCmdStatus, kCmdSound});
    return Make({Flow(0, {Rec(), Rec()}), Flow(0, {Rec()}), Flow(0, {Rec()})});
  }
  // The serials in list order, such as "3012" once a flow has been inserted in front of the first
  // three.
  static std::string Ids(const cCharaBase& c) {
    std::string s;
    for (const cFlowRun& run : c.m_vRun) s += std::to_string(run.m_nSerial);
    return s;
  }
};

TEST_F(FlowWalkTest, ChangesInTheFlowFrameOnItselfAndOnASelfTarget) {
  struct Case {
    const char* what;
    std::function<void(cCharaBase&)> change;
    std::vector<std::string> vLog;  // two ticks
    const char* pSerials;           // the runs after them
  };
  // Log entries read tick:flow.command, with the flow's index at that moment. In the last case the
  // new flow waits for tick 2 and takes index 0, so the old flow 0 goes on as "2:1.1". A removed
  // run logs nothing more even in tick 1, though it leaves the list only after the walk.
  const Case cases[] = {
      {"its own flow", [](cCharaBase& c) { c.RemoveFlow(0); }, {"1:0.0", "1:1.0", "1:2.0"}, "12"},
      {"a later flow", [](cCharaBase& c) { c.RemoveFlow(2); }, {"1:0.0", "1:1.0", "2:0.1"}, "01"},
      {"all flows", [](cCharaBase& c) { c.RemoveFlowsById(0); }, {"1:0.0"}, ""},
      {"added flows",
       [](cCharaBase& c) { c.SetFlows({Flow(0, {Rec()})}, 1, 0); },
       {"1:0.0", "1:1.0", "1:2.0", "2:0.0", "2:1.1"},
       "3012"},
  };
  for (const Case& c : cases) {
    for (int bSelfTarget = 0; bSelfTarget < 2; ++bSelfTarget) {
      SCOPED_TRACE(std::string(c.what) + (bSelfTarget ? " through a self-target" : ""));
      cTestChara* p = Three();
      // Target 1 is the character itself, so a change made through it must be recognised as
      // hitting the lists being walked and be put off just the same.
      SetTarget(*p, 1, p, 1);
      actions_.clear();
      On(*p, 0, 0, [&](cCharaBase& chara, cCmdRun&) {
        // Limited to the first tick, so the change is made once and cannot repeat for a flow that
        // later takes index 0.
        if (tick_ == 1) c.change(bSelfTarget ? *chara.m_vTarget[1] : chara);
      });
      log_.clear();
      tick_ = 0;
      RunTicks({p}, 2);
      EXPECT_EQ(log_, Lines(*p, c.vLog));
      EXPECT_EQ(Ids(*p), c.pSerials);
      EXPECT_EQ(p->m_vRun.size(), p->m_Entry.m_vFlow.size());
      stage_.Destroy(p);
    }
  }
}

TEST_F(FlowWalkTest, AnotherCharactersListsChangeAtOnce) {
  cTestChara* a = Three();
  cTestChara* b = Three();
  size_t nSeen = 0;
  On(*a, 0, 0, [&](cCharaBase&, cCmdRun&) {
    b->RemoveFlow(0);
    nSeen = b->m_vRun.size();
  });
  // Only a is ticked, so b's runs are not being walked and its list is already down to 2 inside
  // the command.
  RunTicks({a}, 1);
  EXPECT_EQ(nSeen, 2u);
}

TEST_F(FlowWalkTest, ChangesMadeBeforeTheStageWaitForTheTriggersWalk) {
  cTestChara* p = Three();
  p->SetFlows({Flow(21, {Cmd(kCmdStatus, 0, true), Cmd(kCmdSound, 0, true)})}, 1, 0);
  // Inside the trigger's walk: remove all, then add one.
  On(*p, 0, 0, [](cCharaBase& c, cCmdRun&) {
    c.RemoveFlowsById(0);
    c.SetFlows({Flow(21, {Cmd(kCmdSound, 0, true)})}, 1, -1);
    // Still the three flows and the inserted one: neither change has been applied. Applied in the
    // order asked, they leave one flow; the other way round, the removal would take the added flow
    // too.
    EXPECT_EQ(c.m_vRun.size(), 4u);
  });
  p->FireTrigger(21);
  EXPECT_EQ(log_, Lines(*p, {"0:0.0"}));
  ASSERT_EQ(p->m_vRun.size(), 1u);
  // The added flow has the same trigger, but it joined after the walk and so was not started by
  // this firing.
  EXPECT_EQ(p->m_vRun[0].m_bRunning, 0);
  // Started by a command outside any walk of the character (a flow
  // operation of another), the flow walks its own commands.
  log_.clear();
  actions_.clear();
  On(*p, 0, 0, [](cCharaBase& c, cCmdRun&) { c.RemoveFlow(0); });
  // The run lives in m_vRun, so erasing it at once would destroy the object whose Start is still
  // executing; the removal has to wait until its commands are done.
  p->m_vRun[0].Start(*p);
  EXPECT_EQ(log_, Lines(*p, {"0:0.0"}));
  EXPECT_TRUE(p->m_vRun.empty());
}

TEST_F(FlowWalkTest, ADeathInsideACommandKeepsTheCommandsContext) {
  RecordKinds({kRecKind});
  cTestChara* p = Make({Flow(0, {Rec(), Rec()}), Flow(kTrigDeath, {Rec()}), Flow(0, {Rec()})});
  // Marked but still in the list: this run must not log, and it must be gone once the frame is
  // over.
  p->m_vRun[2].m_bRemoveMark = 1;
  On(*p, 0, 0, [](cCharaBase& c, cCmdRun& run) {
    cFlowRun* pRun = World().m_pCurRun;
    c.m_bRunRemovePending = 1;
    c.m_nHP = 0;
    World().m_bStatusKill = 1;  // an earlier command killed someone
    c.FireTrigger(kTrigDeath);
    // This nested pass runs the death flow in the middle of the outer command, then has to put
    // back the current character, run and command that the outer walk still relies on.
    EXPECT_EQ(c.RunFlows(1), 1);
    // An outermost RunFlows clears this flag, as checked below, so the nested one must not lose
    // the value set by the earlier command.
    EXPECT_EQ(World().m_bStatusKill, 1);
    EXPECT_EQ(World().m_pCurChara, &c);
    EXPECT_EQ(World().m_pCurRun, pRun);
    EXPECT_EQ(World().m_pCurCmdRun, &run);
  });
  stage_.m_bStatusKill = 1;
  EXPECT_EQ(p->RunFlows(0), 0);  // no flow started yet
  EXPECT_EQ(stage_.m_bStatusKill, 0);
  p->FireTrigger(0);
  EXPECT_EQ(p->RunFlows(0), 1);
  // The second command of flow 0 is missing because the character died during the first.
  EXPECT_EQ(log_, Lines(*p, {"0:0.0", "0:1.0"}));
  // The frame ended early and still removed the marked run.
  EXPECT_EQ(p->m_vRun.size(), 2u);
  EXPECT_EQ(p->m_bRunRemovePending, 0);
  EXPECT_EQ(stage_.m_pCurChara, nullptr);
  EXPECT_EQ(stage_.m_pCurRun, nullptr);
  EXPECT_EQ(stage_.m_pCurCmdRun, nullptr);
}

}  // namespace
}  // namespace qvtest
