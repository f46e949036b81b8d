// "アレンジ": pending parameter changes of the next command in flows and in
// item lists, their sources, operations and limits.
#include <gtest/gtest.h>

#include "data_model/arrange_param.h"
#include "data_model/database.h"
#include "data_model/ed_shot.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/status_value.h"
#include "tests/game/objects/flow_fixture.h"

namespace qvtest {
namespace {

// An arrange entry: target kind, slot, operation, source, variable.
std::vector<int32_t> Entry(int nKind, int nSlot, int nOp, int nSource, int nVar) {
  return {nKind, nSlot, nOp, nSource, nVar};
}

// A "画面の色を変更" command (its slots 0 to 3: R, G, B, %).
cEdCmd Colour(int32_t r) {
  return Cmd(kCmdScreenColor, 0, false, {r, 0, 0, 50, 0, 0, 0, 1});
}

class ArrangeTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    chara_ = stage_.AddChara(FakeEntry(1, 1), 3, 3);
  }
  // Begins the command in a run holding the pending entries.
  void Begin(cEdCmd& cmd, std::list<std::vector<int32_t>> l) {
    run_.m_lArrange = std::move(l);
    cCmdRun r;
    r.m_pCmd = &cmd;
    r.m_cKind = cmd.m_cKind;
    r.Begin(*chara_, run_);
  }

  cTestChara* chara_ = nullptr;
  cFlowRun run_;
};

TEST_F(ArrangeTest, AnEntryForAnotherKindIsDiscardedByTheNextCommand) {
  g_SaveData.m_vCommonVar[1] = 99;
  cEdCmd wait = Cmd(kCmdWait, 1);
  Begin(wait, {Entry(kCmdScreenColor, 0, kOpSet, 0, 1)});
  EXPECT_TRUE(run_.m_lArrange.empty());
  cEdCmd colour = Colour(10);
  Begin(colour, {});
  EXPECT_EQ(colour.Param(0), 10);
  // An arrange command itself leaves the list for the next one.
  cEdCmd arrange = Cmd(kCmdArrange, 0, false, Entry(kCmdScreenColor, 0, kOpSet, 0, 1));
  Begin(arrange, {Entry(kCmdScreenColor, 0, kOpSet, 0, 1)});
  EXPECT_EQ(run_.m_lArrange.size(), 1u);
}

TEST_F(ArrangeTest, EntriesApplyInOrderWithTheirOperations) {
  g_SaveData.m_vCommonVar[1] = 10;
  stage_.m_StageVars[2] = 5;
  chara_->m_vVar[0] = 0;
  chara_->m_vVar[3] = 50;
  const struct {
    int32_t nStart;
    std::list<std::vector<int32_t>> l;
    int32_t nExpected;
  } cases[] = {
      {7, {Entry(kCmdScreenColor, 0, kOpSet, 0, 1), Entry(kCmdScreenColor, 0, kOpAdd, 1, 2)}, 15},
      {7, {Entry(kCmdScreenColor, 0, kOpDiv, 2, 0)}, 7},  // ÷ a zero variable
      {7, {Entry(kCmdScreenColor, 0, kOpMod, 2, 0)}, 7},
      {3, {Entry(kCmdScreenColor, 0, kOpPercent, 2, 3)}, 2},  // 1.5 away from zero
      {7, {Entry(kCmdScreenColor, 0, kOpMul, 2, 3)}, 255},    // the slot's limit
      {7, {Entry(kCmdScreenColor, 0, kOpSub, 0, 1)}, 0},
      {7, {Entry(kCmdScreenColor, 0, kOpSet, 0, 0)}, 7},     // no common variable 0
      {7, {Entry(kCmdScreenColor, 0, kOpSet, 1, 1000)}, 7},  // past the stage variables
      {7, {Entry(kCmdScreenColor, 0, kOpSet, 3, 1)}, 7},     // no such source
      {7, {Entry(kCmdScreenColor, 9, kOpSet, 0, 1)}, 7},     // no such slot
  };
  for (const auto& c : cases) {
    cEdCmd cmd = Colour(c.nStart);
    Begin(cmd, c.l);
    EXPECT_EQ(cmd.Param(0), c.nExpected) << c.l.front()[2] << " " << c.l.front()[3];
  }
}

TEST_F(ArrangeTest, FormationAndMotionParametersTakeTheirKindsLimits) {
  g_SaveData.m_vCommonVar[1] = 500;
  cEdCmd shot = Cmd(kCmdShot);
  shot.NewEdShot();
  shot.GetShot()->m_byForm = 3;  // 間隔 0..40, 列の数 1..50, 列の間隔 0..40
  Begin(shot, {Entry(kCmdShot, 2, kOpSet, 0, 1), Entry(kCmdShot, 3, kOpSet, 0, 1)});
  EXPECT_EQ(shot.GetShot()->m_wFormParam[0], 40);
  EXPECT_EQ(shot.GetShot()->m_wFormParam[1], 50);
  shot.GetShot()->m_byForm = 2;  // 角度 0..180 and nothing else
  Begin(shot, {Entry(kCmdShot, 2, kOpSet, 0, 1), Entry(kCmdShot, 3, kOpSet, 0, 1)});
  EXPECT_EQ(shot.GetShot()->m_wFormParam[0], 180);
  EXPECT_EQ(shot.GetShot()->m_wFormParam[1], 0);
  shot.GetShot()->m_byMove = 2;  // 軌道変更 0..40, 対象勢力 0..7
  Begin(shot, {Entry(kCmdShot, 16, kOpSet, 0, 1)});
  EXPECT_EQ(shot.GetShot()->m_wMoveParam[1], 7);
  // The summons number their formation parameters from other slots.
  cEdCmd item = Cmd(kCmdSummonItem);
  item.NewEdShot();
  item.GetShot()->m_byForm = 5;  // 距離 0..40
  Begin(item, {Entry(kCmdSummonItem, 1, kOpSet, 0, 1)});
  EXPECT_EQ(item.GetShot()->m_wFormParam[0], 40);
}

TEST_F(ArrangeTest, ADedicatedPicturePastTheRecordsBecomesTheFirst) {
  g_Database.m_vBmp_CharaExc.resize(3);
  g_SaveData.m_vCommonVar[1] = 3;
  cEdCmd graphic = Cmd(kCmdGraphic, 0, false, {4, 1, 0});
  Begin(graphic, {Entry(kCmdGraphic, 0, kOpSet, 0, 1)});
  EXPECT_EQ(graphic.Param(1), 1);
  g_SaveData.m_vCommonVar[1] = 2;
  Begin(graphic, {Entry(kCmdGraphic, 0, kOpSet, 0, 1)});
  EXPECT_EQ(graphic.Param(1), 2);
  // Another sheet keeps the value.
  graphic.m_nnParam[0] = 1;
  g_SaveData.m_vCommonVar[1] = 30;
  Begin(graphic, {Entry(kCmdGraphic, 0, kOpSet, 0, 1)});
  EXPECT_EQ(graphic.Param(1), 30);
  g_Database = cDatabase();
}

TEST_F(ArrangeTest, ItemListsApplyTheirArrangesToTheNextCommandOnly) {
  g_SaveData.m_vCommonVar[1] = 77;
  // Item kinds count 15 less: "画面の色を変更" is item kind 18.
  auto item = [](cEdCmd cmd) {
    cmd.m_bySet = kCmdSetItem;
    cmd.m_cKind = static_cast<int8_t>(cmd.m_cKind - kItemKindOffset);
    return cmd;
  };
  std::vector<cEdCmd> v = {
      item(Cmd(kCmdArrange, 0, false, Entry(kCmdScreenColor, 0, kOpSet, 0, 1))),
      item(Cmd(kCmdArrange, 0, false, Entry(kCmdScreenColor, 1, kOpSet, 0, 1))),
      item(Colour(1)),
      item(Colour(2)),
  };
  EXPECT_EQ(chara_->ExecItemCmds(v), 0);
  EXPECT_EQ(v[2].Param(0), 77);
  EXPECT_EQ(v[2].Param(1), 77);
  EXPECT_EQ(v[3].Param(0), 2);
  EXPECT_TRUE(chara_->m_lItemArrange.empty());
}

TEST_F(ArrangeTest, AFlowChangesTheCharactersCopyOnly) {
  g_SaveData.m_vCommonVar[4] = 200;
  cEdChara entry = FakeEntry(1, 1);
  entry.m_vFlow = {
      Flow(kTrigAlways, {Cmd(kCmdArrange, 0, false, Entry(kCmdScreenColor, 2, kOpSet, 0, 4)), Colour(0)})};
  cTestChara* p = stage_.AddChara(entry, 6, 6);
  p->SetFlows(p->m_Entry.m_vFlow, 0, -1);
  RunTicks({p}, 3);
  EXPECT_EQ(p->m_Entry.m_vFlow[0].m_vCmd[1].Param(2), 200);
  EXPECT_EQ(entry.m_vFlow[0].m_vCmd[1].Param(2), 0);
}

}  // namespace
}  // namespace qvtest
