/*
 * Keeps a stack of cursor levels and computes the cell and dot position of the top one. Push and
 * Pop change the stack and then relink the public pointers; Move and Scroll write through m_pTop.
 * Move wraps at the grid's edges, while Scroll clamps to the list.
 */
#include "framework/windows/menu_cursor.h"

#include <algorithm>
#include <cstdint>

cMenuCursor g_MenuCursor;

namespace {

// Dots of a cursor position, kept in an int whatever the menu passed.
int32_t Place(int nOrigin, int nStep, int64_t nIndex) {
  const int64_t n = int64_t{nOrigin} + int64_t{nStep} * nIndex;
  return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}

// One step of a cell coordinate with wrap into 0 .. nSize - 1.
int32_t WrapStep(int32_t n, int nDelta, int nSize) {
  const int64_t m = int64_t{n} + nDelta;
  // A cell outside the grid comes back even without a step: among 5 cells, 7 becomes 0 and -3
  // becomes 4.
  if (m < 0) return nSize - 1;
  if (m >= nSize) return 0;
  return static_cast<int32_t>(m);
}

}  // namespace

cMenuCursor::cMenuCursor() {
  Reset();
}

// Growing the vector can move its levels, so both pointers may be stale until this runs. It needs
// at least one level.
void cMenuCursor::Relink() {
  m_pTop = &m_vLevel.back();
  m_pBelow = m_vLevel.size() >= 2 ? &m_vLevel[m_vLevel.size() - 2] : nullptr;
}

void cMenuCursor::Reset() {
  m_vLevel.assign(1, cCursorRec());
  Relink();
}

void cMenuCursor::Push(int bCopy) {
  // Only a level above the bottom one is copied: the first sub-menu starts
  // at its first item.
  const bool bTakeCopy = bCopy == 1 && m_vLevel.size() >= 2;
  m_vLevel.emplace_back();
  // After the growth, size - 2 is the former top.
  if (bTakeCopy) m_vLevel.back() = m_vLevel[m_vLevel.size() - 2];
  Relink();
}

void cMenuCursor::Pop(int nMode) {
  if (m_vLevel.size() < 2) return;
  // Copied by value, since pop_back destroys the level that kPopTake still needs.
  const cCursorRec removed = m_vLevel.back();
  m_vLevel.pop_back();
  if (nMode == kPopZero) m_vLevel.back() = cCursorRec();
  if (nMode == kPopTake) m_vLevel.back() = removed;
  Relink();
}

void cMenuCursor::Move(int nDir, int x0, int y0, int dx, int dy, int nColumns, int nRows) {
  if (nColumns <= 0 || nRows <= 0) return;
  cCursorRec& c = *m_pTop;
  const int nDx = (nDir & kLeft) ? -1 : (nDir & kRight) ? 1 : 0;
  const int nDy = (nDir & kUp) ? -1 : (nDir & kDown) ? 1 : 0;
  c.nColumn = WrapStep(c.nColumn, nDx, nColumns);
  c.nRow = WrapStep(c.nRow, nDy, nRows);
  c.nX = Place(x0, dx, c.nColumn);
  c.nY = Place(y0, dy, c.nRow);
}

void cMenuCursor::Scroll(int nDir, int bVertical, int32_t* pFirst, int nOrigin, int nStep, int nOther,
                         int nVisible, int nCount, int bPageKeys) {
  cCursorRec& c = *m_pTop;
  int32_t nLocalFirst = 0;
  int32_t& nFirstRef = pFirst != nullptr ? *pFirst : nLocalFirst;
  int64_t p = bVertical ? c.nRow : c.nColumn;
  int64_t f = nFirstRef;
  if (nDir & kUp) {
    if (p - f < 1) --f;
    --p;
  } else if (nDir & kDown) {
    // With 5 visible from 0, down on item 4 makes the first 1 and the item 5.
    if (p - f >= int64_t{nVisible} - 1) ++f;
    ++p;
  }
  if (bPageKeys) {
    const int64_t nPage = int64_t{nVisible} - 1;
    if (nDir & kRight) {
      // With 12 items and 5 visible, right from first 0 and item 2 gives 4 and 6, then 7 and 10
      // after the clamp below. The last page now shows, so the next press goes to item 11.
      if (f == int64_t{nCount} - nVisible) {
        p = int64_t{nCount} - 1;
      } else {
        f += nPage;
        p += nPage;
      }
    } else if (nDir & kLeft) {
      if (f == 0) {
        p = 0;
      } else {
        f -= nPage;
        p -= nPage;
      }
    }
  }
  p = std::max<int64_t>(std::min<int64_t>(p, int64_t{nCount} - 1), 0);
  if (f < 0) {
    f = 0;
  } else {
    // A list shorter than its window keeps its first at 0.
    f = std::min<int64_t>(f, std::max<int64_t>(int64_t{nCount} - nVisible, 0));
  }
  nFirstRef = static_cast<int32_t>(f);
  (bVertical ? c.nRow : c.nColumn) = static_cast<int32_t>(p);
  const int32_t nAlong = Place(nOrigin, nStep, p - f);
  c.nX = bVertical ? nOther : nAlong;
  c.nY = bVertical ? nAlong : nOther;
}
