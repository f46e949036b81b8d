// The stage scene's drawing of shots and sword swings: each in the pass of
// its depth layer, only on the screen, its animation held in a frozen
// frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data_model/database.h"
#include "data_model/ed_shot.h"
#include "data_model/ed_stage.h"
#include "data_model/sword_type.h"
#include "game/graphics/draw_sink.h"
#include "game/objects/shot.h"
#include "game/shell/stage_load.h"
#include "tests/game/shell/block_stage_fixture.h"

namespace qvtest {
namespace {

using Log = std::vector<std::string>;

class StageShotDrawTest : public BlockStageTest {
 protected:
  void SetUp() override {
    BlockStageTest::SetUp();
    g_RunStage = cEdStage();
    g_Database.m_vSwordType.clear();
    draw_.SetSurface(OffScreenSurface(20), 128, 480);
    draw_.SetSurface(OffScreenSurface(21), 128, 480);
    user_ = &Enemy(480, 480);
    user_->m_nDir = 1;
    user_->m_nCellW = user_->m_nBaseCellW = 32;
    user_->m_nCellH = user_->m_nBaseCellH = 32;
    user_->UpdateScreenRect();
  }
  void TearDown() override {
    ShotListClear(scene_.m_Shots);
    g_Database.m_vSwordType.clear();
    BlockStageTest::TearDown();
  }

  // A shot of graphic 31 in a depth layer at a stage point, moving right.
  cShot* AddShot(int nZ, int x, int y) {
    cEdShot param;
    param.m_sGraphic = 31;
    param.m_byZ = static_cast<uint8_t>(nZ);
    ShotEmit emit;
    emit.nX = x;
    emit.nY = y;
    emit.dVX = 1.0;
    auto* p = new cShot;
    p->Setup(static_cast<int32_t>(scene_.m_Shots.size()) + 1, *user_, cShot::kKindShot, param, emit);
    ShotListAdd(scene_.m_Shots, p);
    return p;
  }
  // The draw log's lines that read the shot sheets or a sword picture.
  Log ShotLines() const {
    Log v;
    for (const std::string& s : draw_.m_vCall) {
      if (s.find(" off20 ") != std::string::npos || s.find(" off21 ") != std::string::npos ||
          s.find(" swd") != std::string::npos)
        v.push_back(s);
    }
    return v;
  }

  TriggerChara* user_ = nullptr;
};

TEST_F(StageShotDrawTest, EachShotInItsDepthLayerOnlyOnTheScreen) {
  // The screen shows stage dots 320..959 x 320..799.
  cShot* pFront = AddShot(5, 400, 380);
  AddShot(2, 500, 400);
  AddShot(2, 1000, 400);  // right of the screen
  AddShot(2, 500, 300);   // above it
  draw_.m_vCall.clear();
  for (int d = 0; d < 8; ++d) scene_.DrawShot(*pFront, d, 1);
  EXPECT_EQ(ShotLines(), Log{"blt back 80 60 16 16 off21 32 16 t1"});

  // One pass per depth layer, the shots inside its shot batch. Each layer
  // begins with its items' batch (on DirectDraw the characters have none).
  g_RunStage.m_bZ = 1;
  draw_.m_Mode.bDirect3D = 0;
  draw_.m_vCall.clear();
  scene_.Draw(0, 1, 0, 0);
  Log vPass;
  int nLayer = -2;  // the block layer's batch bands the mark sheet first
  for (const std::string& s : draw_.m_vCall) {
    if (s == "band off43") ++nLayer;
    if (s.find(" off21 ") != std::string::npos) vPass.push_back(std::to_string(nLayer) + " " + s);
  }
  EXPECT_EQ(vPass, (Log{"2 blt back 180 80 16 16 off21 32 16 t1", "5 blt back 80 60 16 16 off21 32 16 t1"}));

  // One layer draws every shot that is on the screen.
  g_RunStage.m_bZ = 0;
  draw_.m_vCall.clear();
  scene_.Draw(0, 1, 0, 0);
  EXPECT_EQ(ShotLines(),
            (Log{"blt back 80 60 16 16 off21 32 16 t1", "blt back 180 80 16 16 off21 32 16 t1"}));
}

TEST_F(StageShotDrawTest, AFrozenFrameHoldsTheAnimation) {
  cShot* pShot = AddShot(0, 400, 380);
  draw_.m_vCall.clear();
  for (int i = 0; i < 20; ++i) scene_.DrawShot(*pShot, -1, 1);
  Log v = ShotLines();
  ASSERT_EQ(v.size(), 20u);
  EXPECT_TRUE(std::all_of(v.begin(), v.end(),
                          [](const std::string& s) { return s == "blt back 80 60 16 16 off21 32 16 t1"; }));
  // Unfrozen, the cell turns after 8 frames and back after 8 more.
  draw_.m_vCall.clear();
  for (int i = 0; i < 17; ++i) scene_.DrawShot(*pShot, -1, 0);
  v = ShotLines();
  ASSERT_EQ(v.size(), 17u);
  EXPECT_EQ(v[0], "blt back 80 60 16 16 off21 32 16 t1");
  EXPECT_EQ(v[8], "blt back 80 60 16 16 off21 48 16 t1");
  EXPECT_EQ(v[16], "blt back 80 60 16 16 off21 32 16 t1");
}

TEST_F(StageShotDrawTest, ASwingIsDrawnFromItsTypesSwordPicture) {
  cSwordPos pos;
  pos.m_nWidth = 32;
  pos.m_nHeight = 32;
  pos.m_nTime = 1;
  pos.m_nSrcX = 64;
  g_Database.m_vSwordType.assign(1, cSwordType());
  g_Database.m_vSwordType[0].m_vPos = {pos};
  scene_.m_vSwordSurface = {SwordSurface(0), SwordSurface(1), SwordSurface(2), SwordSurface(3)};
  for (int i = 0; i < 4; ++i) draw_.SetSurface(SwordSurface(i), 128, 32);
  auto* pSwing = new cShot;
  pSwing->Setup(1, *user_, cShot::kKindSword, cEdShot(), ShotEmit());
  pSwing->m_Link.SetOwner(user_);
  ShotListAdd(scene_.m_Shots, pSwing);
  ASSERT_EQ(pSwing->Update(), 0);
  draw_.m_vCall.clear();
  scene_.Draw(0, 1, 0, 0);
  // In front of the user facing right: its right edge + 1.
  EXPECT_EQ(ShotLines(), Log{"blt back 192 160 32 32 swd1 64 0 t1"});
}

}  // namespace
}  // namespace qvtest
