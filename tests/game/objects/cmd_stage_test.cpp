// "ステージクリア", "ゲームウエイト" and "アイテムの取得": what the stage
// keeps for after the clear, the paused frames of a wait, and an item
// entry's commands run on the hero without changing the entry.
#include <gtest/gtest.h>

#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/world_map.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/msg_obj.h"
#include "game/objects/status_value.h"
#include "tests/game/objects/flow_fixture.h"
#include "tests/support/milestone_stages.h"
#include "tests/support/platform_host.h"
#include "tools/sample_project/sample_game.h"

namespace qvtest {
namespace {

// Takes a command with its character kind and moves it to the item numbering, which lies
// kItemKindOffset lower. Passing a converted command again would shift it twice. The argument is a
// copy, so the caller can go on using the character form.
cEdCmd ItemCmd(cEdCmd cmd) {
  cmd.m_bySet = kCmdSetItem;
  cmd.m_cKind = static_cast<int8_t>(cmd.m_cKind - kItemKindOffset);
  return cmd;
}

class CmdStageTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    chara_ = stage_.AddChara(FakeEntry(1, 1), 3, 3);
    hero_ = stage_.AddChara(FakeEntry(0, 0), 2, 3);
    stage_.m_pHero = hero_;
    // Stage 3 is the base for the expected results below: a clear to the following stage gives 4.
    g_SaveData.m_nStageNo = 3;
    g_WorldMap.m_nWidth = 10;
    // A map of 10 by 5 cells has 9 and 4 as its last column and row, the limits the position test
    // expects.
    g_WorldMap.m_nHeight = 5;
  }
  void TearDown() override {
    g_WorldMap = cEdWorldMap();
    g_CommonPlt = cEdPalette();
    // Drops message boxes a test left behind, so that the next test counts only its own.
    TakeShownBoxes();
    FlowTest::TearDown();
  }
  int32_t Clear(std::vector<int32_t> vParam, const std::string& strText = "") {
    cEdCmd cmd = Cmd(kCmdStageClear, 0, false, std::move(vParam));
    cmd.m_strText = strText;
    return CmdStageClear(*chara_, cmd);
  }

  cTestChara* chara_ = nullptr;
  cTestChara* hero_ = nullptr;
};

TEST_F(CmdStageTest, TheNextStageByEachForm) {
  struct Case {
    std::vector<int32_t> vParam;
    const char* pText;
    int32_t nNext;
    const char* pPath;
  };
  // The first parameter picks the form: 0 is the current stage plus one, 1 a given number, 2 a
  // file path and 3 gives stage 0. A path is kept up to and including the dot of its extension,
  // and gets a dot if it has none. The dot in "stages.v2" belongs to a folder and must not cut the
  // path there.
  const Case cases[] = {
      {{0}, "", 4, ""},
      {{1, 7}, "", 7, ""},
      {{2}, "stages\\castle.lumd", 3, "stages\\castle."},
      {{2}, "stages.v2\\castle", 3, "stages.v2\\castle."},
      {{3}, "", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pText);
    // A stale path is planted before each case, because the forms without a path must also clear
    // the old one.
    stage_.m_strNextStage = "old.";
    EXPECT_EQ(Clear(c.vParam, c.pText), 1);
    EXPECT_EQ(stage_.m_nNextStage, c.nNext);
    EXPECT_EQ(stage_.m_strNextStage, c.pPath);
  }
  // Checked before the empty path is tried, so the one box expected below can only come from that.
  EXPECT_TRUE(TakeShownBoxes().empty());
  // An empty path is told and leaves no path.
  Clear({2});
  EXPECT_EQ(stage_.m_strNextStage, "");
  const std::vector<ShownBox> vBox = TakeShownBoxes();
  ASSERT_EQ(vBox.size(), 1u);
  // The path is inserted between the two spaces, which is why nothing stands there for an empty
  // one.
  EXPECT_NE(vBox[0].text.find("ステージファイル  が不正です。"), std::string::npos);
}

TEST_F(CmdStageTest, WorldMapPositionAndForcedStart) {
  g_SaveData.m_nMapState = 6;
  // Positions are clamped to the map: column 50 becomes 9 and row -3 becomes 0. The map state of 6
  // set above must fall back to 0.
  Clear({0, 0, 1, 50, -3});
  EXPECT_EQ(g_SaveData.m_nMapX, 9);
  EXPECT_EQ(g_SaveData.m_nMapY, 0);
  EXPECT_EQ(g_SaveData.m_nMapState, 0);
  EXPECT_EQ(stage_.m_MapPos.bOn, 1);
  EXPECT_EQ(stage_.m_MapPos.nX, 9);
  EXPECT_EQ(g_SaveData.m_bForceStart, 0);
  Clear({0, 0, 1, 4, 70});
  EXPECT_EQ(g_SaveData.m_nMapY, 4);
  // A last parameter of 2 means the hero's own facing, so both directions are tried; a fixed
  // result would pass only one of them.
  for (int nDir : {0, 1}) {
    hero_->m_nDir = nDir;
    Clear({0, 0, 0, 0, 0, 1, 12, 8, 2});
    EXPECT_EQ(stage_.m_StartPos.bOn, 1);
    EXPECT_EQ(stage_.m_StartPos.nX, 12);
    EXPECT_EQ(stage_.m_StartPos.nY, 8);
    EXPECT_EQ(stage_.m_StartPos.byDir, nDir);
    EXPECT_EQ(g_SaveData.m_bForceStart, 1);
    EXPECT_EQ(g_SaveData.m_nForceX, 12);
    EXPECT_EQ(g_SaveData.m_nForceY, 8);
    EXPECT_EQ(g_SaveData.m_nForceDir, nDir);
  }
  hero_->m_nDir = 1;
  Clear({0, 0, 0, 0, 0, 1, 1, 1, 0});
  EXPECT_EQ(stage_.m_StartPos.byDir, 0);
  // A clear that names no start position also takes back the one an earlier clear had stored.
  Clear({0});
  EXPECT_EQ(stage_.m_StartPos.bOn, 0);
  EXPECT_EQ(g_SaveData.m_bForceStart, 0);
}

TEST_F(CmdStageTest, TheClearEndsTheStageAndTheItemList) {
  cEdCmd clear = Cmd(kCmdStageClear, 0, false, {0});
  cCmdRun run;
  run.m_pCmd = &clear;
  CharaCmdTable[kCmdStageClear](*chara_, run);
  EXPECT_EQ(stage_.m_nStageResult, 1);
  // The sound behind the clear must never play, since a result of 1 ends the list at once.
  std::vector<cEdCmd> v = {ItemCmd(clear), ItemCmd(Cmd(kCmdSound, 0, false, {4}))};
  EXPECT_EQ(chara_->ExecItemCmds(v), 1);
  EXPECT_EQ(std::count(stage_.m_vCall.begin(), stage_.m_vCall.end(), "PlayDbSE 4"), 0);
}

TEST_F(CmdStageTest, AGameWaitPausesForItsTimeWithItsMarker) {
  // The pause host: the scene's loop counts the time down, drawing paused
  // frames; no flow runs meanwhile.
  int nFrames = 0;
  size_t nMarkers = 0;
  stage_.m_fnPause = [&] {
    nMarkers = stage_.m_Overlays.Size();
    cWaitReq& w = stage_.m_WaitReq;
    // The time is lowered before the test, so 30 gives the passes 29 down to 0, exactly 30 frames,
    // and leaves -1.
    while (--w.nTime >= 0) {
      stage_.m_Overlays.DrawAll(cSurfaceRef(), 1, 0);
      stage_.m_Overlays.Sweep();
      ++nFrames;
    }
    // The marker stays through the whole countdown, sweeps included, and is gone only after the
    // host has returned.
    EXPECT_EQ(stage_.m_Overlays.Size(), 1u);
  };
  RecordKinds({kRecKind});
  cTestChara* p = Make({Flow(0, {Rec(), Cmd(kCmdGameWait, 0, false, {5}), Rec()})});
  RunTicks({p}, 2);
  EXPECT_EQ(stage_.m_vCall.back(), "PauseFrameLoop 0 0 0 30");
  EXPECT_EQ(nFrames, 30);
  EXPECT_EQ(nMarkers, 1u);
  EXPECT_TRUE(stage_.m_Overlays.Empty());
  RunTicks({p}, 1);
  // The wait takes up tick 2 alone. Its 30 paused frames do not count as ticks, so the next
  // command runs on tick 3.
  EXPECT_EQ(log_, Lines(*p, {"1:0.0", "3:0.2"}));
}

TEST_F(CmdStageTest, GetItemRunsAPreparedCopyOnTheHero) {
  // Entry 1: a loop of two commands twice, an arrange that adds common
  // variable 1 to the red of the next screen colour, and that colour.
  auto colour = [](int32_t r) { return ItemCmd(Cmd(kCmdScreenColor, 0, false, {r, 0, 0, 50, 0, 0, 0, 1})); };
  cEdItem entry;
  entry.m_vCmd = {ItemCmd(Cmd(kCmdLoop, 0, false, {2, 2})),
                  ItemCmd(Cmd(kCmdArrange, 0, false, {kCmdScreenColor, 0, kOpAdd, 0, 1})), colour(4)};
  g_CommonPlt.m_vItem.resize(2);
  g_CommonPlt.m_vItem[1] = entry;
  g_SaveData.m_vCommonVar[1] = 3;
  cEdCmd get = Cmd(kCmdGetItem, 0, false, {0, 1});
  cCmdRun run;
  run.m_pCmd = &get;
  // Two runs of two loop passes each give four colours. Red is 4 plus the variable's 3, so 7 each
  // time; had an arrange changed the stored entry, a later colour would show 10.
  CharaCmdTable[kCmdGetItem](*chara_, run);
  CharaCmdTable[kCmdGetItem](*chara_, run);
  std::vector<std::string> vColours;
  for (const std::string& s : stage_.m_vCall)
    if (s.rfind("SetScreenColor", 0) == 0) vColours.push_back(s.substr(0, 16));
  // The calls were cut to 16 characters, the name and the first digit of the red value.
  EXPECT_EQ(vColours, std::vector<std::string>(4, "SetScreenColor 7"));
  EXPECT_EQ(g_CommonPlt.m_vItem[1].m_vCmd, entry.m_vCmd);
  EXPECT_EQ(stage_.m_nStageResult, 0);
  // An entry that ends the stage ends it; one beyond the palette does
  // nothing.
  g_CommonPlt.m_vItem[1].m_vCmd = {ItemCmd(Cmd(kCmdStageClear, 0, false, {0}))};
  CharaCmdTable[kCmdGetItem](*chara_, run);
  EXPECT_EQ(stage_.m_nStageResult, 1);
  stage_.m_nStageResult = 0;
  // run points at get, so new parameters take effect without setting it up again. Entry 1 would
  // still end the stage, so a result of 0 shows that a first parameter of 1 does not run it.
  get.m_nnParam = {1, 1};
  CharaCmdTable[kCmdGetItem](*chara_, run);
  get.m_nnParam = {0, 9};
  CharaCmdTable[kCmdGetItem](*chara_, run);
  EXPECT_EQ(stage_.m_nStageResult, 0);
}

TEST_F(CmdStageTest, TheGoalsOfTheSampleGameAndTheWholeRunStagesEndTheStage) {
  // The sample game's goal: the next stage, the facing kept.
  BuildSamplePalette();
  hero_->m_nDir = 1;
  // A copy of the goal's list is run, which leaves the palette's own commands as they were built.
  std::vector<cEdCmd> vGoal = g_CommonPlt.m_vItem[sample::kItemGoal].m_vCmd;
  EXPECT_EQ(hero_->ExecItemCmds(vGoal), 1);
  EXPECT_EQ(stage_.m_nNextStage, 4);
  EXPECT_EQ(stage_.m_strNextStage, "");
  EXPECT_EQ(stage_.m_StartPos.bOn, 0);
  // The whole-run stages' goals add 100 and 0 to the score, then clear.
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    cEdStage stage;
    BuildMilestoneStage(i, stage);
    std::vector<cEdCmd> v = stage.ItemAt(i == 0 ? 8 : 14, 5).m_vCmd;
    // The list comes straight from the built stage, so its loops are expanded here before it is
    // run.
    ExpandLoops(v);
    // Read anew on each pass, because the first goal has already raised the score by 100 when the
    // second one runs.
    const int32_t nScore = g_SaveData.m_nScore;
    EXPECT_EQ(hero_->ExecItemCmds(v), 1);
    EXPECT_EQ(g_SaveData.m_nScore, nScore + (i == 0 ? 100 : 0));
  }
}

}  // namespace
}  // namespace qvtest
