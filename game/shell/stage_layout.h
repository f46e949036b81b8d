// The arithmetic of the stage's layers and status bar, apart from the
// drawing: where the status items stand, how long a bar is, where the tiles
// of a background picture start and which map cells lie on the screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// --- Status bar ---
const int kStatusItems = 5;
const int kStatusBarWidth = 638;  // the width the items and gaps share
const int kStatusBarLen = 50;     // the HP and SP bars
const int kStatusCell = 16;       // an icon, and a character of a label

// What the layout needs of one status item.
struct cStatusItemShape {
  int32_t bShown = 0;
  int32_t bIcon = 0;
  std::string strLabel;
  int32_t nDigits = 0;
};

// The width of an item: its icon or its label (16 a character), then the
// bar (items 2 and 3) or the reserved digits.
int32_t StatusItemWidth(int nItem, const cStatusItemShape& item);

// The left edge of each item (-1 for one not shown): the gap left over by
// the shown items is shared out evenly before, between and after them.
std::vector<int32_t> StatusItemPositions(const std::vector<cStatusItemShape>& vItem);

// The length of a bar of kStatusBarLen for value of maximum: 0 for no
// maximum, and never outside the bar.
int32_t StatusBarLength(int64_t nValue, int64_t nMax);

// --- Background tiles ---
// One run of tiles along an axis: the first tile, partial, from nSrc of the
// picture at screen position 0, then whole tiles every nSize.
struct cTileRun {
  int32_t nSrc = 0;    // where the first tile starts in the picture
  int32_t nCount = 0;  // tiles along the axis, at most kMaxTiles
};
const int32_t kMaxTiles = 1000;

// The picture origin of a layer along an axis: the screen position (in
// dots from the map's corner, margin taken off) times the factor, plus the
// automatic offset when it scrolls by itself.
int64_t TileOrigin(int64_t nScreenPos, double dFactor, int bAuto, double dAutoOffset);
// The run of tiles of a picture nSize long that covers nView dots from
// origin nOrigin (wrapped into the picture, never negative).
cTileRun TileRunOf(int64_t nOrigin, int32_t nSize, int32_t nView);

// An automatic offset moved by one frame's speed and brought back into
// [0, nSize) (unchanged for a picture of no size).
double WrapAutoOffset(double dOffset, double dSpeed, int32_t nSize);

// --- Block layers ---
const int32_t kBlockDots = 32;  // a map cell
const int kVisibleColumns = 21;
const int kVisibleRows = 16;

// The first map cell and the pixel shift of the visible block cells along
// an axis at a scroll position.
struct cCellWindow {
  int32_t nFirst = 0;  // first cell
  int32_t nShift = 0;  // screen x (y) of that cell is -nShift
};
cCellWindow CellWindowAt(double dScrollPos);
