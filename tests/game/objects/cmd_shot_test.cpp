// The shot, sword and summon commands run by a character's flow.
#include <gtest/gtest.h>

#include <algorithm>

#include "data_model/cmd_kind.h"
#include "data_model/database.h"
#include "data_model/ed_palette.h"
#include "game/objects/shot.h"
#include "tests/game/objects/flow_fixture.h"
#include "tests/game/objects/shot_fixture.h"

namespace qvtest {
namespace {

// A command of kind 11 to 15 with its shot part: one object, straight
// ahead, sound entry 3.
cEdCmd ShotCmd(int nKind, int nTime = 0, bool bParallel = false) {
  cEdCmd cmd = Cmd(nKind, nTime, bParallel);
  cmd.m_spShot = std::make_shared<cEdShot>(ShotParam(100));
  cmd.m_wSound = 3;
  return cmd;
}

class CmdShotTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    // The stage proper on the screen.
    stage_.m_ScrollX.m_dPos = 320.0;
    stage_.m_ScrollY.m_dPos = 320.0;
    RecordKinds({kRecKind});
  }
  void TearDown() override {
    // Only the sword test fills this global table, so it is emptied here to keep the swing type
    // out of later tests.
    g_Database.m_vSwordType.clear();
    FlowTest::TearDown();
  }
  // Matches whole entries, arguments included, so "PlayDbSE 3" does not count a call for sound 30.
  int Count(const char* pCall) const {
    return static_cast<int>(std::count(stage_.m_vCall.begin(), stage_.m_vCall.end(), pCall));
  }
};

TEST_F(CmdShotTest, AShotOfTime30FiresOnceAndTheFlowWaitsThreeSeconds) {
  cTestChara* p = Make({Flow(0, {ShotCmd(kCmdShot, 30), Rec()})});
  // A command time unit is six frames and RunTicks counts sub-steps, so a time of 30 lasts 180
  // frames of m ticks each.
  const int m = stage_.m_nSubSteps;
  RunTicks({p}, 180 * m);
  EXPECT_EQ(stage_.m_Shots.size(), 1u);
  EXPECT_EQ(Count("PlayDbSE 3"), 1);
  // The log is still empty after the last waiting tick; the single tick that follows must bring
  // the record, which pins the wait to the exact tick.
  EXPECT_TRUE(log_.empty());
  RunTicks({p}, 1);
  EXPECT_EQ(log_, Lines(*p, {std::to_string(180 * m + 1) + ":0.1"}));
  EXPECT_EQ(stage_.m_Shots.size(), 1u);
  EXPECT_EQ(stage_.m_Shots.front()->User(), p);
}

TEST_F(CmdShotTest, AParallelShotInALoopFiresOncePerExpandedCopy) {
  cEdCmd loop = Cmd(kCmdLoop, 0, false, {3, 1});
  cTestChara* p = Make({Flow(0, {loop, ShotCmd(kCmdShot, 5, true), Rec(10)})});
  int nCopies = 0;
  // Counted in the character's own entry after Make, so the expected number comes from the
  // expanded flow and not from the loop's parameters.
  for (const cEdCmd& c : p->m_Entry.m_vFlow[0].m_vCmd) nCopies += c.m_cKind == kCmdShot;
  ASSERT_GT(nCopies, 1);
  // A time of 5 is 30 frames. Within 20 frames a flow that waited for each shot would have fired
  // only the first copy.
  RunTicks({p}, 20 * stage_.m_nSubSteps);
  EXPECT_EQ(static_cast<int>(stage_.m_Shots.size()), nCopies);
  EXPECT_EQ(Count("PlayDbSE 3"), nCopies);
}

TEST_F(CmdShotTest, TheSoundObeysTheOffScreenFlag) {
  struct Case {
    const char* pWhat;
    uint8_t bInScreen;
    double dScroll;
    int nSounds;
  } cases[] = {
      {"on screen", 1, 320.0, 1},
      {"off screen, only on screen", 1, 2000.0, 0},
      {"off screen, always", 0, 2000.0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pWhat);
    // All cases share one stage, so calls left from the case before would be counted again.
    stage_.m_vCall.clear();
    stage_.m_ScrollX.m_dPos = c.dScroll;
    cEdCmd cmd = ShotCmd(kCmdShot);
    cmd.m_bSoundInScreen = c.bInScreen;
    cTestChara* p = Make({Flow(0, {cmd})});
    RunTicks({p}, 1);
    EXPECT_EQ(Count("PlayDbSE 3"), c.nSounds);
  }
}

TEST_F(CmdShotTest, TheSwordMakesOneSwingLinkedToItsUser) {
  g_Database.m_vSwordType.assign(1, cSwordType());
  g_Database.m_vSwordType[0].m_vPos = {SwordPos(0, 0, 0, 40, 16, 1)};
  cTestChara* p = Make({Flow(0, {ShotCmd(kCmdSword, 2)})});
  const int32_t nSerial = stage_.m_nNextShotNo;
  // Three frames lie well inside the command's 12, so a swing made anew on each tick would show up
  // as extra shots.
  RunTicks({p}, 3 * stage_.m_nSubSteps);
  ASSERT_EQ(stage_.m_Shots.size(), 1u);
  const cShot& swing = *stage_.m_Shots.front();
  EXPECT_EQ(swing.m_bShot, 0);
  EXPECT_EQ(swing.m_nSerial, nSerial);
  EXPECT_EQ(stage_.m_nNextShotNo, nSerial + 1);
  EXPECT_EQ(swing.m_nWidth, 40);
  EXPECT_EQ(swing.User(), p);
  // The link has two ends: the swing names its user, and the user lists the swing as a referrer.
  ASSERT_EQ(p->m_vShotReferrer.size(), 1u);
  EXPECT_EQ(p->m_vShotReferrer[0].nKind, kShotOwner);
  EXPECT_EQ(Count("PlayDbSE 3"), 1);
  EXPECT_TRUE(stage_.LinkFaults({&swing.m_Link}).empty());
}

TEST_F(CmdShotTest, SummonCommandsActOnTheirFirstCallOnly) {
  const cEdPalette saved = g_CommonPlt;
  g_CommonPlt.m_vChara.assign(1, FakeEntry(1, 2));
  g_CommonPlt.m_vItem.assign(1, cEdItem());
  g_CommonPlt.m_vBlock.assign(1, cEdBlock());
  cTestChara* p =
      Make({Flow(0, {ShotCmd(kCmdSummonChara, 3), ShotCmd(kCmdSummonItem, 3), ShotCmd(kCmdSummonBlock, 3)})});
  // Each time of 3 is 18 frames, so the third command starts after 36 frames and frame 50 still
  // falls inside it.
  RunTicks({p}, 50 * stage_.m_nSubSteps);  // the flow restarts after 54 frames
  int nChara = 0, nItem = 0, nBlock = 0;
  for (const std::string& s : stage_.m_vCall) {
    // The recorded calls carry arguments after the name, so only the start of the string is
    // compared.
    nChara += s.rfind("SummonChara", 0) == 0;
    nItem += s.rfind("SummonItem", 0) == 0;
    nBlock += s.rfind("SummonBlock", 0) == 0;
  }
  EXPECT_EQ(nChara, 1);
  EXPECT_EQ(nItem, 1);
  EXPECT_EQ(nBlock, 1);
  EXPECT_EQ(Count("PlayDbSE 3"), 3);
  EXPECT_TRUE(stage_.m_Shots.empty());
  // The checks above are all EXPECT: a failing ASSERT would return early and leave the test
  // palette in place for later tests.
  g_CommonPlt = saved;
}

}  // namespace
}  // namespace qvtest
