// The stage drawing around the characters over the recording sink: the
// screen-wide marks of the characters' distance conditions, and the bands
// of the character-specific pictures in the character pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_model/cond.h"
#include "game/objects/distance_cond.h"
#include "game/shell/stage_pictures.h"
#include "tests/game/shell/block_stage_fixture.h"

namespace qvtest {
namespace {

using Log = std::vector<std::string>;

class CharaMarksTest : public BlockStageTest {
 protected:
  void TearDown() override {
    g_CharaExcPictures = cStagePictureList();
    BlockStageTest::TearDown();
  }
  Log Calls() {
    Log v = draw_.m_vCall;
    draw_.m_vCall.clear();
    return v;
  }
};

TEST_F(CharaMarksTest, TheMarksOfTheCharactersOnScreen) {
  // An enemy on screen with a shown "横" range of 0 half blocks: the lines
  // at both edges of its cell, drawn in the pass of the appearance
  // conditions.
  TriggerChara& enemy = Enemy(480, 480);
  enemy.m_bActive = 1;
  enemy.m_nCellW = enemy.m_nCellH = 32;
  cCond range;
  range.m_byKind = kCondDistance;
  range.m_byAxis = kDistSide;
  range.m_byLeftType = 1;
  range.m_byStatus = 2;
  enemy.m_Entry.m_vCond = {range};
  scene_.m_FactionCharas[1].push_back(&enemy);
  g_nDistRangeFrame = 0;
  enemy.UpdateScreenRect();
  const int x = enemy.m_rcScreen.nLeft;
  const std::string colour = std::to_string(208 + 4 * 2);

  scene_.DrawCharaMarks();
  EXPECT_EQ(Calls(), (Log{"batch release", "fill back " + std::to_string(x) + " 0 1 480 " + colour,
                          "fill back " + std::to_string(x + enemy.m_nCellW) + " 0 1 480 " + colour,
                          "batch create", "batch release", "batch create"}));
  EXPECT_EQ(g_nDistRangeFrame, 1);

  // Another scene walks its own characters, whatever stage is running.
  {
    cSceneStage other;
    other.DrawCharaMarks();
    EXPECT_EQ(Calls(), (Log{"batch release", "batch create", "batch release", "batch create"}));
  }

  // A dead character has no marks.
  enemy.m_bDead = 1;
  scene_.DrawCharaMarks();
  EXPECT_EQ(Calls(), (Log{"batch release", "batch create", "batch release", "batch create"}));
  scene_.m_FactionCharas[1].clear();
}

TEST_F(CharaMarksTest, BandsOfThePicturesWithATexture) {
  // Four groups: a picture with its texture, one that did not load, one
  // without a texture of its own, and another with its texture.
  g_CharaExcPictures.vSurface.resize(4 * kCharaExcSurfaces);
  g_CharaExcPictures.vInfo.resize(4 * kCharaExcSurfaces);
  for (int n : {0, 1, 8, 9, 12, 13}) draw_.SetSurface(CharaExcSurface(n), 64, 32);
  draw_.SetNoTexture(CharaExcSurface(8));
  scene_.BandCharaPictures();
  EXPECT_EQ(Calls(), (Log{"band exc0", "band exc1", "band exc12", "band exc13"}));

  // No pictures: no band.
  g_CharaExcPictures = cStagePictureList();
  scene_.BandCharaPictures();
  EXPECT_TRUE(Calls().empty());
}

}  // namespace
}  // namespace qvtest
