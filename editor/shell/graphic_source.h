// Which picture the editor draws for a block, character or item record, and
// from where: the sheet, the source rectangle, the target rectangle and
// whether it is scaled, for the record's graphic and for its mark.
//
// Graphic fields come from palettes and stages the user loads: any index,
// frame, facing, animation set or large-picture size may be out of range.
// Every source rectangle is clipped to the picture it reads (the target
// rectangle shrinks with it), so a plan never reads outside a picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "editor/shell/edit_sheet_table.h"

class cAnimeSet;
class cBmp_CharaExc;
class cEdChara;

// Record kinds.
enum : int { kGraphicRecBlock = 0, kGraphicRecChara = 1, kGraphicRecItem = 2 };
// Sheet kinds of a record's graphic.
enum : int {
  kGraphicBlock = 0,
  kGraphicChara = 1,
  kGraphicItem = 2,
  kGraphicShot = 3,
  kGraphicCharaExc = 4,  // the exception-character pictures ("専用bmp")
};

struct GraphicRect {
  int32_t x = 0, y = 0, w = 0, h = 0;
};

// One copy of a plan.
struct GraphicBlit {
  bool bCharaExc = false;  // from the exception pictures, else from the sheet table
  int32_t nSheet = 0;      // the place in that list
  GraphicRect src;
  GraphicRect dst;
  bool Scaled() const { return src.w != dst.w || src.h != dst.h; }
};

// What to draw: the graphic, then the mark over it; either may be absent.
struct GraphicPlan {
  bool bPicture = false;
  GraphicBlit picture;
  bool bMark = false;
  GraphicBlit mark;
  bool Nothing() const { return !bPicture && !bMark; }
};

// The arguments of one drawing.
struct GraphicRequest {
  int32_t x = 0, y = 0;
  int32_t nRecordKind = kGraphicRecBlock;
  int32_t nSheetKind = kGraphicBlock;
  int32_t nIndex = 0;  // 0: nothing at all
  int32_t nFrame = 0;
  const cEdChara* pChara = nullptr;  // the character record, or none
  int32_t nMarkShow = 0;             // non-zero: the mark is drawn
  int32_t nMark = 0;
  int32_t bSmall = 0;  // shrunk into the top-right quarter of the 32 x 32 cell
};

// The sizes of the pictures in memory; an empty or absent one is 0 x 0.
class cGraphicSizes {
 public:
  virtual ~cGraphicSizes() = default;
  virtual PictureSize Sheet(int nSheet) const = 0;
  virtual PictureSize CharaExc(size_t nPicture) const = 0;
};

GraphicPlan GraphicSource(const GraphicRequest& req, const cGraphicSizes& sizes,
                          const std::vector<cAnimeSet>& vAnimeSet,
                          const std::vector<cBmp_CharaExc>& vCharaExc);

// The mark alone; false when it draws nothing.
bool MarkSource(int32_t x, int32_t y, int32_t nMark, int32_t bSmall, const cGraphicSizes& sizes,
                GraphicBlit& out);
