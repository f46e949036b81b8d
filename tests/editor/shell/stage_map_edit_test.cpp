// The stage map view's tools, selection, keys, data sheets and wheel, over
// g_Stage and g_StageEdit with a recorder for the window.
#include "editor/shell/stage_map_edit.h"

#include "tests/editor/shell/stage_map_fixture.h"

namespace {

using qvtest::StageMapTest;
using Rows = std::vector<std::string>;

TEST_F(StageMapTest, TheCursorTakesCellsInsideTheMapAndTheViewsEdgeOutsideIt) {
  struct Case {
    // Mouse position in view pixels, then the expected cell and its pixel position in the view.
    // Cells are 32 pixels: (40, 70) is view cell (1, 2), and the scroll of (2, 1) makes it map
    // cell (3, 3).
    int mx, my;
    int nColumn, nRow, nX, nY;
  };
  // A 20 x 15 stage in a 640 x 480 view scrolled to (2, 1); the cursor
  // starts at (5, 5).
  const Case cases[] = {
      {40, 70, 3, 3, 32, 64},        // inside both
      {639, 479, 5, 5, 0, 0},        // cell (21, 15) lies outside the map: stays
      {-50, -50, 2, 1, 0, 0},        // pulled onto the top-left corner
      {900, 900, 19, 14, 608, 448},  // pulled onto the view, then the map
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh cursor, since the second one expects the starting cell to be
    // kept.
    g_MenuCursor.Reset();
    *g_MenuCursor.m_pTop = cCursorRec{5, 5, 0, 0};
    cStageMapEdit::UpdateCursorCell(c.mx, c.my, 640, 480, 2, 1);
    EXPECT_EQ(*g_MenuCursor.m_pTop, (cCursorRec{c.nColumn, c.nRow, c.nX, c.nY})) << c.mx << "," << c.my;
  }
}

TEST_F(StageMapTest, ARightDragBecomesTheBrushAndStampsCutAtTheEdge) {
  // Graphics 1 to 6 row by row, 1 2 3 above 4 5 6, at columns 5 to 7 and rows 4 to 5.
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 3; ++c) g_Stage.BlockAt(5 + c, 4 + r) = Block(1 + r * 3 + c);
  }
  // A chosen palette index is set first, so that the -1 after the press shows the drag has cleared
  // it.
  g_StageEdit.m_nSelIndex = 4;
  Mouse(kStageRButtonDown, 7, 5);
  EXPECT_EQ(g_StageEdit.m_nEditMode, 5);
  EXPECT_EQ(g_StageEdit.m_nSelIndex, -1);
  // Dragged up and left: the selection's top-left is the cursor.
  Mouse(kStageMouseMove, 5, 4);
  Mouse(kStageRButtonUp, 5, 4);
  EXPECT_EQ(g_StageEdit.m_nBrushW, 3);
  EXPECT_EQ(g_StageEdit.m_nBrushH, 2);
  EXPECT_EQ(g_StageEdit.m_nSelIndex, -1);
  EXPECT_EQ(g_StageEdit.m_nEditMode, 0);
  EXPECT_EQ(g_StageEdit.m_bSelecting, 0);
  // The size is asserted first because the loop indexes all six entries.
  ASSERT_EQ(g_StageEdit.m_vBrushBlock.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(g_StageEdit.m_vBrushBlock[i].m_wGraphicNo, i + 1);

  // The three-column brush lands on columns 18 to 20 of a stage that ends at 19, so its third
  // column, 3 and 6, is cut off.
  Mouse(kStageLButtonDown, 18, 0, 1);
  EXPECT_EQ(BlockRows(17, 0, 3, 2), (Rows{"012", "045"}));
  // Nothing wrapped round to the left edge.
  EXPECT_EQ(BlockRows(0, 0, 1, 2), (Rows{"0", "0"}));
  EXPECT_EQ(host_.m_vPush, (std::vector<int>{kLayerAll}));
  EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
  // The recorder adds 1 for each wait cursor put on and takes 1 for each taken off, so 0 means the
  // calls were paired.
  EXPECT_EQ(host_.m_nWait, 0);
}

TEST_F(StageMapTest, ALineStopsAfter200CellsAndCyclesTheBrushColumns) {
  // The stage has to be wider than the drag to column 300, or the map's edge could stop the line
  // before the limit does.
  OpenStage(512, 4, 3);
  NumberedBlockBrush(3, 2);
  g_StageEdit.SetTool(1);
  Mouse(kStageLButtonDown, 0, 1, 1);
  // The line is to be laid from the press at column 0 towards 300, but its 200 cells end at column
  // 199.
  Mouse(kStageLButtonUp, 300, 1);
  int nPlaced = 0;
  for (int x = 0; x < 512; ++x) nPlaced += BlockNo(x, 1) != 0;
  EXPECT_EQ(nPlaced, 200);
  EXPECT_NE(BlockNo(199, 1), 0);
  // Only the brush's first row, its columns in turn.
  EXPECT_EQ(BlockRows(0, 1, 5, 1), (Rows{"12312"}));
  // The brush is two rows high, yet the row below the line stays empty.
  EXPECT_EQ(BlockRows(0, 2, 5, 1), (Rows{"00000"}));
  EXPECT_EQ(host_.m_vPush, (std::vector<int>{kLayerBlock}));
  EXPECT_EQ(g_StageEdit.m_bSelecting, 0);

  // A short diagonal reaches its end cell.
  const std::vector<cStageLineCell> v = cStageMapEdit::LinePath({0, 0}, {3, 3}, 3);
  // Guards the back() calls, which need a path that is not empty.
  ASSERT_GE(v.size(), 4u);
  EXPECT_EQ(v.back().x, 3);
  EXPECT_EQ(v.back().y, 3);
}

TEST_F(StageMapTest, ARectangleDraggedUpAndLeftTilesFromItsTopLeftCorner) {
  NumberedBlockBrush(2, 2);
  g_StageEdit.SetTool(2);
  Mouse(kStageLButtonDown, 6, 5, 1);
  Mouse(kStageMouseMove, 3, 3, 1);
  // Both ends count: columns 3 to 6 make 4 and rows 3 to 5 make 3, whichever way the drag went.
  EXPECT_EQ(g_StageEdit.m_RectSize.x, 4);
  EXPECT_EQ(g_StageEdit.m_RectSize.y, 3);
  Mouse(kStageLButtonUp, 3, 3);
  // The printed window starts one cell outside the rectangle on each side. The brush starts at (3,
  // 3), the corner the drag ended on, and its first row comes round again in the third.
  EXPECT_EQ(BlockRows(2, 2, 6, 5), (Rows{"000000", "012120", "034340", "012120", "000000"}));
  EXPECT_EQ(g_StageEdit.m_bSelecting, 0);
}

TEST_F(StageMapTest, AFillTilesFromTheStartCellAlsoLeftAndUp) {
  // A closed box of 9s, the inside (2..6, 2..5) empty.
  for (int x = 1; x <= 7; ++x) g_Stage.BlockAt(x, 1) = g_Stage.BlockAt(x, 6) = Block(9);
  // Together with the loop above this closes the box at columns 1 and 7 and rows 1 and 6; a gap
  // would let the fill out.
  for (int y = 1; y <= 6; ++y) g_Stage.BlockAt(1, y) = g_Stage.BlockAt(7, y) = Block(9);
  NumberedBlockBrush(2, 2);
  g_StageEdit.SetTool(3);
  Mouse(kStageLButtonDown, 4, 3, 1);
  // The start cell (4, 3) gets the brush's 1. Counted back from there, row 2 takes the second
  // brush row, 3 and 4, and column 2, two cells to the left, is a 1 or a 3 again.
  EXPECT_EQ(BlockRows(0, 0, 9, 8), (Rows{"000000000", "099999990", "093434390", "091212190", "093434390",
                                         "091212190", "099999990", "000000000"}));
  EXPECT_EQ(host_.m_vPush, (std::vector<int>{kLayerBlock}));
}

TEST_F(StageMapTest, AFillReachesEveryCellOfAWholeLargeLayer) {
  OpenStage(512, 512, 1);
  NumberedBlockBrush(2, 2);
  g_StageEdit.SetTool(3);
  // Starting in the last corner makes the fill run left and up over all 262144 cells.
  Mouse(kStageLButtonDown, 511, 511, 1);
  int nWrong = 0;
  for (int y = 0; y < 512; ++y) {
    // The pattern is anchored at (511, 511), so odd columns and rows take the brush's first column
    // and row: (511, 511) is 1 and (510, 510) is 1 + 2 + 1 = 4.
    for (int x = 0; x < 512; ++x) nWrong += BlockNo(x, y) != 1 + (1 - y % 2) * 2 + (1 - x % 2);
  }
  EXPECT_EQ(nWrong, 0);
}

TEST_F(StageMapTest, AFillIgnoresShiftAndRefusesPlayers) {
  g_StageEdit.m_vBrushBlock = {Block(1)};
  g_StageEdit.m_vBrushChara = {Chara(2)};
  g_StageEdit.m_vBrushItem = {Item(3)};
  g_StageEdit.SetTool(3);
  // The last argument is Shift. With it a stamp covers every layer, but the fill keeps to the
  // layer of the current kind.
  Mouse(kStageLButtonDown, 0, 0, 1, 1);
  EXPECT_EQ(BlockNo(19, 14), 1);
  EXPECT_EQ(CharaNo(0, 0) + ItemNo(0, 0) + CharaNo(19, 14), 0);
  EXPECT_EQ(host_.m_vPush, (std::vector<int>{kLayerBlock}));

  g_StageEdit.SetPltKind(1);
  // The player is the second entry, behind an enemy, and still makes the fill refuse.
  g_StageEdit.m_vBrushChara = {Chara(2), Chara(4, 1)};
  Mouse(kStageLButtonDown, 0, 0, 1);
  const std::vector<qvtest::ShownBox> boxes = qvtest::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "プレイヤーキャラは塗りつぶしモードで配置できません！");
  EXPECT_EQ(CharaNo(0, 0) + CharaNo(19, 14), 0);
  // The snapshot pushed before the refusal stays.
  EXPECT_EQ(host_.m_vPush, (std::vector<int>{kLayerBlock, kLayerChara}));
  EXPECT_EQ(g_StageEdit.m_nUndoCount, 2);
}

TEST_F(StageMapTest, AFillWithoutMemoryLeavesTheLayerAndTheEditor) {
  g_StageEdit.m_vBrushBlock = {Block(1)};
  g_StageEdit.SetTool(3);
  // Makes one allocation of the fill fail.
  g_nFailFillAllocs = 1;
  Mouse(kStageLButtonDown, 3, 3, 1);
  const std::vector<qvtest::ShownBox> boxes = qvtest::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "メモリが不足しています！");
  EXPECT_EQ(qvtest::TakeCloseRequests(), 0);
  for (int y = 0; y < 15; ++y) {
    // Asks for the record itself, which is stricter than reading a graphic of 0: a failed fill
    // must not even leave empty records behind.
    for (int x = 0; x < 20; ++x) EXPECT_FALSE(g_Stage.m_vMapBlock.HasRecord(g_Stage.CellIndex(x, y)));
  }
}

TEST_F(StageMapTest, ShiftStampsEveryLayerAndANewPlayerReplacesTheOld) {
  g_StageEdit.m_vBrushBlock = {Block(1)};
  g_StageEdit.m_vBrushChara = {Chara(2)};
  g_StageEdit.m_vBrushItem = {Item(3)};
  Mouse(kStageLButtonDown, 4, 4, 1, 1);
  // One digit per layer: block 1, character 2 and item 3 read as 123.
  EXPECT_EQ(BlockNo(4, 4) * 100 + CharaNo(4, 4) * 10 + ItemNo(4, 4), 123);
  // Shift is let go during the stroke, so this cell gets the block alone and reads 100.
  Mouse(kStageMouseMove, 5, 4, 1);
  EXPECT_EQ(BlockNo(5, 4) * 100 + CharaNo(5, 4) * 10 + ItemNo(5, 4), 100);

  g_StageEdit.SetPltKind(1);
  g_StageEdit.m_vBrushChara = {Chara(7, 1)};
  Mouse(kStageLButtonDown, 1, 1, 1);
  // The second player takes the first off (1, 1), while the enemy at (4, 4) stays: only a player
  // is replaced.
  Mouse(kStageLButtonDown, 9, 9, 1);
  EXPECT_EQ(CharaNo(1, 1), 0);
  EXPECT_EQ(CharaNo(9, 9), 7);
  EXPECT_EQ(CharaNo(4, 4), 2);
}

// The window reads moves made faster than it reads them as one: the pen
// puts the brush into every cell between two read points of a stroke, as a
// slow hand would. Off the view the stroke pauses: nothing goes onto the
// edge the cursor is pulled to, and no line joins where it left and where it
// came back.
TEST_F(StageMapTest, AStrokeFillsTheCellsBetweenItsPointsAndPausesOffTheView) {
  g_StageEdit.m_vBrushBlock = {Block(1)};
  Mouse(kStageLButtonDown, 2, 2, 1);
  Mouse(kStageMouseMove, 6, 2, 1);
  Mouse(kStageMouseMove, 6, 5, 1);
  // This move calls OnMouse directly because its last argument, 0, tells that the mouse is off the
  // view. The cursor at (19, 5) is the edge cell that must stay empty.
  At(19, 5);
  edit_.OnMouse(kStageMouseMove, 1, 0, 0);
  // Back on the view, the stroke starts anew at (10, 8), with no line from (6, 5).
  Mouse(kStageMouseMove, 10, 8, 1);
  Mouse(kStageMouseMove, 11, 9, 1);
  Mouse(kStageLButtonUp, 11, 9);
  // The button is up by now, so this move must place nothing.
  Mouse(kStageMouseMove, 14, 9);
  EXPECT_EQ(BlockRows(0, 2, 20, 8), (std::vector<std::string>{
                                        "00111110000000000000",
                                        "00000010000000000000",
                                        "00000010000000000000",
                                        "00000010000000000000",
                                        "00000000000000000000",
                                        "00000000000000000000",
                                        "00000000001000000000",
                                        "00000000000100000000",
                                    }));
  // The whole stroke is one history step, the pause included, so a single undo takes it back.
  EXPECT_EQ(host_.m_vPush.size(), 1u);
}

TEST_F(StageMapTest, KeysActOnTheSelectionBeingMade) {
  // Leaves the right button down after the drag, so the keys meet a selection still being made.
  const auto select = [this] {
    g_Stage.BlockAt(2, 2) = Block(1);
    g_Stage.BlockAt(3, 2) = Block(2);
    Mouse(kStageRButtonDown, 2, 2);
    Mouse(kStageMouseMove, 3, 2);
  };
  // D outside a selection does nothing.
  g_Stage.BlockAt(2, 2) = Block(1);
  // A return of 0 means the key did nothing: no snapshot, no change and no modified mark.
  EXPECT_EQ(edit_.OnKeyDown(kStageKeyCut, 0), 0);
  EXPECT_EQ(BlockNo(2, 2), 1);
  EXPECT_TRUE(host_.m_vPush.empty());
  EXPECT_EQ(g_StageEdit.g_bStageModified, 0);

  // D cuts into the brush.
  select();
  EXPECT_EQ(edit_.OnKeyDown(kStageKeyCut, 0), 1);
  EXPECT_EQ(BlockRows(2, 2, 2, 1), (Rows{"00"}));
  ASSERT_EQ(g_StageEdit.m_vBrushBlock.size(), 2u);
  EXPECT_EQ(g_StageEdit.m_vBrushBlock[1].m_wGraphicNo, 2);
  EXPECT_EQ(g_StageEdit.m_nEditMode, 0);
  EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
  // The cut has already ended the selection, so this late release must leave the brush as the cut
  // made it.
  Mouse(kStageRButtonUp, 3, 2);
  EXPECT_EQ(g_StageEdit.m_nBrushW, 2);

  // Q clears and the selection goes on.
  g_StageEdit.m_vBrushBlock = {Block(5)};
  select();
  EXPECT_EQ(edit_.OnKeyDown(kStageKeyClear, 0), 1);
  EXPECT_EQ(BlockRows(2, 2, 2, 1), (Rows{"00"}));
  EXPECT_EQ(g_StageEdit.m_nEditMode, 5);
  EXPECT_EQ(g_StageEdit.m_bSelecting, 1);
  // The brush still has its single entry: clearing, unlike cutting, does not copy the cells.
  EXPECT_EQ(g_StageEdit.m_vBrushBlock.size(), 1u);
  Mouse(kStageRButtonUp, 3, 2);

  // R turns the characters whose facing is their own, as characters.
  cEdChara inherited = Chara(3);
  inherited.m_bbInherit.assign(9, 0);
  // Flag 5 marks the facing as inherited, so the turn has to pass over this character.
  inherited.m_bbInherit[5] = 1;
  g_Stage.CharaAt(2, 2) = Chara(3);
  g_Stage.CharaAt(3, 2) = inherited;
  select();
  edit_.OnKeyDown(kStageKeyTurn, 0);
  EXPECT_EQ(g_Stage.CharaAt(2, 2).m_bRight, 0);  // blocks are the kind
  // With Shift the key reaches the characters although blocks are the current kind.
  edit_.OnKeyDown(kStageKeyTurn, 1);
  EXPECT_EQ(g_Stage.CharaAt(2, 2).m_bRight, 1);
  EXPECT_EQ(g_Stage.CharaAt(3, 2).m_bRight, 0);
  // One push each for the cut, the clear and the two turns. The turn without Shift pushes a block
  // snapshot even though it turned nothing, and the first cut, outside a selection, pushed none.
  EXPECT_EQ(host_.m_vPush, (std::vector<int>{kLayerBlock, kLayerBlock, kLayerBlock, kLayerAll}));
}

TEST_F(StageMapTest, ARightClickInPickModeCopiesTheCellToTheClipboard) {
  g_Stage.BlockAt(4, 4) = Block(6);
  // Outside pick mode a right click on a filled cell leaves the clipboard alone.
  RightDrag(4, 4, 4, 4);
  EXPECT_FALSE(g_StageEdit.m_spClipBlock);
  g_StageEdit.SetPltClickMode(1);
  RightDrag(5, 5, 5, 5);  // an empty cell
  EXPECT_FALSE(g_StageEdit.m_spClipBlock);
  RightDrag(4, 4, 4, 4);
  ASSERT_TRUE(g_StageEdit.m_spClipBlock);
  EXPECT_EQ(g_StageEdit.m_spClipBlock->m_wGraphicNo, 6);
  // The clip is marked as valid and as a copy, not a cut.
  EXPECT_EQ(g_StageEdit.m_bClipValid, 1);
  EXPECT_EQ(g_StageEdit.m_bClipCut, 0);
}

TEST_F(StageMapTest, ARightDoubleClickOpensTheSheetOfTheFirstKindTheCellHolds) {
  struct Case {
    int nKind;
    int bBlock, bChara, bItem;
    int nSheet;  // -1: none
  };
  // Kinds are 0 block, 1 character, 2 item. Kind 0 looks for block, character, item; when kind 1
  // finds no character it tries the item before the block, and when kind 2 finds no item it tries
  // the character before the block.
  const Case cases[] = {
      {0, 1, 1, 1, 0}, {0, 0, 1, 1, 1}, {0, 0, 0, 1, 2}, {1, 1, 0, 1, 2},
      {1, 1, 0, 0, 0}, {2, 1, 1, 0, 1}, {2, 1, 0, 0, 0}, {1, 0, 0, 0, -1},
  };
  for (const Case& c : cases) {
    g_Stage.Init();
    OpenStage(20, 15, 3);
    g_StageEdit.SetPltKind(c.nKind);
    // Starts at 2 so both outcomes show: an opened sheet sets it to 0, an empty cell leaves the 2.
    g_StageEdit.g_nEditFrom = 2;
    // Cleared so that a pointer from an earlier case cannot pass for this one's.
    g_StageEdit.m_pEditBlock = nullptr;
    g_StageEdit.m_pEditChara = nullptr;
    g_StageEdit.m_pEditItem = nullptr;
    host_.m_vSheet.clear();
    if (c.bBlock) g_Stage.BlockAt(3, 3) = Block(1);
    if (c.bChara) g_Stage.CharaAt(3, 3) = Chara(2);
    if (c.bItem) g_Stage.ItemAt(3, 3) = Item(3);
    Mouse(kStageRButtonDblClk, 3, 3);
    const std::string where = "kind " + std::to_string(c.nKind) + " case " + std::to_string(&c - cases);
    if (c.nSheet < 0) {
      EXPECT_TRUE(host_.m_vSheet.empty()) << where;
      EXPECT_EQ(g_StageEdit.g_nEditFrom, 2) << where;
      continue;
    }
    EXPECT_EQ(host_.m_vSheet, (std::vector<int>{c.nSheet})) << where;
    EXPECT_EQ(g_StageEdit.m_nPltKind, c.nSheet) << where;
    // The kind switches to that of the sheet, and the one in use before is kept here.
    EXPECT_EQ(g_StageEdit.m_nPltKindRet, c.nKind) << where;
    EXPECT_EQ(g_StageEdit.g_nEditFrom, 0) << where;
    // The sheet must point at the stage's own cell, not at a copy. The three pointer types differ,
    // so they are compared as plain addresses.
    const void* pWant = c.nSheet == 0   ? static_cast<const void*>(&g_Stage.BlockAt(3, 3))
                        : c.nSheet == 1 ? static_cast<const void*>(&g_Stage.CharaAt(3, 3))
                                        : static_cast<const void*>(&g_Stage.ItemAt(3, 3));
    const void* pGot = c.nSheet == 0   ? static_cast<const void*>(g_StageEdit.m_pEditBlock)
                       : c.nSheet == 1 ? static_cast<const void*>(g_StageEdit.m_pEditChara)
                                       : static_cast<const void*>(g_StageEdit.m_pEditItem);
    EXPECT_EQ(pGot, pWant) << where;
  }
}

TEST_F(StageMapTest, TheWheelScrollsBySignedNotchesOnTheSettingsAxis) {
  struct Case {
    int nDelta, nSetting, bCtrl;
    int nDx, nDy;
  };
  // One notch is 120, so 360 scrolls 3 cells and 119 none; turning up gives a negative step.
  // Setting 0 scrolls sideways and 1 up and down, Ctrl swaps the two, and 2 does not scroll.
  const Case cases[] = {
      {360, 0, 0, -3, 0},   {-360, 0, 0, 3, 0},   {1200, 0, 0, -10, 0}, {-1200, 0, 0, 10, 0},
      {360, 0, 1, 0, -3},   {-1200, 0, 1, 0, 10}, {360, 1, 0, 0, -3},   {-360, 1, 0, 0, 3},
      {1200, 1, 1, -10, 0}, {-360, 1, 1, 3, 0},   {360, 2, 0, 0, 0},    {119, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Packed as Windows does it, the delta in the high word and the key states in the low one. The
    // cast to 16 bits keeps the sign pattern, so -360 goes in as 0xFE98 and must come out
    // negative.
    const uint32_t dwWParam = static_cast<uint32_t>(static_cast<uint16_t>(c.nDelta)) << 16 | 0x0008;
    // Starting at 99 shows that both results are written, even where they are 0.
    int nDx = 99, nDy = 99;
    cStageMapEdit::WheelScroll(dwWParam, c.nSetting, c.bCtrl, nDx, nDy);
    EXPECT_EQ(nDx, c.nDx) << c.nDelta << " " << c.nSetting << " " << c.bCtrl;
    EXPECT_EQ(nDy, c.nDy) << c.nDelta << " " << c.nSetting << " " << c.bCtrl;
  }
}

TEST_F(StageMapTest, ADragPastTheViewMovesCompletesOrIsCancelledByANewPress) {
  NumberedBlockBrush(1, 1);
  g_StageEdit.SetTool(2);
  Mouse(kStageLButtonDown, 2, 2, 1);
  cStageButtons held;
  held.bLDown = 1;
  At(5, 4);
  // Returns 1 while the drag goes on and 0 once it is completed or cancelled.
  EXPECT_EQ(edit_.OnDragOutside(held, 0), 1);
  // Columns 2 to 5 make 4: the rectangle follows the cursor outside the view too.
  EXPECT_EQ(g_StageEdit.m_RectSize.x, 4);
  cStageButtons released;
  released.bLReleased = 1;
  EXPECT_EQ(edit_.OnDragOutside(released, 0), 0);
  // The release outside places the rectangle up to its last corner.
  EXPECT_EQ(BlockNo(5, 4), 1);
  EXPECT_EQ(g_StageEdit.m_bSelecting, 0);

  // A right drag cancelled by a new right press: the tools work again.
  Mouse(kStageRButtonDown, 2, 2);
  cStageButtons pressed;
  // Down and newly pressed together mean a second press during the drag, which cancels it; the
  // button merely held would carry it on.
  pressed.bRDown = pressed.bRPressed = 1;
  EXPECT_EQ(edit_.OnDragOutside(pressed, 0), 0);
  EXPECT_EQ(g_StageEdit.m_bSelecting, 0);
  // The mode goes back to the rectangle tool chosen above, not to the selection's 5.
  EXPECT_EQ(g_StageEdit.m_nEditMode, 2);
}

}  // namespace
