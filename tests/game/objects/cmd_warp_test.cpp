// "ワープ": by direction and distance, from a target, to relative, stage and
// screen coordinates with their anchors and compatibility switches; walls,
// refused places and the stage's edge leave the character where it was.
#include <gtest/gtest.h>

#include <cmath>

#include "data_model/ed_move.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/move_step.h"
#include "tests/game/objects/flow_fixture.h"

namespace qvtest {
namespace {

class CmdWarpTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    chara_ = stage_.AddChara(FakeEntry(1, 1), 5, 5);
    chara_->UpdateScreenRect();
    cmd_ = Cmd(kCmdWarp);
    cmd_.NewEdMove();
  }
  cEdMove& Move() { return *cmd_.GetMove(); }
  // The warp by direction code and distance in half blocks.
  void ByDirection(int nDir, int nDist) {
    Move().m_bySetType = 0;
    Move().m_byDir = static_cast<uint8_t>(nDir);
    Move().m_sDist = static_cast<int16_t>(nDist);
  }
  // The warp to a point: coordinate kind, unit, x and y.
  void ToPoint(int nKind, int nUnit, int x, int y) {
    Move().m_bySetType = 5;
    Move().m_byTargetType = static_cast<uint8_t>(nKind);
    Move().m_byTargetUnit = static_cast<uint8_t>(nUnit);
    Move().m_sTargetX = static_cast<int16_t>(x);
    Move().m_sTargetY = static_cast<int16_t>(y);
  }
  int Warp(int bStatus = 0) { return CmdWarp(*chara_, cmd_, bStatus); }
  // The character 64 dots tall (cell and body), as a giant one.
  void MakeTall() {
    chara_->m_nCellH = chara_->m_nHeight = 64;
    chara_->OnMoveY();
    chara_->UpdateScreenRect();
  }

  cTestChara* chara_ = nullptr;
  cEdCmd cmd_;
};

TEST_F(CmdWarpTest, ByDirectionAndDistance) {
  const double d = 64.0 / std::sqrt(2.0);
  struct Case {
    int nDir;
    int nFacing;
    double dx;
    double dy;
  };
  const Case cases[] = {
      {kDirRight, 0, 64, 0},   {kDirFront, 1, 64, 0},    {kDirFront, 0, -64, 0},
      {kDirBack, 1, -64, 0},   {kDirDown, 0, 0, 64},     {kDirFrontY, 1, 0, 64},
      {kDirUpRight, 0, d, -d}, {kDirDownLeft, 0, -d, d}, {kDirUp, 0, 0, -64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nDir * 10 + c.nFacing);
    chara_->SetCellPos(5, 5, 0);
    chara_->UpdateScreenRect();
    chara_->m_nDir = c.nFacing;
    const double x = chara_->m_dX;
    const double y = chara_->m_dY;
    ByDirection(c.nDir, 4);
    EXPECT_EQ(Warp(), 0);
    EXPECT_NEAR(chara_->m_dX - x, c.dx, 1e-9);
    EXPECT_NEAR(chara_->m_dY - y, c.dy, 1e-9);
    EXPECT_EQ(chara_->m_dRight, chara_->m_dX + 31);
  }
  // Clone values add their share; dots as the unit.
  chara_->m_sClone = 2;
  Move().m_sDistClone = 3;
  Move().m_byDistUnit = 1;
  Move().m_byDir = kDirRight;
  const double x = chara_->m_dX;
  Warp();
  EXPECT_EQ(chara_->m_dX - x, 10);
}

TEST_F(CmdWarpTest, TheInputDirectionOfAWalkerUnderThe720Switch) {
  cFlowRun run;
  run.m_nInput = 7;  // up and right
  stage_.m_pCurRun = &run;
  for (int bOld : {0, 1}) {
    SCOPED_TRACE(bOld);
    g_SystemData.m_bOld720 = static_cast<uint32_t>(bOld);
    chara_->SetCellPos(5, 5, 0);
    chara_->UpdateScreenRect();
    const double y = chara_->m_dY;
    ByDirection(kDirInput, 4);
    Warp();
    EXPECT_EQ(chara_->m_dY < y, bOld == 0);
  }
  stage_.m_pCurRun = nullptr;
}

TEST_F(CmdWarpTest, FromATargetAlongItsFacing) {
  ByDirection(kDirFront, 4);
  Move().m_bySetType = 2;
  const double x = chara_->m_dX;
  EXPECT_EQ(Warp(), 0);
  EXPECT_EQ(chara_->m_dX, x);
  cTestChara* target = stage_.AddChara(FakeEntry(1, 1), 10, 3);
  target->UpdateScreenRect();
  target->m_nDir = 0;
  SetTarget(*chara_, 1, target, 1);
  Warp();
  EXPECT_EQ(CellCentreX(*chara_), CellCentreX(*target) - 64);
  EXPECT_EQ(CellCentreY(*chara_), CellCentreY(*target));
}

TEST_F(CmdWarpTest, RelativeCoordinatesWithTheirMirrors) {
  ToPoint(0, 0, 2, 1);
  Move().m_sTargetDotX = 3;
  Move().m_bTargetY = 0;
  for (int nFacing : {0, 1}) {
    chara_->m_nDir = nFacing;
    const double x = chara_->m_dX;
    const double y = chara_->m_dY;
    Warp();
    EXPECT_EQ(chara_->m_dX - x, nFacing ? -67 : 67);
    EXPECT_EQ(chara_->m_dY, y);
  }
  Move().m_bMirrorX = 0;
  Move().m_bTargetY = 1;
  Move().m_bMirrorY = 1;
  const double x = chara_->m_dX;
  const double y = chara_->m_dY;
  Warp();
  EXPECT_EQ(chara_->m_dX - x, 67);
  EXPECT_EQ(chara_->m_dY - y, -32);
}

TEST_F(CmdWarpTest, StageCoordinatesByAnchorAndSwitch) {
  stage_.m_ScrollX.m_dPos = 330.5;
  stage_.m_ScrollY.m_dPos = 300;
  MakeTall();
  struct Case {
    const char* what;
    int nAnchor;
    int bFly;
    int bOld821;
    int32_t nTop;  // the cell's top on the screen
  };
  // The point (5, 4) in blocks is the middle of that block: (166, 164) on
  // the screen.
  const Case cases[] = {
      {"centre", 0, 0, 0, 164 - 32},
      {"bottom", 1, 0, 0, 164 + 16 - 64},
      {"by movement, walking", 2, 0, 0, 164 + 16 - 64},
      {"by movement, flying", 2, 1, 0, 164 - 32},
      {"8.21: the cell on the block", 0, 0, 1, 164 - 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_SystemData.m_bOld821 = static_cast<uint32_t>(c.bOld821);
    chara_->m_bFly = c.bFly;
    chara_->SetCellPos(1, 1, 0);
    chara_->UpdateScreenRect();
    ToPoint(1, 0, 5, 4);
    Move().m_byGiantAnchor = static_cast<uint8_t>(c.nAnchor);
    EXPECT_EQ(Warp(), 0);
    EXPECT_EQ(chara_->m_rcScreen.nLeft, 166 - 16);
    EXPECT_EQ(chara_->m_rcScreen.nTop, c.nTop);
  }
  // The status commands take the older placement from the 8.90 switch.
  g_SystemData.m_bOld821 = 0;
  g_SystemData.m_bOld890Pos = 1;
  chara_->m_bFly = 0;
  ToPoint(1, 0, 5, 4);
  Move().m_byGiantAnchor = 0;
  Warp(1);
  EXPECT_EQ(chara_->m_rcScreen.nTop, 164 - 16);
  Warp(0);
  EXPECT_EQ(chara_->m_rcScreen.nTop, 164 - 32);
}

TEST_F(CmdWarpTest, ScreenCoordinatesPinTheCell) {
  stage_.m_ScrollX.m_dPos = 400;
  stage_.m_ScrollY.m_dPos = 350;
  MakeTall();
  ToPoint(2, 1, 100, 200);
  EXPECT_EQ(Warp(), 1);
  EXPECT_EQ(chara_->m_bScreenPin, 1);
  EXPECT_EQ(chara_->m_rcScreen.nLeft + chara_->m_nCellW / 2, 100);
  EXPECT_EQ(chara_->m_rcScreen.nTop + chara_->m_nCellH / 2, 200);
  // Bottom anchoring: 16 (8.22 to 8.90: 32) dots of the cell below the
  // point count.
  Move().m_byGiantAnchor = 1;
  Warp();
  EXPECT_EQ(chara_->m_rcScreen.nTop, 200 - 48);
  g_SystemData.m_bOld822to890 = 1;
  Warp();
  EXPECT_EQ(chara_->m_rcScreen.nTop, 200 - 32);
  // A point beyond the stage area changes nothing.
  chara_->m_bScreenPin = 0;
  ToPoint(2, 1, 100, -1000);
  const double y = chara_->m_dY;
  EXPECT_EQ(Warp(), 0);
  EXPECT_EQ(chara_->m_dY, y);
  EXPECT_EQ(chara_->m_bScreenPin, 0);
}

TEST_F(CmdWarpTest, WallsAndRefusedPlacesKeepTheCharacterWhereItWas) {
  stage_.SetCell(7, 5, '#');
  chara_->m_dVY = 2.0;
  const cTestChara before(*chara_, 1);
  ByDirection(kDirRight, 4);
  EXPECT_EQ(Warp(), 0);
  auto same = [&] {
    EXPECT_EQ(chara_->m_dX, before.m_dX);
    EXPECT_EQ(chara_->m_dRight, before.m_dRight);
    EXPECT_EQ(chara_->m_nCellRight, before.m_nCellRight);
    EXPECT_EQ(chara_->m_rcScreen.nLeft, before.m_rcScreen.nLeft);
    EXPECT_EQ(chara_->m_HitChara.dLeft, before.m_HitChara.dLeft);
    EXPECT_EQ(chara_->m_dVY, 2.0);
  };
  same();
  // A flyer through blocks goes there.
  chara_->m_byBlockMode = cObj::kBlockPass;
  Warp();
  EXPECT_EQ(chara_->m_dX, before.m_dX + 64);
  chara_->m_byBlockMode = cObj::kBlockStop;
  chara_->SetCellPos(5, 5, 0);
  chara_->UpdateScreenRect();
  chara_->m_dVY = 2.0;
  // The scene refuses the place.
  stage_.m_nBlockedResult = 1;
  ByDirection(kDirLeft, 4);
  Warp();
  same();
  // Accepted: a walker's vertical speed stops.
  stage_.m_nBlockedResult = 0;
  Warp();
  EXPECT_EQ(chara_->m_dX, before.m_dX - 64);
  EXPECT_EQ(chara_->m_dVY, 0.0);
}

}  // namespace
}  // namespace qvtest
