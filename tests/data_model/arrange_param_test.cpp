// The arrangeable settings: every setting of the table written and read
// back through its command member, values cut to the member's width, and
// commands that lack what a setting needs.
#include "data_model/arrange_param.h"

#include <gtest/gtest.h>

#include "tests/data_model/cmd_fixture.h"

namespace {

using namespace qvtest;

// A command of a kind with every part and the kind's parameters.
cEdCmd CommandOf(int nKind) {
  cEdCmd c;
  c.m_cKind = static_cast<int8_t>(nKind);
  c.m_nnParam.assign(g_CmdKindChara[nKind].m_nParamNum, 0);
  c.NewEdMove();
  c.NewEdShot();
  return c;
}

std::vector<int32_t> AllSettings(int nKind, const cEdCmd& c) {
  std::vector<int32_t> v;
  for (size_t s = 0; s < ArrangeParamList(nKind).size(); ++s) {
    int32_t n = -12345;
    EXPECT_EQ(ArrangeGet(nKind, static_cast<int>(s), c, n), 1);
    v.push_back(n);
  }
  return v;
}

TEST(ArrangeParam, TableShape) {
  ASSERT_EQ(g_ArrangeParam.size(), 40u);
  EXPECT_EQ(ArrangeParamList(kCmdShot).size(), 29u);
  EXPECT_TRUE(ArrangeParamList(kCmdArrange).empty());
  const int withSettings[] = {2, 5, 6, 11, 12, 13, 14, 15, 17, 19, 20, 21, 22, 24, 26, 29, 32, 33, 34};
  size_t nKinds = 0;
  for (int k = 0; k < kCmdKindCharaNum; ++k) nKinds += !ArrangeParamList(k).empty();
  EXPECT_EQ(nKinds, sizeof(withSettings) / sizeof(withSettings[0]));
  EXPECT_STREQ(ArrangeParamList(kCmdShot)[28].m_strName, "衝撃");
  EXPECT_EQ(ArrangeParamList(kCmdShot)[2].m_nMax, 2147483647);
  EXPECT_STREQ(ArrangeParamList(kCmdBack)[0].m_strName, "背景番号");
  EXPECT_TRUE(ArrangeParamList(-1).empty());
  EXPECT_TRUE(ArrangeParamList(40).empty());
  // Building again gives the same table.
  const std::vector<std::vector<cArrangeParam>> before = g_ArrangeParam;
  BuildArrangeParamTable();
  ASSERT_EQ(g_ArrangeParam.size(), before.size());
  for (size_t k = 0; k < before.size(); ++k) EXPECT_EQ(g_ArrangeParam[k].size(), before[k].size());
}

TEST_F(CmdTest, EverySettingWrittenAndReadBackAlone) {
  for (int k = 0; k < kCmdKindCharaNum; ++k) {
    const std::vector<cArrangeParam>& list = ArrangeParamList(k);
    for (size_t s = 0; s < list.size(); ++s) {
      SCOPED_TRACE(std::string(g_CmdKindChara[k].m_strName) + " " + list[s].m_strName);
      const int nSlot = static_cast<int>(s);
      cEdCmd c = CommandOf(k);
      const cEdCmd untouched = c;
      const std::vector<int32_t> before = AllSettings(k, c);
      // A value inside every range the table names, distinct from the start.
      const int32_t nValue = list[s].m_nMin + 1 <= list[s].m_nMax ? list[s].m_nMin + 1 : list[s].m_nMin;
      ASSERT_EQ(ArrangeSet(k, nSlot, nValue, c), 1);
      int32_t nRead = 0;
      ASSERT_EQ(ArrangeGet(k, nSlot, c, nRead), 1);
      EXPECT_EQ(nRead, nValue);
      // Only this setting changed.
      std::vector<int32_t> expected = before;
      expected[s] = nValue;
      EXPECT_EQ(AllSettings(k, c), expected);
      EXPECT_NE(c, untouched);
      // The ends of the range are kept as far as the member holds them.
      ArrangeSet(k, nSlot, list[s].m_nMin, c);
      ArrangeGet(k, nSlot, c, nRead);
      EXPECT_EQ(nRead, list[s].m_nMin);
      ArrangeSet(k, nSlot, list[s].m_nMax, c);
      ArrangeGet(k, nSlot, c, nRead);
      // The formation and movement-type parameters are 16-bit members.
      EXPECT_EQ(nRead, list[s].m_nMax == INT32_MAX ? 65535 : list[s].m_nMax);
    }
  }
}

TEST_F(CmdTest, ValuesBeyondTheRangeAreCutToTheMembersWidth) {
  // The range is the editor's limit: the setter keeps the low bytes of the
  // value, whatever the range says.
  const struct {
    const char* name;
    int nKind, nSlot;
    int64_t nValue;
    int32_t nStored;  // as the member holds it, read back
  } cases[] = {
      {"sword Z, u8 (300 gives 44)", kCmdSword, 1, 300, 44},
      {"shot count, u8", kCmdShot, 5, 300, 44},
      {"shot count, u8, negative", kCmdShot, 5, -1, 255},
      {"impact, i8", kCmdShot, 28, 200, -56},
      {"impact, i8, below", kCmdShot, 28, -129, 127},
      {"graphic, i16", kCmdShot, 0, 40000, -25536},
      {"target X, i16", kCmdMoveLine, 0, 20000, 20000},
      {"homing, i16", kCmdMoveHoming, 1, 11, 11},
      {"formation parameter, u16", kCmdShot, 3, 70000, 4464},
      {"formation parameter, u16, negative", kCmdShot, 3, -1, 65535},
      {"power, i32", kCmdShot, 27, -5000000, -5000000},
      {"power, i32, beyond 32 bits", kCmdShot, 27, (int64_t{1} << 32) + 5, 5},
      {"next stage, i32 parameter", kCmdStageClear, 0, 1000, 1000},
      {"zoom, i32 parameter, below", kCmdPicture, 5, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cEdCmd cmd = CommandOf(c.nKind);
    ASSERT_EQ(ArrangeSet(c.nKind, c.nSlot, c.nValue, cmd), 1);
    int32_t nRead = 0;
    ASSERT_EQ(ArrangeGet(c.nKind, c.nSlot, cmd, nRead), 1);
    EXPECT_EQ(nRead, c.nStored);
  }
}

TEST_F(CmdTest, SettingsReachTheNamedMembers) {
  cEdCmd shot = CommandOf(kCmdShot);
  ArrangeSet(kCmdShot, 3, 500, shot);
  EXPECT_EQ(shot.m_spShot->m_wFormParam[1], 500);
  ArrangeSet(kCmdShot, 17, 70000, shot);
  EXPECT_EQ(shot.m_spShot->m_wMoveParam[2], 4464);
  ArrangeSet(kCmdShot, 27, -999999, shot);
  EXPECT_EQ(shot.m_spShot->m_nPower, -999999);
  ArrangeSet(kCmdShot, 28, -100, shot);
  EXPECT_EQ(shot.m_spShot->m_cImpact, -100);

  // The Z member is one byte: 300 is cut to 44, not clamped to the range.
  cEdCmd sword = CommandOf(kCmdSword);
  ArrangeSet(kCmdSword, 1, 300, sword);
  EXPECT_EQ(sword.m_spShot->m_byZ, 44);

  cEdCmd summon = CommandOf(kCmdSummonChara);
  ArrangeSet(kCmdSummonChara, 0, 9999, summon);
  EXPECT_EQ(summon.m_spShot->m_sRange, 9999);

  cEdCmd warp = CommandOf(kCmdWarp);
  ArrangeSet(kCmdWarp, 1, -40, warp);
  EXPECT_EQ(warp.m_spMove->m_sDistClone, -40);
  cEdCmd homing = CommandOf(kCmdMoveHoming);
  ArrangeSet(kCmdMoveHoming, 1, 11, homing);
  EXPECT_EQ(homing.m_spMove->m_sHomingClone, 11);

  cEdCmd clear = CommandOf(kCmdStageClear);
  ArrangeSet(kCmdStageClear, 0, 1000, clear);
  ArrangeSet(kCmdStageClear, 3, 5, clear);
  EXPECT_EQ(clear.m_nnParam, Sparse(9, {{1, 1000}, {3, 5}}));
  cEdCmd picture = CommandOf(kCmdPicture);
  ArrangeSet(kCmdPicture, 5, 0, picture);
  EXPECT_EQ(picture.m_nnParam[7], 0);
}

TEST_F(CmdTest, ReadsAndWritesOfWhatIsNotThere) {
  int32_t nOut = 77;
  cEdCmd line = CommandOf(kCmdMoveLine);
  const cEdCmd untouched = line;
  // A slot beyond the kind's list, kinds without settings or outside the table.
  EXPECT_EQ(ArrangeGet(kCmdMoveLine, 6, line, nOut), 0);
  EXPECT_EQ(ArrangeSet(kCmdMoveLine, 6, 1, line), 0);
  EXPECT_EQ(ArrangeSet(kCmdMoveLine, -1, 1, line), 0);
  EXPECT_EQ(ArrangeGet(kCmdArrange, 0, line, nOut), 0);
  EXPECT_EQ(ArrangeSet(kCmdMoveGround, 0, 1, line), 0);
  EXPECT_EQ(ArrangeSet(40, 0, 1, line), 0);
  EXPECT_EQ(ArrangeGet(-1, 0, line, nOut), 0);
  EXPECT_EQ(line, untouched);
  EXPECT_EQ(nOut, 77);

  // A command without the part, or with fewer parameters than the slot names.
  cEdCmd bare;
  bare.m_cKind = kCmdShot;
  EXPECT_EQ(ArrangeGet(kCmdShot, 0, bare, nOut), 0);
  EXPECT_EQ(ArrangeSet(kCmdShot, 0, 5, bare), 0);
  EXPECT_EQ(bare.GetShot(), nullptr);
  bare.m_cKind = kCmdWarp;
  EXPECT_EQ(ArrangeSet(kCmdWarp, 0, 5, bare), 0);
  EXPECT_EQ(bare.GetMove(), nullptr);
  cEdCmd shortMessage;
  shortMessage.m_cKind = kCmdMessage;
  shortMessage.m_nnParam = {1, 2};
  EXPECT_EQ(ArrangeSet(kCmdMessage, 0, 5, shortMessage), 0);
  EXPECT_EQ(ArrangeGet(kCmdMessage, 0, shortMessage, nOut), 0);
  EXPECT_EQ(ArrangeSet(kCmdMessage, 1, 5, shortMessage), 1);
  EXPECT_EQ(shortMessage.m_nnParam, (std::vector<int32_t>{1, 5}));
  EXPECT_EQ(nOut, 77);
}

}  // namespace
