// The world map editor's view: what it draws for the map, its events, the
// brush and the drag, as a canvas that writes down each step.
#include "editor/shell/world_map_paint.h"

#include "framework/pictures/bmp_palette.h"
#include "tests/editor/shell/step_recorder.h"
#include "tests/editor/shell/world_map_edit_fixture.h"

namespace {

using qvtest::WorldMapEditTest;
using Steps = std::vector<std::string>;

// Turns each canvas call into one line of text, in call order, so a test can compare a whole paint
// with plain strings. The tests match these formats literally: the place in the view comes before
// the place in the sheet, and colours are six hex digits.
class cCanvasRecorder : public cWorldMapCanvas, public qvtest::cStepRecorder {
 public:
  void Fill(uint32_t rgb) override { Add("fill %06x", rgb); }
  void BackImage(int x, int y, int w, int h, int sx, int sy) override {
    Add("back %d,%d %dx%d from %d,%d", x, y, w, h, sx, sy);
  }
  void Chip(int x, int y, int sx, int sy) override { Add("chip %d,%d from %d,%d", x, y, sx, sy); }
  void Marker(int x, int y, int sx, int sy) override { Add("marker %d,%d from %d,%d", x, y, sx, sy); }
  void Text(int x, int y, const std::string& strText) override {
    Add("text %d,%d %s", x, y, strText.c_str());
  }
  void Grid(int w, int h, uint32_t rgb) override { Add("grid %dx%d %06x", w, h, rgb); }
  void Frame(int x, int y, int w, int h, int nWidth, uint32_t rgb) override {
    Add("frame %d,%d %dx%d %d %06x", x, y, w, h, nWidth, rgb);
  }
};

class WorldPaintTest : public WorldMapEditTest {
 protected:
  void SetUp() override {
    WorldMapEditTest::SetUp();
    // Cells are 32 pixels: the 160x64 chip sheet gives 5 x 2 pictures, the 64x320 event sheet two
    // columns of 10 rows.
    sheets_ = {640, 480, 160, 64, 64, 320};  // 10 chip pictures, 10 event rows
    g_WorldMap.m_vEvent.clear();
    // Without a brush no frame is drawn at the cursor, so the frames other tests see come from
    // markers.
    g_ChipUndo.m_nBrushW = g_ChipUndo.m_nBrushH = 0;
    for (auto& c : g_ProjectPalette) c = BmpColor();
  }
  // Scroll is in cells, the view size in pixels. The old steps are dropped first, so the canvas
  // holds one paint; the result is the status text.
  std::string Paint(int nScrollX = 0, int nScrollY = 0, int w = 640, int h = 480) {
    canvas_.m_vSteps.clear();
    return PaintWorldMap(canvas_, sheets_, w, h, nScrollX, nScrollY);
  }
  static void PlaceEntry(uint32_t x, uint32_t y, uint32_t nType, uint32_t nWorldNo, uint32_t nGraphic) {
    cEdWorldEvent event = Event("e", nWorldNo);
    event.m_vEntry[0].m_nType = nType;
    event.m_vEntry[0].m_nGraphic = nGraphic;
    event.m_vEntry.push_back(cEdWorldEntry());  // later pages do not count
    g_WorldMap.SetEvent(event, x, y);
  }

  cWorldSheetSizes sheets_;
  cCanvasRecorder canvas_;
};

TEST_F(WorldPaintTest, MarkersShowTheFirstPagesPictureAndWorldNumber) {
  struct Case {
    uint32_t nType, nWorldNo, nGraphic;
    Steps want;
  };
  // Cell (2, 1) puts the marker at 2 * 32 + 15 = 79, 1 * 32 + 1 = 33. The sheet row is the graphic
  // times 32; the column is 32 for world number 0 and 0 otherwise. Only world entries numbered 1
  // to 999 get text, which starts further left as digits are added. Graphic 0xFFFFFFFF catches a
  // range check that adds one and wraps to 0.
  const Case cases[] = {
      {kWorldEntryWorld, 0, 3, {"marker 79,33 from 32,96", "frame 79,33 16x16 1 00ffff"}},
      {kWorldEntryWorld, 7, 3, {"marker 79,33 from 0,96", "frame 79,33 16x16 1 00ffff", "text 83,33 7"}},
      {kWorldEntryWorld, 12, 0, {"marker 79,33 from 0,0", "frame 79,33 16x16 1 00ffff", "text 79,33 12"}},
      {kWorldEntryWorld, 999, 0, {"marker 79,33 from 0,0", "frame 79,33 16x16 1 00ffff", "text 71,33 999"}},
      {kWorldEntryWorld, 1000, 0, {"marker 79,33 from 0,0", "frame 79,33 16x16 1 00ffff"}},
      {kWorldEntryRoad, 12, 9, {"marker 79,33 from 0,288", "frame 79,33 16x16 1 00ffff"}},
      {kWorldEntryWorld, 12, 10, {}},  // beyond the event picture's rows
      {kWorldEntryWorld, 12, 0xFFFFFFFFu, {}},
  };
  for (const Case& c : cases) {
    g_WorldMap.m_vEvent.clear();
    PlaceEntry(2, 1, c.nType, c.nWorldNo, c.nGraphic);
    Paint();
    // Gathered by kind, so the wanted lists do not depend on the order in which markers, frames
    // and texts are drawn.
    Steps got = canvas_.Of("marker");
    for (const std::string& s : canvas_.Of("frame 79")) got.push_back(s);
    for (const std::string& s : canvas_.Of("text")) got.push_back(s);
    EXPECT_EQ(got, c.want) << c.nType << " " << c.nWorldNo << " " << c.nGraphic;
  }
}

TEST_F(WorldPaintTest, OnlyEventsWithPagesAndInsideTheViewGetMarkers) {
  PlaceEntry(12, 5, kWorldEntryWorld, 0, 0);
  cEdWorldEvent event = g_WorldMap.m_vEvent[0];
  event.m_vEntry.clear();
  g_WorldMap.SetEvent(event, 11, 5);
  // Takes the pages back from the first event, since the copy was just emptied; otherwise the next
  // two would be skipped for having none.
  event = g_WorldMap.m_vEvent[0];
  g_WorldMap.SetEvent(event, 9, 5);   // its marker just left of the view
  g_WorldMap.SetEvent(event, 30, 5);  // right of a 640 wide view
  Paint(10, 4);
  // Only cell (12, 5) is left: (12 - 10) * 32 + 15 = 79 and (5 - 4) * 32 + 1 = 33.
  EXPECT_EQ(canvas_.Of("marker"), (Steps{"marker 79,33 from 32,0"}));
}

TEST_F(WorldPaintTest, ChipsOfTheVisibleCellsComeFromTheirPictureCell) {
  ASSERT_EQ(g_WorldMap.SetSize(200, 150), 1);
  g_WorldMap.m_vChip.resize(12);
  for (uint32_t i = 0; i < 12; ++i) g_WorldMap.m_vChip[i].m_nGraphic = i;
  // Picture 10 would start at y = 10 / 5 * 32 = 64, just below the sheet's last row.
  g_WorldMap.m_vChip[11].m_nGraphic = 10;  // row 2 of a two-row picture
  for (uint32_t& n : g_WorldMap.m_vCell) n = 7;
  Cell(195, 145) = 11;
  Cell(196, 145) = 50;  // beyond the chip list
  Paint(190, 140);
  const Steps chips = canvas_.Of("chip");
  // 10 x 10 map cells lie in the view; two draw nothing.
  EXPECT_EQ(chips.size(), 98u);
  // Chip 7 is column 7 % 5 = 2, row 7 / 5 = 1, hence 64,32.
  EXPECT_EQ(chips.front(), "chip 0,0 from 64,32");
  EXPECT_EQ(canvas_.Of("chip 160,160").size(), 0u);
  EXPECT_EQ(canvas_.Of("chip 192,160").size(), 0u);
  EXPECT_EQ(canvas_.Of("chip 288,288"), (Steps{"chip 288,288 from 64,32"}));

  // A scrolled-off map cell and the last partial row and column count too.
  Paint(0, 0, 200, 100);
  // 200 / 32 and 100 / 32 round up to 7 columns and 4 rows.
  EXPECT_EQ(canvas_.Of("chip").size(), 7u * 4u);
}

TEST_F(WorldPaintTest, TheBackgroundIsThePaletteColourUnderTheScrolledPicture) {
  g_ProjectPalette[53] = BmpColor{30, 20, 10, 0};
  struct Case {
    uint32_t nColor, bImage;
    int sx, sy;
    Steps want;
  };
  // Scrolling by (2, 1) cells skips 64x32 pixels of the 640x480 picture and leaves 576x448. At 20
  // cells the skip equals its full width, so only the fill remains.
  const Case cases[] = {
      {53, 0, 0, 0, {"fill 1e140a"}},
      {300, 0, 0, 0, {"fill 000000"}},
      {53, 1, 2, 1, {"fill 1e140a", "back 0,0 576x448 from 64,32"}},
      {53, 1, 20, 0, {"fill 1e140a"}},  // scrolled past the picture
  };
  for (const Case& c : cases) {
    g_WorldMap.m_nBackColor = c.nColor;
    g_WorldMap.m_bBackImage = c.bImage;
    Paint(c.sx, c.sy);
    Steps got = canvas_.Of("fill");
    for (const std::string& s : canvas_.Of("back")) got.push_back(s);
    EXPECT_EQ(got, c.want) << c.nColor;
  }
  // The fill has to come first, or it would cover what was drawn before it.
  EXPECT_EQ(canvas_.m_vSteps.front(), "fill 1e140a");
  EXPECT_EQ(canvas_.Of("grid"), (Steps{"grid 640x480 ffffff"}));
}

TEST_F(WorldPaintTest, TheFrameShowsTheBrushOrTheDragAndTheStatusTheCursorCell) {
  cWorldMapEdit::UpdateMapCursor(100, 70, 640, 480, 1, 1);  // cell (4, 3) at (96, 64)
  g_ChipUndo.m_nBrushW = 3;
  g_ChipUndo.m_nBrushH = 2;
  // The frame is placed relative to the scroll: (4 - 1) * 32 = 96, (3 - 1) * 32 = 64, and a 3 x 2
  // brush covers 96x64.
  EXPECT_EQ(Paint(1, 1), "座標 (4,3)");
  EXPECT_EQ(canvas_.Of("frame"), (Steps{"frame 96,64 96x64 2 ff0080"}));

  g_ChipUndo.m_bRightDragUsed = 1;
  g_ChipUndo.m_bRightDrag = 1;
  // The drag starts right of and above the cursor, so the corners must be sorted: columns 4 to 6
  // and rows 1 to 3, both ends included, make 96x96 from 96,0.
  g_ChipUndo.m_nDragStartX = 6;
  g_ChipUndo.m_nDragStartY = 1;
  Paint(1, 1);
  EXPECT_EQ(canvas_.Of("frame"), (Steps{"frame 96,0 96x96 2 8000ff"}));

  // With the drag over but still marked as used, the 3 x 2 brush stays hidden too.
  g_ChipUndo.m_bRightDrag = 0;
  Paint(1, 1);
  EXPECT_TRUE(canvas_.Of("frame").empty());
  g_ChipUndo.m_bRightDragUsed = 0;
  // The height is still 2: a zero width alone is enough to leave the frame out.
  g_ChipUndo.m_nBrushW = 0;
  Paint(1, 1);
  EXPECT_TRUE(canvas_.Of("frame").empty());
}

}  // namespace
