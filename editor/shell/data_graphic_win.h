// Drawing a palette entry or a placed record into a surface: its graphic
// from the editor's picture sheets, then its mark; the transparent sheets
// through their masks. The rules are those of GraphicSource
// (editor/shell/graphic_source.h).
#pragma once

#include "editor/shell/graphic_source.h"
#include "framework/pictures/mem_dc_win.h"

class cEdBlock;
class cEdChara;
class cEdItem;

// nRecordKind 0 block, 1 character, 2 item; nSheetKind the record's graphic
// kind; pChara the character record, or null; bSmall draws into the
// top-right quarter of the 32 x 32 cell at (x, y).
void DrawDataGraphic(cMemDC& dc, int x, int y, int nRecordKind, int nSheetKind, int nIndex, int nFrame,
                     const cEdChara* pChara, int nMarkShow, int nMark, int bSmall);
void DrawBlockGraphic(cMemDC& dc, int x, int y, const cEdBlock& block, int bSmall);
// The copies from the loaded sheets that drawing a record at (x, y) makes:
// the same plan draws the same pixels.
GraphicPlan BlockGraphicPlan(int x, int y, const cEdBlock& block, int bSmall);
GraphicPlan CharaGraphicPlan(int x, int y, const cEdChara& chara, int bSmall);
GraphicPlan ItemGraphicPlan(int x, int y, const cEdItem& item, int bSmall);
void DrawGraphicPlan(cMemDC& dc, const GraphicPlan& plan);
void DrawCharaGraphic(cMemDC& dc, int x, int y, const cEdChara& chara, int bSmall);
void DrawItemGraphic(cMemDC& dc, int x, int y, const cEdItem& item, int bSmall);
void DrawMark(cMemDC& dc, int x, int y, int nMark, int bSmall);
