// The fake stage that the object tests build on: its map, its axes and its
// recorded services.
#include <gtest/gtest.h>

#include "game/objects/chara_base.h"
#include "tests/game/objects/objects_fixture.h"

namespace qvtest {
namespace {

class FakeStageTest : public ObjectsTest {};

TEST_F(FakeStageTest, MapGivesTheAreaBlocksAndCharacters) {
  // The map's first letter lands on cell (10, 10), since ten cells of margin surround the area.
  cFakeStage stage(
      {
          "#..^",
          ".P3E",
      },
      15, 0.5);
  EXPECT_EQ(g_pSceneStage, &stage);
  // 4 map cells plus 10 on either side; the extent is 24 * 32 = 768 dots.
  EXPECT_EQ(stage.m_ScrollX.m_nCells, 24);
  EXPECT_EQ(stage.m_ScrollX.m_nPitch, 32);  // the power of two above 4 + 19
  EXPECT_EQ(stage.m_ScrollX.m_nExtent, 768);
  // The area starts at 10 * 32 = 320 and ends at 320 + 4 * 32 = 448.
  EXPECT_EQ(stage.m_ScrollX.m_nBaseMax, 448);
  EXPECT_EQ(stage.m_ScrollY.m_nBaseMin, 320);
  EXPECT_EQ(stage.m_ScrollY.m_nBaseMax, 384);
  EXPECT_EQ(stage.m_ScrollY.m_nExtent, 704);
  EXPECT_EQ(stage.m_nSubSteps, 5);
  EXPECT_DOUBLE_EQ(stage.m_dSpeedLimitStep, 12.0);
  // 0.5 divided by the 5 sub-steps twice.
  EXPECT_DOUBLE_EQ(stage.m_dGravityStep, 0.02);
  EXPECT_EQ(stage.m_nGuardTime[cStageWorld::kGuardSide0Same], 30);
  EXPECT_EQ(stage.HitKindAt(10, 10, 0), 1);
  EXPECT_EQ(stage.HitKindAt(13, 10, 0), 2);
  // The '3' cell blocks for a third argument of 0 but not of 3.
  EXPECT_EQ(stage.HitKindAt(12, 11, 0), 1);
  EXPECT_EQ(stage.HitKindAt(12, 11, 3), 0);
  EXPECT_EQ(stage.HitKindAt(11, 10, 0), 0);
  ASSERT_NE(stage.Hero(), nullptr);
  EXPECT_EQ(stage.Hero()->m_nSide, 0);
  // 'P' is in column 1: 320 + 32 = 352, plus half a dot.
  EXPECT_DOUBLE_EQ(stage.Hero()->m_dX, 352.5);
  ASSERT_EQ(stage.m_FactionCharas[1].size(), 1u);
  EXPECT_EQ(stage.m_FactionCharas[1].front()->m_nSide, 1);

  // 13 + 19 is exactly 32, and the pitch must be greater, hence 64. The newest stage also becomes
  // the scene's, though the first still exists.
  cFakeStage wider(EmptyMap(13, 1));
  EXPECT_EQ(wider.m_ScrollX.m_nPitch, 64);
  EXPECT_EQ(g_pSceneStage, &wider);
}

TEST_F(FakeStageTest, ServicesAreRecordedAndAnswered) {
  cFakeStage stage({"P"});
  IStageServices& s = stage.Services();
  s.PlaySE(11);
  s.PlayDbSE(3);
  s.BgmCommand(2, 1);
  s.SetScreenColor({1, 2, 3, 50, 0, 10, 0, 1});
  s.StartScrEffect(4, 1, 0);
  s.SetBackShown(1, 2);
  stage.m_WaitReq.Set(cWaitReq::kMessage, 1, 30, 0);
  EXPECT_EQ(s.PauseFrameLoop(), 1);
  // Only the last argument changes, which turns the second number of the logged pause from 10 to
  // 0.
  stage.m_WaitReq.Set(cWaitReq::kMessage, 1, 30, 1);
  s.PauseFrameLoop();
  EXPECT_EQ(stage.m_vCall, (std::vector<std::string>{"PlaySE 11", "PlayDbSE 3", "BgmCommand 2 1",
                                                     "SetScreenColor 1 2 3 50 0 10 0 1",
                                                     "StartScrEffect 4 1 0", "SetBackShown 1 2",
                                                     "PauseFrameLoop 1 10 1 30", "PauseFrameLoop 1 0 1 30"}));
  // Conditions are the game's, over the world's stage variables.
  std::vector<cCond> vNone, vOne(1);
  vOne[0].m_byKind = kCondStageVar;
  vOne[0].m_sVar = 5;
  vOne[0].m_nValue = 1;
  uint8_t byFired = 0;
  EXPECT_EQ(s.CheckCondOnce(vNone, 0, 1, byFired), 1);
  // The empty list above held without setting byFired; otherwise this unmet condition would pass
  // too.
  EXPECT_EQ(s.CheckCondOnce(vOne, 0, 1, byFired), 0);
  stage.m_StageVars[5] = 1;
  EXPECT_EQ(s.CheckCondOnce(vOne, 0, 1, byFired), 1);
  EXPECT_EQ(byFired, 1);
  // The condition no longer holds, so the next result can come only from byFired.
  stage.m_StageVars[5] = 0;
  EXPECT_EQ(s.CheckCondOnce(vOne, 0, 1, byFired), 1);  // once fired, always
  EXPECT_EQ(s.EvalCondList(vNone, 0, nullptr), 1);
  EXPECT_EQ(s.EvalCondList(vNone, 1, nullptr), 0);  // mode 1: one must hold
}

}  // namespace
}  // namespace qvtest
