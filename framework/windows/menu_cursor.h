// The cursor of the menus: a stack of cursor levels, so that a sub-menu
// pushes a level on entry and pops it on exit and its parent finds its
// cursor where it was. The object only computes positions from the
// direction bits (1 left, 2 right, 4 up, 8 down); the menus draw the cursor
// and play its sound. The editor keeps its map cursor on one too.
#pragma once

#include <cstdint>
#include <vector>

// One level: the cell under the cursor and its position in dots.
struct cCursorRec {
  int32_t nColumn = 0;
  int32_t nRow = 0;
  int32_t nX = 0;
  int32_t nY = 0;

  friend bool operator==(const cCursorRec& a, const cCursorRec& b) {
    return a.nColumn == b.nColumn && a.nRow == b.nRow && a.nX == b.nX && a.nY == b.nY;
  }
};

class cMenuCursor {
 public:
  // Direction bits of the input record.
  enum : int { kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };
  // Pop modes.
  enum : int { kPopZero = 0, kPopKeep = 1, kPopTake = 2 };

  // One zeroed level.
  cMenuCursor();
  // m_pTop and m_pBelow point into the own levels.
  cMenuCursor(const cMenuCursor&) = delete;
  cMenuCursor& operator=(const cMenuCursor&) = delete;

  // Exactly one level, zeroed.
  void Reset();
  // A new zeroed level on top; with bCopy 1, and two levels or more
  // already, a copy of the level under it.
  void Push(int bCopy);
  // With two levels or more the top one goes; the new top is zeroed
  // (kPopZero), kept (kPopKeep) or given the removed level's values
  // (kPopTake). With one level nothing happens.
  void Pop(int nMode);
  // Moves the top level's cell by the direction bits in a grid of nColumns
  // by nRows, wrapping at its edges (a cell left outside the grid by a
  // menu comes back into it), and places it at (x0 + dx * column,
  // y0 + dy * row). An empty grid (no columns or no rows) moves nothing.
  void Move(int nDir, int x0, int y0, int dx, int dy, int nColumns, int nRows);
  // Moves in a list of nCount items of which nVisible show from *pFirst
  // on, without wrapping: up and down step the row (bVertical) or the
  // column, scrolling the window at its edges; with bPageKeys left and right
  // turn pages. The cursor is placed nStep dots per item from nOrigin on
  // the list's axis and at nOther on the other.
  void Scroll(int nDir, int bVertical, int32_t* pFirst, int nOrigin, int nStep, int nOther, int nVisible,
              int nCount, int bPageKeys);

  int Depth() const { return static_cast<int>(m_vLevel.size()); }

  // The current level, and the one under it (null with one level). Menus
  // read and write the current level directly.
  cCursorRec* m_pTop = nullptr;
  cCursorRec* m_pBelow = nullptr;

 private:
  // Both pointers after a change of the levels' count.
  void Relink();

  std::vector<cCursorRec> m_vLevel;
};

// The cursor every menu of the program moves.
extern cMenuCursor g_MenuCursor;
