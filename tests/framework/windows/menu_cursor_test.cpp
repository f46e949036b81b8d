// The menu cursor stack: levels pushed and popped, moves in a grid with
// wrap, scrolls in long lists with page keys.
#include "framework/windows/menu_cursor.h"

#include <gtest/gtest.h>

std::ostream& operator<<(std::ostream& os, const cCursorRec& r) {
  return os << "{" << r.nColumn << ", " << r.nRow << ", " << r.nX << ", " << r.nY << "}";
}

namespace {

using C = cMenuCursor;

cCursorRec CursorRec(int32_t nColumn, int32_t nRow, int32_t nX, int32_t nY) {
  cCursorRec r;
  r.nColumn = nColumn;
  r.nRow = nRow;
  r.nX = nX;
  r.nY = nY;
  return r;
}

TEST(MenuCursorTest, LevelsArePushedAndPopped) {
  cMenuCursor m;
  ASSERT_NE(m.m_pTop, nullptr);
  EXPECT_EQ(m.m_pBelow, nullptr);
  *m.m_pTop = CursorRec(1, 2, 3, 4);
  // Pop on one level changes nothing.
  m.Pop(C::kPopZero);
  EXPECT_EQ(m.Depth(), 1);
  EXPECT_EQ(*m.m_pTop, CursorRec(1, 2, 3, 4));
  EXPECT_EQ(m.m_pBelow, nullptr);
  // The first level pushed over the bottom one starts zeroed even when a
  // copy is asked for; later ones copy the level under them.
  m.Push(1);
  EXPECT_EQ(m.Depth(), 2);
  EXPECT_EQ(*m.m_pTop, cCursorRec());
  EXPECT_EQ(*m.m_pBelow, CursorRec(1, 2, 3, 4));
  *m.m_pTop = CursorRec(5, 6, 7, 8);
  m.Push(1);
  EXPECT_EQ(*m.m_pTop, CursorRec(5, 6, 7, 8));
  m.Push(0);
  EXPECT_EQ(*m.m_pTop, cCursorRec());
  EXPECT_EQ(m.Depth(), 4);

  // Pop modes: zero the new top, keep it, or give it the removed values.
  *m.m_pTop = CursorRec(9, 9, 9, 9);
  m.Pop(C::kPopTake);
  EXPECT_EQ(*m.m_pTop, CursorRec(9, 9, 9, 9));
  EXPECT_EQ(*m.m_pBelow, CursorRec(5, 6, 7, 8));
  m.Pop(C::kPopKeep);
  EXPECT_EQ(*m.m_pTop, CursorRec(5, 6, 7, 8));
  m.Pop(C::kPopZero);
  EXPECT_EQ(*m.m_pTop, cCursorRec());
  EXPECT_EQ(m.m_pBelow, nullptr);

  m.Push(0);
  m.Push(0);
  m.Reset();
  EXPECT_EQ(m.Depth(), 1);
  EXPECT_EQ(*m.m_pTop, cCursorRec());
  EXPECT_EQ(m.m_pBelow, nullptr);
}

TEST(MenuCursorTest, PointersFollowTheLevelsWhenTheyGrow) {
  cMenuCursor m;
  for (int i = 1; i <= 100; ++i) {
    m.Push(0);
    m.m_pTop->nRow = i;
    ASSERT_EQ(m.m_pBelow->nRow, i - 1);
  }
  for (int i = 99; i >= 0; --i) {
    m.Pop(C::kPopKeep);
    ASSERT_EQ(m.m_pTop->nRow, i);
  }
}

struct MoveCase {
  const char* name;
  cCursorRec start;
  int nDir, nColumns, nRows;
  cCursorRec expected;  // placed at x0 10, y0 20, dx 100, dy 16
};

TEST(MenuCursorTest, MoveWrapsInItsGrid) {
  const MoveCase cases[] = {
      {"right in one column stays", CursorRec(0, 0, 0, 0), C::kRight, 1, 3, CursorRec(0, 0, 10, 20)},
      {"up from row 0 of 3", CursorRec(0, 0, 0, 0), C::kUp, 1, 3, CursorRec(0, 2, 10, 52)},
      {"down from the last row", CursorRec(0, 2, 0, 0), C::kDown, 1, 3, CursorRec(0, 0, 10, 20)},
      {"left from column 0", CursorRec(0, 1, 0, 0), C::kLeft, 4, 3, CursorRec(3, 1, 310, 36)},
      {"both axes at once", CursorRec(1, 1, 0, 0), C::kRight | C::kDown, 4, 3, CursorRec(2, 2, 210, 52)},
      {"left wins over right", CursorRec(1, 0, 0, 0), C::kLeft | C::kRight, 4, 3, CursorRec(0, 0, 10, 20)},
      {"no direction only places", CursorRec(1, 1, 0, 0), 0, 4, 3, CursorRec(1, 1, 110, 36)},
      // A row a menu left outside the grid comes back into it.
      {"row beyond the grid", CursorRec(0, 7, 0, 0), 0, 1, 3, CursorRec(0, 0, 10, 20)},
      {"row below the grid", CursorRec(0, -5, 0, 0), 0, 1, 3, CursorRec(0, 2, 10, 52)},
      {"largest row goes down", CursorRec(0, INT32_MAX, 0, 0), C::kDown, 1, 3, CursorRec(0, 0, 10, 20)},
      // No columns or no rows: nothing moves, nothing is placed.
      {"no rows", CursorRec(0, 1, 5, 5), C::kDown, 1, 0, CursorRec(0, 1, 5, 5)},
      {"no columns", CursorRec(1, 1, 5, 5), C::kUp, 0, 3, CursorRec(1, 1, 5, 5)},
      {"negative rows", CursorRec(0, 1, 5, 5), C::kUp, 1, -1, CursorRec(0, 1, 5, 5)},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    cMenuCursor m;
    *m.m_pTop = c.start;
    m.Move(c.nDir, 10, 20, 100, 16, c.nColumns, c.nRows);
    EXPECT_EQ(*m.m_pTop, c.expected);
  }
}

struct ScrollCase {
  const char* name;
  int32_t nRow, nFirst;
  int nDir, nVisible, nCount, bPageKeys;
  int32_t nRowAfter, nFirstAfter;
};

TEST(MenuCursorTest, ScrollMovesInLongLists) {
  const ScrollCase cases[] = {
      {"down inside the window", 3, 0, C::kDown, 10, 25, 0, 4, 0},
      {"down at the window's end scrolls", 9, 0, C::kDown, 10, 25, 0, 10, 1},
      {"up at the window's top scrolls", 5, 5, C::kUp, 10, 25, 0, 4, 4},
      {"down at the last item stays", 24, 15, C::kDown, 10, 25, 0, 24, 15},
      {"up at the first item stays", 0, 0, C::kUp, 10, 25, 0, 0, 0},
      {"page right on the last page goes to the end", 17, 15, C::kRight, 10, 25, 1, 24, 15},
      {"page left on the first page goes to the start", 6, 0, C::kLeft, 10, 25, 1, 0, 0},
      {"page right", 2, 0, C::kRight, 10, 25, 1, 11, 9},
      {"page right near the end clamps", 12, 10, C::kRight, 10, 25, 1, 21, 15},
      {"page left", 14, 10, C::kLeft, 10, 25, 1, 5, 1},
      {"page keys off", 2, 0, C::kRight, 10, 25, 0, 2, 0},
      {"fewer items than visible", 4, 0, C::kDown, 10, 5, 0, 4, 0},
      {"fewer items, page right", 1, 0, C::kRight, 10, 5, 1, 4, 0},
      {"no items", 0, 0, C::kDown, 10, 0, 1, 0, 0},
  };
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(c.name);
    cMenuCursor m;
    m.m_pTop->nRow = c.nRow;
    int32_t nFirst = c.nFirst;
    m.Scroll(c.nDir, 1, &nFirst, 100, 20, 50, c.nVisible, c.nCount, c.bPageKeys);
    EXPECT_EQ(m.m_pTop->nRow, c.nRowAfter);
    EXPECT_EQ(nFirst, c.nFirstAfter);
    EXPECT_EQ(m.m_pTop->nY, 100 + 20 * (c.nRowAfter - c.nFirstAfter));
    EXPECT_EQ(m.m_pTop->nX, 50);
  }
}

TEST(MenuCursorTest, HorizontalScrollUsesTheColumn) {
  cMenuCursor m;
  m.m_pTop->nColumn = 3;
  m.m_pTop->nRow = 7;
  int32_t nFirst = 0;
  // Up and down step the column in a horizontal list too.
  m.Scroll(C::kDown, 0, &nFirst, 40, 64, 300, 4, 10, 0);
  EXPECT_EQ(*m.m_pTop, CursorRec(4, 7, 40 + 64 * 3, 300));
  EXPECT_EQ(nFirst, 1);
}

}  // namespace
