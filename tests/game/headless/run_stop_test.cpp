// The stop conditions of a run, tested after each frame.
#include "game/headless/run_stop.h"

#include <gtest/gtest.h>

#include "game/headless/run_script.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/scene_stage.h"
#include "tests/game/objects/objects_fixture.h"

namespace qvtest {
namespace {

cRunScript Script(const char* pText) {
  cRunScript s;
  std::string strError;
  EXPECT_TRUE(ParseRunScript(pText, s, strError)) << strError;
  return s;
}

class RunStopTest : public ObjectsTest {
 protected:
  void TearDown() override {
    mgr_.Release();
    SetSceneFactory(kSceneMenu, nullptr);
    SetSceneFactory(kSceneStage, nullptr);
    ObjectsTest::TearDown();
  }
  static cScene* NewScene() { return new cScene; }
  cSceneMgr mgr_;
};

TEST_F(RunStopTest, AtTheFrame) {
  const cRunScript s = Script("stop frame 3");
  EXPECT_EQ(RunStopReason(s, 2, mgr_, nullptr), "");
  EXPECT_EQ(RunStopReason(s, 3, mgr_, nullptr), "frame 3");
}

// A scene counts once its object is alive, which a type without a scene
// of its own never is.
TEST_F(RunStopTest, TitleAndScene) {
  const cRunScript title = Script("stop title; stop frame 100");
  const cRunScript scene = Script("stop scene 0");
  mgr_.m_nCurrent = kSceneMenu;
  EXPECT_EQ(RunStopReason(title, 0, mgr_, nullptr), "");
  EXPECT_EQ(RunStopReason(scene, 0, mgr_, nullptr), "");
  SetSceneFactory(kSceneMenu, NewScene);
  mgr_.Switch(kSceneMenu);
  EXPECT_EQ(RunStopReason(title, 0, mgr_, nullptr), "title");
  EXPECT_EQ(RunStopReason(scene, 0, mgr_, nullptr), "scene 0");
  // An event before the frame limit.
  EXPECT_EQ(RunStopReason(title, 100, mgr_, nullptr), "title");
  mgr_.m_nCurrent = kSceneWorldMap;
  EXPECT_EQ(RunStopReason(title, 99, mgr_, nullptr), "");
  EXPECT_EQ(RunStopReason(title, 100, mgr_, nullptr), "frame 100");
}

TEST_F(RunStopTest, StageEndAndGameOver) {
  const cRunScript s = Script("stop stage-end\nstop game-over");
  cFakeStage stage(EmptyMap(4, 4));
  EXPECT_EQ(RunStopReason(s, 0, mgr_, nullptr), "");
  EXPECT_EQ(RunStopReason(s, 0, mgr_, &stage), "");
  stage.m_nStageResult = 1;
  EXPECT_EQ(RunStopReason(s, 0, mgr_, &stage), "stage-end");
  stage.m_nStageResult = 2;
  EXPECT_EQ(RunStopReason(s, 0, mgr_, &stage), "game-over");
  EXPECT_EQ(RunStopReason(Script("stop stage-end"), 0, mgr_, &stage), "");
}

// A goal item or a defeat clears the stage without a stage result: the
// scene's result phase ends it; its game over phase fails it.
TEST_F(RunStopTest, StagePhasesEndAndFail) {
  const cRunScript s = Script("stop stage-end\nstop game-over");
  cFakeStage stage(EmptyMap(4, 4));
  EXPECT_EQ(RunStopReason(s, 0, mgr_, &stage, cSceneStage::kPhasePlay), "");
  EXPECT_EQ(RunStopReason(s, 0, mgr_, &stage, cSceneStage::kPhaseMiss), "");
  EXPECT_EQ(RunStopReason(s, 0, mgr_, &stage, cSceneStage::kPhaseResult), "stage-end");
  EXPECT_EQ(RunStopReason(s, 0, mgr_, &stage, cSceneStage::kPhaseGameOver), "game-over");
  EXPECT_EQ(RunStopReason(s, 0, mgr_, nullptr, cSceneStage::kPhaseResult), "");
}

}  // namespace
}  // namespace qvtest
