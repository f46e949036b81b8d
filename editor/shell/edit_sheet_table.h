// The editor's picture sheets: what each place of the table holds and how
// it is loaded, and the copies that build the five chip sheets of the chip
// picker from the loaded sheets.
#pragma once

#include <cstdint>
#include <vector>

// Places in the table (g_EditBmp, editor/shell/edit_sheets_win.h).
enum eEditSheet : int {
  kEditSheetBack = 0,  // the stage's first background layer
  kEditSheetBlock = 1,
  kEditSheetChara = 2,  // 2 to 17: Character1..8, each as in its file, then mirrored
  kEditSheetItem = 18,
  kEditSheetItemMini = 19,
  kEditSheetShot = 20,
  kEditSheetShotMirrored = 21,
  kEditSheetMark = 22,
  kEditSheetWorldBack = 23,  // the world map's background
  kEditSheetWorldChip = 24,
  kEditSheetWorldEvent = 25,
  kEditSheetSymbol = 26,
  kEditSheetAccessory = 27,
  kEditSheetChips = 28,  // 28 to 32: the chip sheets, block, character, item, shot, mark
  kEditSheetCount = 33,
};

const int kCharaSheetFiles = 8;
const int kChipSheetCount = 5;
const int kChipSheetW = 256;  // 8 columns of 15 chips of 32 x 32
const int kChipSheetH = 480;

// How one sheet is loaded.
struct EditSheetLoad {
  const char* pPath;  // "E": an empty surface of kChipSheetW x kChipSheetH
  uint32_t dwDepth;   // bits per pixel of an empty surface
  uint32_t bMask;     // drawn with its transparent colour left out
  int32_t nMirrorW;   // non-zero: mirrored in cells of this width
};
extern const EditSheetLoad g_EditSheetLoad[kEditSheetCount];

// True for the two background sheets, whose names come from the stage and
// the world map and which may stay empty.
bool IsOptionalEditSheet(int nSheet);

struct PictureSize {
  int32_t nWidth = 0;
  int32_t nHeight = 0;
};

// A rectangle of one sheet copied to another, through the source's mask
// when it has one.
struct SheetCopy {
  int32_t nFrom = 0;
  int32_t nTo = 0;
  int32_t sx = 0, sy = 0, w = 0, h = 0;
  int32_t dx = 0, dy = 0;
};

// The copies that fill the chip sheets once the others are loaded (the
// character, item, shot and mark chip sheets are made black first), each
// clipped to its source sheet (sizes by place in the table); copies of
// nothing are left out.
std::vector<SheetCopy> ChipSheetCopies(const PictureSize (&sizes)[kEditSheetCount]);
