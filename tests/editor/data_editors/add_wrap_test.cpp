/*
 * Checks through a table of cases that one step past either end of a range lands on the opposite
 * end, even in a one-value range.
 */
#include "editor/data_editors/add_wrap.h"

#include <gtest/gtest.h>

namespace {

TEST(AddWrapTest, WrapsAtBothEnds) {
  struct Case {
    int nValue, nStep, nMin, nMax, nWant;
  };
  const Case aCase[] = {
      {1, -1, 1, 9, 9}, {9, 1, 1, 9, 1},  {5, 1, 1, 9, 6}, {5, -1, 1, 9, 4},
      {3, 1, 3, 3, 3},  {3, -1, 3, 3, 3}, {0, 1, 0, 0, 0},
  };
  for (const Case& c : aCase)
    EXPECT_EQ(AddWrap(c.nValue, c.nStep, c.nMin, c.nMax), c.nWant)
        << c.nValue << " + " << c.nStep << " in " << c.nMin << ".." << c.nMax;
}

}  // namespace
