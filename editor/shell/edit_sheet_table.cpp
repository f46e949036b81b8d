/*
 * Holds the load settings of the editor's sheets and computes the copies that compose the chip
 * sheets. ChipSheetCopies only does arithmetic on the sizes it is given: AddCopy clips each
 * rectangle and appends it to a list, and the caller does the blitting.
 */
#include "editor/shell/edit_sheet_table.h"

#include <algorithm>

// A row's position is its eEditSheet value, so rows cannot be reordered alone. A file listed twice
// is loaded plain, then mirrored: Character1 fills places 2 and 3.
const EditSheetLoad g_EditSheetLoad[kEditSheetCount] = {
    {"bmp\\Back.bmp", 0, 0, 0},
    {"bmp\\Block.bmp", 0, 0, 0},
    {"bmp\\Character1.bmp", 0, 1, 0},
    {"bmp\\Character1.bmp", 0, 1, 32},
    {"bmp\\Character2.bmp", 0, 1, 0},
    {"bmp\\Character2.bmp", 0, 1, 32},
    {"bmp\\Character3.bmp", 0, 1, 0},
    {"bmp\\Character3.bmp", 0, 1, 32},
    {"bmp\\Character4.bmp", 0, 1, 0},
    {"bmp\\Character4.bmp", 0, 1, 32},
    {"bmp\\Character5.bmp", 0, 1, 0},
    {"bmp\\Character5.bmp", 0, 1, 32},
    {"bmp\\Character6.bmp", 0, 1, 0},
    {"bmp\\Character6.bmp", 0, 1, 32},
    {"bmp\\Character7.bmp", 0, 1, 0},
    {"bmp\\Character7.bmp", 0, 1, 32},
    {"bmp\\Character8.bmp", 0, 1, 0},
    {"bmp\\Character8.bmp", 0, 1, 32},
    {"bmp\\Item.bmp", 0, 1, 0},
    {"bmp\\Item_Mini.bmp", 0, 1, 0},
    {"bmp\\Shot.bmp", 0, 1, 0},
    {"bmp\\Shot.bmp", 0, 1, 16},
    {"bmp\\Mark.bmp", 0, 1, 0},
    {"bmp\\WorldBack.bmp", 0, 0, 0},
    {"bmp\\WorldMapChip.bmp", 0, 1, 0},
    {"bmp\\WorldEvent.bmp", 0, 1, 0},
    {"bmp\\Symbol.bmp", 0, 1, 0},
    {"bmp\\Accessory.bmp", 0, 1, 0},
    {"E", 8, 1, 0},
    {"E", 8, 1, 0},
    {"E", 8, 1, 0},
    {"E", 8, 1, 0},
    {"E", 8, 1, 0},
};

bool IsOptionalEditSheet(int nSheet) {
  return nSheet == kEditSheetBack || nSheet == kEditSheetWorldBack;
}

namespace {

const int kSheetCell = 32;
const int kShotCell = 16;
const int kShotColumns = 4;
const int kShotRows = 30;  // two chip columns of 15 per shot column
const int kChipRows = 15;
const int kItemColumn = 64;  // an item's two frames side by side

// Continues from kEditSheetChips, giving 28 to 32, the table's last five rows.
enum { kChipBlock = kEditSheetChips, kChipChara, kChipItem, kChipShot, kChipMark };

// Adds the copy of (sx, sy, w, h) of sheet nFrom to (dx, dy) of sheet nTo,
// cut to what lies inside the source.
void AddCopy(std::vector<SheetCopy>& v, const PictureSize (&sizes)[kEditSheetCount], int nFrom, int nTo,
             int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy) {
  const PictureSize& s = sizes[nFrom];
  const int32_t x0 = std::max(sx, 0), y0 = std::max(sy, 0);
  const int32_t x1 = std::min(sx + w, s.nWidth), y1 = std::min(sy + h, s.nHeight);
  // An unloaded source of 0 x 0 ends here too, so callers need no check of their own.
  if (x1 <= x0 || y1 <= y0) return;
  SheetCopy c;
  c.nFrom = nFrom;
  c.nTo = nTo;
  c.sx = x0;
  c.sy = y0;
  c.w = x1 - x0;
  c.h = y1 - y0;
  // What is cut off at the left or top shifts the target equally, keeping the remaining pixels in
  // place: sx = -8 with dx = 0 gives dx = 8.
  c.dx = dx + (x0 - sx);
  c.dy = dy + (y0 - sy);
  v.push_back(c);
}

}  // namespace

std::vector<SheetCopy> ChipSheetCopies(const PictureSize (&sizes)[kEditSheetCount]) {
  std::vector<SheetCopy> v;
  AddCopy(v, sizes, kEditSheetBlock, kChipBlock, 0, 0, kChipSheetW, kChipSheetH, 0, 0);
  for (int i = 0; i < kCharaSheetFiles; ++i) {
    // The step of 2 skips the mirrored sheets: i = 3 takes the first column of place 8,
    // Character4, to x = 96.
    AddCopy(v, sizes, kEditSheetChara + 2 * i, kChipChara, 0, 0, kSheetCell, kChipSheetH, kSheetCell * i, 0);
  }
  for (int i = 0; i < kCharaSheetFiles; ++i) {
    // Only the first of the two frames is taken: i = 3 reads x = 192 and writes x = 96.
    AddCopy(v, sizes, kEditSheetItem, kChipItem, kItemColumn * i, 0, kSheetCell, kChipSheetH, kSheetCell * i, 0);
  }
  // Each 16 x 16 shot lands centred in its chip, so the chip's number is
  // the shot's graphic number.
  for (int i = 0; i < kShotColumns; ++i) {
    for (int j = 0; j < kShotRows; ++j) {
      // With i = 1 and j = 17 the source is (32, 272); 17 / 15 = 1 and 17 % 15 = 2 put it at (104,
      // 72), in chip column 3, row 2.
      AddCopy(v, sizes, kEditSheetShot, kChipShot, kSheetCell * i, kShotCell * j, kShotCell, kShotCell,
              j / kChipRows * kSheetCell + 2 * kSheetCell * i + 8, j % kChipRows * kSheetCell + 8);
    }
  }
  AddCopy(v, sizes, kEditSheetMark, kChipMark, 0, 0, kChipSheetW, kChipSheetH, 0, 0);
  return v;
}
