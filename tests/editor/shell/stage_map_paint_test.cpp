// The stage map view's painting, as a canvas that writes down each step.
#include "editor/shell/stage_map_paint.h"

#include <cstdio>

#include "tests/editor/shell/stage_map_fixture.h"
#include "tests/editor/shell/step_recorder.h"

namespace {

using qvtest::StageMapTest;
using Steps = std::vector<std::string>;

// Each canvas call becomes one text step, kept in call order, so a test checks both what is drawn
// and what lies over what. Colours are six hex digits with red in the lowest byte: 2040ff is red
// 255, green 64, blue 32.
class cCanvasRecorder : public cStageMapCanvas, public qvtest::cStepRecorder {
 public:
  void Fill(uint32_t rgb) override { Add("fill %06x", rgb); }
  void Block(int x, int y, const cEdBlock& e, int bSmall) override {
    Add("block %d,%d #%d %d", x, y, e.m_wGraphicNo, bSmall);
  }
  void Chara(int x, int y, const cEdChara& e, int bSmall) override {
    Add("chara %d,%d #%d %d", x, y, e.m_wGraphicNo, bSmall);
  }
  void Item(int x, int y, const cEdItem& e, int bSmall) override {
    Add("item %d,%d #%d %d", x, y, e.m_wGraphicNo, bSmall);
  }
  void Grid(int w, int h, uint32_t rgb) override { Add("grid %dx%d %06x", w, h, rgb); }
  void Line(int x1, int y1, int x2, int y2, uint32_t rgb) override {
    Add("line %d,%d %d,%d %06x", x1, y1, x2, y2, rgb);
  }
  void Frame(int x, int y, int w, int h, int nWidth, uint32_t rgb) override {
    Add("frame %d,%d %dx%d %d %06x", x, y, w, h, nWidth, rgb);
  }
};

class StagePaintTest : public StageMapTest {
 protected:
  // Earlier steps are dropped first, so m_vSteps holds one view only. The result is the status
  // line's text. The default 640 x 480 view is 20 x 15 cells of 32 pixels.
  std::string Paint(int nScrollX = 0, int nScrollY = 0, int bShift = 0, int bLDown = 0, int w = 640,
                    int h = 480) {
    canvas_.m_vSteps.clear();
    return PaintStageMap(canvas_, w, h, nScrollX, nScrollY, bShift, bLDown);
  }
  cCanvasRecorder canvas_;
};

TEST_F(StagePaintTest, TheViewShowsLayersGridCentreLinesLimitsAndTheCursor) {
  g_Stage.BlockAt(0, 0) = Block(1);
  g_Stage.CharaAt(1, 0) = Chara(2);
  g_Stage.ItemAt(2, 0) = Item(3);
  g_Stage.ItemAt(19, 14) = Item(4);
  g_Stage.m_bScrollLimit[0] = 1;
  g_Stage.m_nLimitLeft = 2;
  g_Stage.m_bScrollLimit[3] = 1;
  g_Stage.m_nLimitBottom = 10;
  At(3, 2);
  // Scrolled by one column, cell x is drawn at (x - 1) * 32: the block in column 0 falls outside
  // and column 19 lands on 576. The centre lines lie 16 pixels either side of 320 and 240. Left
  // limit 2 gives (2 - 1) * 32 - 1 = 31, bottom limit 10 gives (10 + 1) * 32 + 1 = 353.
  EXPECT_EQ(Paint(1, 0), "座標 (3,2)");
  EXPECT_EQ(canvas_.m_vSteps,
            (Steps{"fill 000000", "chara 0,0 #2 0", "item 32,0 #3 1", "item 576,448 #4 1",
                   "grid 640x480 ffffff", "line 304,0 304,480 2040ff", "line 336,0 336,480 2040ff",
                   "line 0,224 640,224 2040ff", "line 0,256 640,256 2040ff", "line 31,0 31,480 40ff20",
                   "line 0,353 640,353 40ff20", "frame 64,64 32x32 2 ff0080"}));

  // While the undo history keeps fewer steps than asked, the status line
  // says so after the cell.
  g_StageEdit.m_nUndoAsked = 3;
  g_StageEdit.m_nUndoKept = 1;
  EXPECT_EQ(Paint(1, 0), "座標 (3,2)　元に戻せる回数を 1回 に強制変更！（空きメモリ不足、指定は3回）");
  g_StageEdit.ClearUndoNotice();

  // With no stage open, painting stops after the background and the status text is empty.
  g_StageEdit.g_bStageOpen = 0;
  EXPECT_EQ(Paint(), "");
  EXPECT_EQ(canvas_.m_vSteps, (Steps{"fill 000000"}));
}

TEST_F(StagePaintTest, TheCursorFollowsTheModeWithItsPreviews) {
  NumberedBlockBrush(2, 1);
  At(4, 3);
  Paint();
  EXPECT_EQ(canvas_.Of("frame"), (Steps{"frame 128,96 64x32 2 ff0080"}));

  // Line: the path's brush cells, each framed, while the left button is held.
  g_StageEdit.SetTool(1);
  // The path runs from the press in column 1 to the cursor in column 3 and repeats the 2 x 1 brush
  // along it: graphics 1, 2, 1.
  Mouse(kStageLButtonDown, 1, 3, 1);
  At(3, 3);
  Paint(0, 0, 0, 1);
  EXPECT_EQ(canvas_.Of("block"), (Steps{"block 32,96 #1 0", "block 64,96 #2 0", "block 96,96 #1 0"}));
  EXPECT_EQ(canvas_.Of("frame").size(), 3u);
  // With the button not held there is no preview, and the line tool frames one cell although the
  // brush is two wide.
  Paint();
  EXPECT_EQ(canvas_.Of("frame"), (Steps{"frame 96,96 32x32 2 ff0080"}));

  // Rectangle dragged up and left: tiled from its top-left, one frame.
  g_StageEdit.SetTool(2);
  Mouse(kStageLButtonDown, 3, 3, 1);
  Mouse(kStageMouseMove, 2, 2, 1);
  Paint(0, 0, 0, 1);
  EXPECT_EQ(canvas_.Of("block"),
            (Steps{"block 64,64 #1 0", "block 96,64 #2 0", "block 64,96 #1 0", "block 96,96 #2 0"}));
  EXPECT_EQ(canvas_.Of("frame"), (Steps{"frame 64,64 64x64 2 ff0080"}));
  Mouse(kStageLButtonUp, 2, 2);

  // Selection: the dragged rectangle in the selection colour.
  Mouse(kStageRButtonDown, 5, 5);
  // The corners are sorted: (5,5) to (3,6) is a 3 x 2 rectangle at (3,5), which the scroll of 1,1
  // puts at 64,128.
  Mouse(kStageMouseMove, 3, 6);
  Paint(1, 1);
  EXPECT_EQ(canvas_.Of("frame"), (Steps{"frame 64,128 96x64 2 8000ff"}));
}

TEST_F(StagePaintTest, APreviewDuringARightDragReadsOnlyTheBrushThatExists) {
  g_StageEdit.m_vBrushBlock = {Block(3)};
  g_StageEdit.m_vBrushChara = {Chara(4)};
  g_StageEdit.m_vBrushItem = {Item(5)};
  Mouse(kStageRButtonDown, 2, 2);
  Mouse(kStageMouseMove, 5, 5);
  // The drag has already made the brush size 4 x 4 while each brush list still holds one element,
  // so indexes 1 to 15 must draw nothing. Without Shift only the block is drawn, with it all three
  // layers.
  ASSERT_EQ(g_StageEdit.m_nBrushW * g_StageEdit.m_nBrushH, 16);
  for (int bShift = 0; bShift <= 1; ++bShift) {
    canvas_.m_vSteps.clear();
    for (size_t i = 0; i < 16; ++i) DrawBrushCell(canvas_, 0, 0, i, bShift);
    EXPECT_EQ(canvas_.m_vSteps, bShift ? (Steps{"block 0,0 #3 0", "chara 0,0 #4 0", "item 0,0 #5 1"})
                                       : (Steps{"block 0,0 #3 0"}));
  }
  // Stamping a 4 x 4 brush of one element places that one only.
  edit_.ToolNormal(kStageLButtonDown, 1, 1);
  EXPECT_EQ(BlockRows(5, 5, 4, 2), (std::vector<std::string>{"3000", "0000"}));
}

TEST_F(StagePaintTest, PaintingALargeEmptyStageGivesNoCellARecord) {
  OpenStage(512, 512, 1);
  At(100, 100);
  // The last views reach past the stage, to column 519 and row 524, so cells outside it are
  // covered too.
  for (int y = 0; y < 512; y += 15) {
    for (int x = 0; x < 512; x += 20) Paint(x, y, 1);
  }
  // One view the size of the whole stage too.
  Paint(0, 0, 1, 0, 512 * 32, 512 * 32);
  // Paint clears the steps, so this looks at the last, whole-stage view only.
  EXPECT_TRUE(canvas_.Of("block").empty());
  for (size_t i = 0; i < g_Stage.m_vMapBlock.size(); ++i) {
    // Looking a cell up for painting must not create its record, or viewing an empty stage would
    // use memory for each cell seen.
    ASSERT_FALSE(g_Stage.m_vMapBlock.HasRecord(i) || g_Stage.m_vMapChara.HasRecord(i) ||
                 g_Stage.m_vMapItem.HasRecord(i))
        << i;
  }
}

}  // namespace
