// How combo box positions stand for values: position plus offset, or a
// value table; positions that stand for no value are never confirmed.
#include "framework/windows/combo_map.h"

#include <gtest/gtest.h>

#include "base/report.h"
#include "tests/support/platform_host.h"

namespace {

TEST(ComboMap, PositionPlusOffset) {
  cComboMap<int> m;
  m.m_nOffset = 1;  // four labels: values 1 to 4
  EXPECT_EQ(m.DataToPos(3), 2);
  EXPECT_EQ(m.DataToPos(0), -1);  // not an item: no selection
  EXPECT_EQ(m.PosToData(2), 3);
  EXPECT_EQ(m.PosToData(-1), 0);  // no selection reads as offset - 1
  int n = 99;
  EXPECT_TRUE(m.ValueAt(0, n));
  EXPECT_EQ(n, 1);
  n = 99;
  EXPECT_FALSE(m.ValueAt(-1, n));  // confirmed, it leaves the value
  EXPECT_EQ(n, 99);

  cComboMap<short> neg;
  neg.m_nOffset = -1;
  EXPECT_EQ(neg.DataToPos(-1), 0);
  EXPECT_EQ(neg.PosToData(3), 2);
  cComboMap<unsigned int> big;
  EXPECT_EQ(big.DataToPos(4294967295u), -1);
}

TEST(ComboMap, ValueTable) {
  const std::vector<signed char> table = {10, 20, 30};
  cComboMap<signed char> m;
  m.m_nOffset = 5;  // not used with a table but for no selection
  m.m_pTable = &table;
  EXPECT_EQ(m.DataToPos(20), 1);
  EXPECT_EQ(m.DataToPos(25), -1);
  EXPECT_EQ(m.PosToData(2), 30);
  EXPECT_EQ(m.PosToData(-1), 4);
  signed char c = 7;
  EXPECT_TRUE(m.ValueAt(1, c));
  EXPECT_EQ(c, 20);
  c = 7;
  EXPECT_FALSE(m.ValueAt(3, c));
  EXPECT_FALSE(m.ValueAt(-1, c));
  EXPECT_EQ(c, 7);

  // A position beyond the table reads as -1, with a box for the authors.
  ErrLogSet(0, "");
  EXPECT_EQ(m.PosToData(3), -1);
  EXPECT_TRUE(qvtest::TakeShownBoxes().empty());
}

TEST(ComboMap, AdjustKeepsTheSelectionWithinTheItems) {
  EXPECT_EQ(cComboMap<int>::AdjustPos(-1, 4), 0);
  EXPECT_EQ(cComboMap<int>::AdjustPos(5, 4), 3);
  EXPECT_EQ(cComboMap<int>::AdjustPos(2, 4), 2);
  EXPECT_EQ(cComboMap<int>::AdjustPos(-1, 0), 0);  // an empty list keeps no selection
}

}  // namespace
