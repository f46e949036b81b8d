// Where a window opens on the screen. Its opener names a place (the one its
// own rule gives, or where the system put it); the window stays there when
// it lies there wholly inside the work area, and otherwise moves the least
// distance that brings it in. A window that stands beside its owner (a
// palette beside its editor) is also kept off the owner's rectangle when
// the work area has room for it on one of the owner's four sides.
//
// A window larger than the work area cannot lie inside it: it keeps its top
// edge (the caption) at the work area's top and its right edge (where a
// sheet's and most dialogs' buttons and the close box are) at the work
// area's right.
#pragma once

struct cScreenRect {
  int nLeft = 0;
  int nTop = 0;
  int nRight = 0;
  int nBottom = 0;

  int Width() const { return nRight - nLeft; }
  int Height() const { return nBottom - nTop; }
  bool Overlaps(const cScreenRect& o) const {
    return nLeft < o.nRight && o.nLeft < nRight && nTop < o.nBottom && o.nTop < nBottom;
  }
  bool Inside(const cScreenRect& o) const {
    return nLeft >= o.nLeft && nTop >= o.nTop && nRight <= o.nRight && nBottom <= o.nBottom;
  }
};

struct cScreenPoint {
  int nX = 0;
  int nY = 0;

  friend bool operator==(const cScreenPoint& a, const cScreenPoint& b) {
    return a.nX == b.nX && a.nY == b.nY;
  }
};

// The top-left corner for a window that wants rcWanted (its place and
// size); pBeside, when given, is the owner's rectangle it should not cover.
cScreenPoint PlaceOnWorkArea(const cScreenRect& rcWanted, const cScreenRect& rcWork,
                             const cScreenRect* pBeside = nullptr);
