/*
 * Checks the palette operations on plain vectors, with no dialog involved. Entries are tagged with
 * their original index, DoOperation rearranges the vector in place, and the tags read back give
 * the new order. The size limit is a separate question, put to DataMoveExceedsLimit with only a
 * count and the arguments, and the last test covers the collection of used character groups from a
 * stage grid.
 */
#include "editor/data_editors/data_move.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A palette of nCount blocks, each tagged with its own entry number.
std::vector<cEdBlock> Tagged(int nCount) {
  std::vector<cEdBlock> v(static_cast<size_t>(nCount));
  for (int i = 0; i < nCount; ++i) v[static_cast<size_t>(i)].m_wGraphicNo = static_cast<uint16_t>(i);
  return v;
}

// Widened to int so that the result compares directly with the literal lists in the cases.
std::vector<int> Tags(const std::vector<cEdBlock>& v) {
  std::vector<int> vTag;
  for (const cEdBlock& e : v) vTag.push_back(e.m_wGraphicNo);
  return vTag;
}

// The entries' tags after each operation on a 20-entry palette.
TEST(DataMoveTest, OperationsOnTwentyEntries) {
  // Positions refer to the numbering before the operation, and the run lands in front of that
  // entry: moving 3 to 10 puts it before old entry 10, at index 9. Position 20, the entry count,
  // appends. A move to a position inside the run or just behind it changes nothing, while a copy
  // there does insert. Delete ignores the position.
  const struct Case {
    const char* pName;
    DataMoveArgs args;
    std::vector<int> vWant;
  } aCase[] = {
      {"3..5 to 1", {3, 5, 1, kDataMove}, {0,  3,  4,  5,  1,  2,  6,  7,  8,  9,
                                           10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
      {"3 to 10", {3, 3, 10, kDataMove}, {0,  1,  2,  4,  5,  6,  7,  8,  9,  3,
                                          10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
      {"3..7 to 5", {3, 7, 5, kDataMove}, Tags(Tagged(20))},
      {"3..7 to 8", {3, 7, 8, kDataMove}, Tags(Tagged(20))},
      {"2..3 to 20", {2, 3, 20, kDataMove}, {0,  1,  4,  5,  6,  7,  8,  9,  10, 11,
                                             12, 13, 14, 15, 16, 17, 18, 19, 2,  3}},
      {"copy 2..3 at 2", {2, 3, 2, kDataCopyInsert}, {0, 1,  2,  3,  2,  3,  4,  5,  6,  7,  8,
                                                      9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
      {"copy 2..3 at 20", {2, 3, 20, kDataCopyInsert}, {0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                                        11, 12, 13, 14, 15, 16, 17, 18, 19, 2, 3}},
      {"delete 1..1",
       {1, 1, 5, kDataDelete},
       {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
      {"delete 15..19", {15, 19, 1, kDataDelete}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {"to < from", {5, 4, 1, kDataMove}, Tags(Tagged(20))},
      {"to < from, copy", {5, 4, 1, kDataCopyInsert}, Tags(Tagged(20))},
      {"to < from, delete", {5, 4, 1, kDataDelete}, Tags(Tagged(20))},
      // Entry 0 stays whatever comes: a run or position reaching it, or a
      // run past the end, does nothing.
      {"from 0", {0, 2, 5, kDataMove}, Tags(Tagged(20))},
      {"delete from 0", {0, 2, 5, kDataDelete}, Tags(Tagged(20))},
      {"to position 0", {3, 4, 0, kDataMove}, Tags(Tagged(20))},
      {"copy at 0", {3, 4, 0, kDataCopyInsert}, Tags(Tagged(20))},
      {"to past the end", {18, 20, 1, kDataDelete}, Tags(Tagged(20))},
      {"unknown operation", {3, 4, 1, 3}, Tags(Tagged(20))},
  };
  for (const Case& c : aCase) {
    // A fresh palette for each row, because DoOperation changes the vector it is given.
    std::vector<cEdBlock> v = Tagged(20);
    DoOperation(v, c.args);
    EXPECT_EQ(Tags(v), c.vWant) << c.pName;
  }
}

// The three record types take the same operation.
TEST(DataMoveTest, CharactersAndItems) {
  std::vector<cEdChara> vChara(6);
  std::vector<cEdItem> vItem(6);
  for (int i = 0; i < 6; ++i) {
    // Characters are tagged through HP and items through the graphic number; both must end in the
    // same order.
    vChara[static_cast<size_t>(i)].m_nHP = i;
    vItem[static_cast<size_t>(i)].m_wGraphicNo = static_cast<uint16_t>(i);
  }
  DoOperation(vChara, {4, 5, 1, kDataMove});
  DoOperation(vItem, {4, 5, 1, kDataMove});
  const std::vector<int> vWant = {0, 4, 5, 1, 2, 3};
  for (size_t i = 0; i < vWant.size(); ++i) {
    EXPECT_EQ(vChara[i].m_nHP, vWant[i]);
    EXPECT_EQ(vItem[i].m_wGraphicNo, vWant[i]);
  }
}

// 10000 entries, entry 0 with them, is the most a copy may leave.
TEST(DataMoveTest, CopiesStopAtTheLimit) {
  // Only a copy adds entries: 9990 plus the run 1..10 makes exactly 10000 and passes, 1..11 makes
  // 10001 and is refused. Moves and deletes are never refused here, and neither is the reversed
  // run 20..1, which adds nothing even to a full palette.
  const struct {
    size_t nCount;
    DataMoveArgs args;
    bool bRefused;
  } aCase[] = {
      {9990, {1, 20, 5, kDataCopyInsert}, true},   {9990, {1, 10, 5, kDataCopyInsert}, false},
      {9990, {1, 11, 5, kDataCopyInsert}, true},   {10000, {1, 1, 5, kDataCopyInsert}, true},
      {9990, {1, 20, 5, kDataMove}, false},        {9990, {1, 20, 5, kDataDelete}, false},
      {10000, {20, 1, 5, kDataCopyInsert}, false},
  };
  for (const auto& c : aCase) {
    EXPECT_EQ(DataMoveExceedsLimit(c.nCount, c.args), c.bRefused)
        << c.nCount << " " << c.args.nFrom << ".." << c.args.nTo << " op " << c.args.nOperation;
  }
}

// Grouped characters mark their groups; numbers past 59 and ungrouped
// characters mark none.
TEST(DataMoveTest, UsedGroupsOfThePlacedCharacters) {
  cStageGrid<cEdChara> grid;
  grid.assign(100);
  // Group 7 appears twice and must simply stay marked. 59 is the last valid number, 60 the first
  // outside, and 65535 the largest the field holds. The last row has a valid number but its group
  // flag is off.
  const struct {
    size_t nCell;
    uint8_t bGroup;
    uint16_t wGroup;
  } aPlaced[] = {{3, 1, 7}, {50, 1, 7}, {51, 1, 59}, {60, 1, 60}, {61, 1, 65535}, {99, 0, 3}};
  for (const auto& p : aPlaced) {
    grid[p.nCell].m_bGroup = p.bGroup;
    grid[p.nCell].m_wGroupNo = p.wGroup;
  }
  const CharaGroupFlags used = UsedCharaGroups(grid);
  // Every flag is compared, not just the two expected ones. Group 0 must stay unmarked too, so the
  // default characters in the other cells may not count as grouped.
  for (int i = 0; i < kCharaGroupCount; ++i) EXPECT_EQ(used[static_cast<size_t>(i)], i == 7 || i == 59) << i;
}

}  // namespace
