// Flows and key conditions: layouts at the version gates, the trigger
// upgrades, the game's reading, and files whose flows nest too deep.
#include "data_model/ed_flow.h"

#include <gtest/gtest.h>

#include "tests/data_model/cmd_fixture.h"

namespace {

using namespace qvtest;

std::string KeyCondBytes(const std::vector<uint8_t>& keys) {
  std::string s = D(5) + B(1) + W(10) + W(999) + B(1) + B(2) + D(0) + D(static_cast<int64_t>(keys.size()));
  for (uint8_t k : keys) s += B(k);
  return s;
}

TEST_F(CmdTest, KeyStatesAreReadIntoRange) {
  // States beyond "離" are not tested; keys beyond the 19 are dropped.
  std::vector<uint8_t> keys(25, 2);
  keys[0] = 3;
  keys[1] = 255;
  keys[2] = 1;
  cEdKeyCond k;
  ASSERT_TRUE(ReadBytesAs(k, KeyCondBytes(keys), 896));
  std::vector<uint8_t> expected(19, 2);
  expected[0] = 0;
  expected[1] = 0;
  expected[2] = 1;
  EXPECT_EQ(k.m_byKey, expected);
}

TEST_F(CmdTest, KeyConditionLayout) {
  cEdKeyCond k;
  EXPECT_EQ(k.m_byKey.size(), 19u);
  k.m_bDirFront = 1;
  k.m_wTimeMin = 10;
  k.m_wTimeMax = 999;
  k.m_bTimeOpen = 1;
  k.m_byJudge = 2;
  k.m_byKey[1] = 1;
  k.m_byKey[18] = 2;
  EXPECT_EQ(WriteBytes(k), KeyCondBytes(k.m_byKey));
  cEdKeyCond r;
  ASSERT_TRUE(ReadBytesAs(r, KeyCondBytes(k.m_byKey), 896));
  EXPECT_EQ(r, k);
  // Ten stored keys stay ten; a count of 0 leaves the keys as they were.
  cEdKeyCond ten;
  ASSERT_TRUE(ReadBytesAs(ten, KeyCondBytes(std::vector<uint8_t>(10, 1)), 896));
  EXPECT_EQ(ten.m_byKey, std::vector<uint8_t>(10, 1));
  EXPECT_NE(ten, k);
  cEdKeyCond none;
  ASSERT_TRUE(ReadBytesAs(none, KeyCondBytes({}), 896));
  EXPECT_EQ(none.m_byKey.size(), 19u);
}

// A flow with one of each element, every member set.
cEdFlow SampleFlow() {
  cEdFlow f;
  f.m_strMemo = "メモ";
  f.m_byId = 26;
  f.m_byGroup = 3;
  f.m_bTestOnly = 1;
  f.m_byCondMode = 1;
  f.m_bCondOnce = 1;
  f.m_cTrigger = 22;
  f.m_bTargetInvolved = 1;
  f.m_byTargetNo = 3;
  f.m_byKeyEase = 15;
  f.m_bKeyRepeat = 1;
  f.m_vCond.resize(1);
  f.m_vCond[0].m_byKind = 1;
  f.m_vKeyCond.resize(1);
  f.m_vCmd.resize(1);
  f.m_vCmd[0].m_cKind = kCmdWait;
  return f;
}

TEST_F(CmdTest, FlowLayoutAtEachGate) {
  cEdFlow f = SampleFlow();
  // The three arrays as a file of version v holds them.
  auto arraysAt = [&f](uint32_t v) {
    return D(1) + WriteBytesAsVersion(f.m_vCond[0], v) + D(1) + WriteBytesAsVersion(f.m_vKeyCond[0], v) +
           D(1) + CmdBytes(v, 0, kCmdWait, {});
  };
  const std::string arrays = arraysAt(896);
  const std::string bytes = D(10) + B(26) + B(3) + B(1) + B(1) + B(1) + B(22) + B(1) + B(3) + B(15) + B(1) +
                            D(1) + Str("メモ") + arrays;
  EXPECT_EQ(WriteBytes(f), bytes);
  cEdFlow r;
  ASSERT_TRUE(ReadBytesAs(r, bytes, 896));
  EXPECT_EQ(r, f);

  // 767: no memo before 676, no involved-target flag before 762, no slot before 767.
  cEdFlow r766;
  ASSERT_TRUE(ReadBytesAs(r766,
                          D(9) + B(26) + B(3) + B(1) + B(1) + B(1) + B(22) + B(1) + B(15) + B(1) + D(1) +
                              Str("メモ") + arraysAt(766),
                          766));
  EXPECT_EQ(r766.m_bTargetInvolved, 1);
  EXPECT_EQ(r766.m_byTargetNo, 0);
  EXPECT_EQ(r766.m_cTrigger, 22);
  cEdFlow r761;
  ASSERT_TRUE(ReadBytesAs(
      r761,
      D(8) + B(26) + B(3) + B(1) + B(1) + B(1) + B(19) + B(15) + B(1) + D(1) + Str("メモ") + arraysAt(761),
      761));
  EXPECT_EQ(r761.m_bTargetInvolved, 0);
  EXPECT_EQ(r761.m_cTrigger, 22);  // 19 + 3
  EXPECT_EQ(r761.m_strMemo, "メモ");
  cEdFlow r675;
  ASSERT_TRUE(ReadBytesAs(
      r675, D(8) + B(26) + B(3) + B(1) + B(1) + B(1) + B(0) + B(15) + B(1) + D(0) + arraysAt(675), 675));
  EXPECT_EQ(r675.m_strMemo, "");
  EXPECT_EQ(r675.m_byKeyEase, 15);
  EXPECT_EQ(r675.m_vCmd.size(), 1u);
}

TEST_F(CmdTest, FlowTriggerUpgrades) {
  struct Case {
    uint32_t v;
    int nTrigger, nGroup;
    int nTriggerAfter, nGroupAfter;
  };
  const Case cases[] = {
      {131, 11, 3, 14, 0},  // steps 1, 2 and 3
      {132, 11, 3, 13, 0},  // steps 2 and 3
      {131, 10, 3, 12, 0},
      {162, 0, 3, 0, 3},  // trigger 0 keeps its group in every version
      {100, 0, 3, 0, 3},
      {162, 4, 3, 4, 0},
      {163, 5, 3, 7, 3},  // step 3 only
      {164, 5, 3, 5, 3},
      {300, 18, 1, 21, 1},  // step 4 only
      {761, 17, 1, 17, 1},
      {762, 18, 1, 18, 1},
      // A trigger outside the table, before or after its upgrade, becomes
      // the nearest one in it.
      {761, 127, 1, 22, 1},
      {761, 20, 1, 22, 1},
      {896, 40, 1, 22, 1},
      {896, -3, 1, 0, 1},
      {896, 22, 1, 22, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.v) + ": " + std::to_string(c.nTrigger));
    cEdFlow f;
    f.m_cTrigger = static_cast<int8_t>(c.nTrigger);
    f.m_byGroup = static_cast<uint8_t>(c.nGroup);
    const cEdFlow r = ThroughVersion(f, c.v);
    EXPECT_EQ(r.m_cTrigger, c.nTriggerAfter);
    EXPECT_EQ(r.m_byGroup, c.nGroupAfter);
  }
}

TEST_F(CmdTest, FlowIdsAndGroupsAreReadIntoRange) {
  const struct {
    int nId, nGroup, nIdAfter, nGroupAfter;
  } cases[] = {{26, 26, 26, 26}, {27, 200, 0, 0}, {255, 0, 0, 0}, {1, 27, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nId << ", " << c.nGroup);
    cEdFlow f;
    f.m_byId = static_cast<uint8_t>(c.nId);
    f.m_byGroup = static_cast<uint8_t>(c.nGroup);
    const cEdFlow r = ThroughVersion(f, 896);
    EXPECT_EQ(r.m_byId, c.nIdAfter);
    EXPECT_EQ(r.m_byGroup, c.nGroupAfter);
  }
}

TEST_F(CmdTest, FlowEqualityAndCopies) {
  cEdFlow a;
  a.m_vCmd.resize(2);
  a.m_vCmd[0].m_cKind = kCmdWait;
  a.m_vCmd[1].m_cKind = kCmdJump;
  cEdFlow b = a;
  EXPECT_EQ(a, b);
  std::swap(b.m_vCmd[0], b.m_vCmd[1]);
  EXPECT_NE(a, b);  // the order of the commands counts
  b = a;
  b.m_vKeyCond.resize(1);
  EXPECT_NE(a, b);
  b = a;
  b.m_strMemo = "x";
  EXPECT_NE(a, b);
  cEdFlow fresh;
  EXPECT_EQ(fresh.m_byKeyEase, 3);
}

// A copy over a flow keeps the commands it has, with their parts, and makes
// only those beyond them, also when it must grow; a flow may take over one
// that lives inside one of its own commands.
TEST_F(CmdTest, FlowCopyKeepsItsCommands) {
  cEdFlow a;
  a.m_strMemo = "from";
  a.m_vCmd.resize(3);
  for (cEdCmd& cmd : a.m_vCmd) {
    cmd.m_cKind = kCmdMoveLine;
    cmd.NewEdMove();
  }
  a.m_vCmd[2].GetMove()->m_sSpeed = 99;
  cEdFlow b;
  b.m_vCmd.resize(1);
  b.m_vCmd[0].NewEdMove();
  const cEdMove* pKept = b.m_vCmd[0].GetMove();
  b = a;
  EXPECT_EQ(b, a);
  EXPECT_EQ(b.m_vCmd[0].GetMove(), pKept);
  EXPECT_NE(b.m_vCmd[2].GetMove(), a.m_vCmd[2].GetMove());
  b = cEdFlow();
  EXPECT_EQ(b, cEdFlow());

  cEdFlow outer;
  outer.m_vCmd.resize(1);
  outer.m_vCmd[0].m_vFlow = {a};
  outer = outer.m_vCmd[0].m_vFlow[0];
  EXPECT_EQ(outer, a);
}

TEST_F(CmdTest, TheGameDropsMemosAndTestFlows) {
  cEdCmd holder;
  holder.m_bySet = kCmdSetItem;
  holder.m_cKind = kItemCmdFlowChange;
  holder.m_vFlow.resize(3);
  holder.m_vFlow[0].m_strMemo = "a";
  holder.m_vFlow[1].m_bTestOnly = 1;
  holder.m_vFlow[2].m_byId = 5;
  const std::string bytes = WriteBytes(holder);

  cEdCmd editor;
  ASSERT_TRUE(ReadBytesAs(editor, bytes, 896));
  EXPECT_EQ(editor, holder);

  cEdFlow::m_bGameReader = 1;
  cEdCmd game;
  ASSERT_TRUE(ReadBytesAs(game, bytes, 896));
  ASSERT_EQ(game.m_vFlow.size(), 2u);
  EXPECT_EQ(game.m_vFlow[0].m_strMemo, "");
  EXPECT_EQ(game.m_vFlow[1].m_byId, 5);

  cEdFlow::m_bKeepTestFlows = 1;
  cEdCmd testPlay;
  ASSERT_TRUE(ReadBytesAs(testPlay, bytes, 896));
  EXPECT_EQ(testPlay.m_vFlow.size(), 3u);
}

// A command whose flow holds a command whose flow ... nLevels deep.
cEdCmd Nested(int nLevels) {
  cEdCmd c;
  c.m_bySet = kCmdSetItem;
  c.m_cKind = kItemCmdFlowChange;
  for (int i = 0; i < nLevels; ++i) {
    cEdCmd outer;
    outer.m_bySet = kCmdSetItem;
    outer.m_cKind = kItemCmdFlowChange;
    outer.m_vFlow.resize(1);
    outer.m_vFlow[0].m_vCmd.push_back(c);
    c = outer;
  }
  return c;
}

int Depth(const cEdCmd& c) {
  return c.m_vFlow.empty() ? 0 : 1 + Depth(c.m_vFlow[0].m_vCmd[0]);
}

TEST_F(CmdTest, WhatIsTooDeepToReadBackIsNeverSaved) {
  cEdCmd deep = Nested(20);
  ASSERT_EQ(deep.Save("deep.dat"), 1);
  cEdCmd r;
  ASSERT_EQ(r.Load("deep.dat"), 1);
  EXPECT_EQ(Depth(r), 20);
  EXPECT_EQ(r, deep);

  // The writer refuses from the very depth on at which the reader would, and
  // the file it was to replace stays.
  int nRefusedFrom = 0;
  for (int n = 28; n <= 40; ++n) {
    SCOPED_TRACE(n);
    WriteFileBytes("nested.dat", "old");
    ReportCreate("report.txt");
    if (Nested(n).Save("nested.dat") == 1) {
      cEdCmd back;
      EXPECT_EQ(back.Load("nested.dat"), 1);
      EXPECT_EQ(Depth(back), n);
      EXPECT_EQ(nRefusedFrom, 0);
    } else {
      if (nRefusedFrom == 0) nRefusedFrom = n;
      EXPECT_EQ(ReadFileBytes("nested.dat"), "old");
      EXPECT_NE(ReadFileBytes("report.txt").find("nested.dat"), std::string::npos);
    }
  }
  EXPECT_EQ(nRefusedFrom, 32);
}

TEST_F(CmdTest, TruncatedCommandsLeaveTheFileBad) {
  cEdCmd nested = Nested(2);
  const std::string bytes = WriteBytes(nested);
  for (size_t nCut : {size_t{1}, size_t{5}, bytes.size() / 2, bytes.size() - 1}) {
    SCOPED_TRACE(nCut);
    cEdCmd r;
    EXPECT_FALSE(ReadBytesAs(r, bytes.substr(0, nCut), 896));
  }
  // A presence flag, then nothing: the part is not made up from nothing.
  cEdCmd r;
  EXPECT_FALSE(ReadBytesAs(r, CmdBase(0, kCmdMoveLine) + D(1), 896));
}

TEST(FlowLabels, TablesEndInTheirEmptyLabel) {
  const cLabelTable* tables[] = {&g_strFlowTrigger, &g_strFlowId,   &g_strFlowIdAll, &g_strFlowGroup,
                                 &g_strKeyJudge,    &g_strKeyState, &g_strKeyName};
  const int sizes[] = {23, 27, 27, 27, 3, 3, 19};
  for (size_t i = 0; i < sizeof(sizes) / sizeof(sizes[0]); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tables[i]->Count(), sizes[i]);
    EXPECT_EQ(tables[i]->Size(), sizes[i] + 1);
  }
  EXPECT_STREQ(g_strFlowTrigger.At(22), "なし（フローの操作コマンドで実行）");
  EXPECT_STREQ(g_strFlowIdAll.At(0), "全て");
  EXPECT_STREQ(g_strFlowGroup.At(26), "z");
  EXPECT_STREQ(g_strKeyName.At(18), "F");
}

}  // namespace
