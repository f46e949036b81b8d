// The flow page's row texts byte for byte, and what each trigger allows.
#include "editor/data_editors/flow_rows.h"

#include <gtest/gtest.h>

namespace {

// Arguments are narrowed to the record's field widths, so times must fit 16 bits and the open flag
// and judge 8 bits.
cEdKeyCond Key(int bOpen, int nMin, int nMax, int nJudge, std::vector<uint8_t> vKey) {
  cEdKeyCond k;
  k.m_bTimeOpen = static_cast<uint8_t>(bOpen);
  k.m_wTimeMin = static_cast<uint16_t>(nMin);
  k.m_wTimeMax = static_cast<uint16_t>(nMax);
  k.m_byJudge = static_cast<uint8_t>(nJudge);
  k.m_byKey = std::move(vKey);
  return k;
}

// Each pair is a key index and its state; the index must be below nSize, because operator[] does
// not check it.
std::vector<uint8_t> Keys(size_t nSize, std::initializer_list<std::pair<size_t, uint8_t>> set) {
  std::vector<uint8_t> v(nSize, 0);
  for (const auto& p : set) v[p.first] = p.second;
  return v;
}

}  // namespace

TEST(FlowRows, FlowRowCountsCommandsAndNamesGroupAndId) {
  cEdFlow f;
  f.m_vCmd.resize(3);
  f.m_byId = 2;
  // Old text in the output string must be replaced, not appended to.
  std::string s = "junk";
  FormatFlowRow(s, 0, f);
  EXPECT_EQ(s, "×3 - B");
  f.m_vCmd.clear();
  // Group and ID count letters from 1, lower case for the group and upper case for the ID: 26
  // gives z, 2 gives B, and 0 gives "-".
  f.m_byGroup = 26;
  f.m_byId = 0;
  FormatFlowRow(s, 0, f);
  EXPECT_EQ(s, "×0 z -");
}

TEST(FlowRows, KeyCondRows) {
  struct Case {
    cEdKeyCond key;
    std::string strWant;
  };
  // State 1 means pressed. Names come out in index order, so {10, 5} prints 5 first, and judge 0,
  // 1 or 2 joins them with "+", "･" or "/".
  const Case aCase[] = {
      {Key(1, 0, 0, 0, Keys(19, {{1, 1}, {11, 1}})), "1～∞ ： ← + Z "},
      {Key(0, 5, 20, 1, Keys(19, {{0, 1}, {9, 1}, {18, 1}})), "5～20 ： 方n ･ 方向 ･ F "},
      {Key(0, 5, 20, 2, Keys(19, {{10, 1}, {5, 1}})), "5～20 ： ←↑ / アn "},
      // Released keys do not show; no pressed key leaves the time alone.
      {Key(1, 0, 0, 0, Keys(19, {{2, 2}, {12, 2}})), "1～∞ ： "},
      {Key(0, 1, 999, 0, Keys(19, {{3, 2}, {4, 1}})), "1～999 ： ↓ "},
      // Only the states the record holds are read.
      {Key(1, 0, 0, 0, Keys(5, {{4, 1}})), "1～∞ ： ↓ "},
      {Key(1, 0, 0, 0, Keys(30, {{18, 1}, {19, 1}, {29, 1}})), "1～∞ ： F "},
      {Key(1, 0, 0, 0, {}), "1～∞ ： "},
  };
  for (const Case& c : aCase) {
    std::string s = "junk";
    FormatKeyCondRow(s, 0, c.key);
    EXPECT_EQ(s, c.strWant);
  }
}

TEST(FlowRows, TriggerTable) {
  const std::string strDeath = "※実行時間0の並列実行コマンド（P-0）のみ実行可";
  const std::string strBefore = "※移動・アクション系以外の並列実行コマンド（P-）のみ実行可";
  // Indexed by trigger number: 1, 2, 4, 7 and 16 to 20 give 1.
  const int aTargetable[23] = {0, 1, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0};
  for (int n = 0; n < 23; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(FlowTriggerTargetable(n), aTargetable[n]);
    // A trigger without a note gives one space, not an empty string.
    EXPECT_EQ(FlowTriggerNote(n), n == 3 ? strDeath : n == 21 ? strBefore : std::string(" "));
  }
  // Numbers just outside 0 to 22 give 0.
  EXPECT_EQ(FlowTriggerTargetable(-1), 0);
  EXPECT_EQ(FlowTriggerTargetable(23), 0);
}
