// Graphic cells of the sheets, block cells, icons, the work surfaces and the
// alternate sheet copies, drawn through the recording sink.
#include "game/objects/graphic_cell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_model/database.h"
#include "data_model/ed_block.h"
#include "game/graphics/offscreen_table.h"
#include "game/objects/obj.h"
#include "tests/support/recording_draw_sink.h"

namespace {

using qvtest::cRecordingDrawSink;

std::string Name(const cSurfaceRef& s) {
  return cRecordingDrawSink::Name(s);
}

// The record as one line: surfaces, turned surfaces, stretch surfaces, the
// cell and its size.
std::string Line(const GraphicCell& g) {
  return Name(g.m_Surface) + "/" + Name(g.m_SysSurface) + " " + Name(g.m_TurnedSurface) + "/" +
         Name(g.m_TurnedSysSurface) + " " + Name(g.m_StretchSurface) + "/" + Name(g.m_TurnedStretchSurface) +
         " (" + std::to_string(g.m_nSrcX) + "," + std::to_string(g.m_nSrcY) + ") " +
         std::to_string(g.CellSize());
}

class GraphicCellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vSavedExc_ = g_Database.m_vBmp_CharaExc;
    // Block sheet 15 x 15 cells; Character1 40 frames, Character2 only 10
    // (a narrow sheet), the other character sheets missing.
    for (int n : {2, 3}) sink_.SetSurface(OffScreenSurface(n), 480, 480);
    for (int n : {4, 5, 22, 23}) sink_.SetSurface(OffScreenSurface(n), 1280, 480);
    for (int n : {6, 7, 24, 25}) sink_.SetSurface(OffScreenSurface(n), 320, 480);
    for (int n : {40, 41}) sink_.SetSurface(OffScreenSurface(n), 960, 480);
    sink_.SetSurface(OffScreenSurface(42), 480, 240);
    sink_.SetSurface(OffScreenSurface(43), 96, 480);  // three columns of marks
    sink_.SetSurface(OffScreenSurface(44), 96, 480);
    for (int n : {64, 65}) sink_.SetSurface(OffScreenSurface(n), 256, 960);
    // Bmp_CharaExc: record 1 plain, record 2 large with 2 x 2 cells.
    g_Database.m_vBmp_CharaExc.assign(3, cBmp_CharaExc());
    g_Database.m_vBmp_CharaExc[2].m_bGiant = 1;
    g_Database.m_vBmp_CharaExc[2].m_nGiantSize = 2;
    for (int n = 0; n < 8; ++n) sink_.SetSurface(CharaExcSurface(n), 512, 512);
    left_.m_nDir = 0;
    right_.m_nDir = 1;
  }
  void TearDown() override { g_Database.m_vBmp_CharaExc = vSavedExc_; }

  std::string Resolved(int nUse, int nKind, int a, int b, const cObj* pObj = nullptr, int c = 0) {
    GraphicCell g;
    const int nResult = g.Resolve(nUse, nKind, a, b, pObj, c);
    return (nResult ? "" : "nothing ") + Line(g);
  }

  cRecordingDrawSink sink_;
  cObj left_;
  cObj right_;
  std::vector<cBmp_CharaExc> vSavedExc_;
};

const std::string kNothing = "nothing none/none none/none none/none (0,0) 32";

TEST_F(GraphicCellTest, CellsOfEachSheet) {
  const int kPlain = GraphicCell::kUsePlain;
  const int kFacing = GraphicCell::kUseFacing;
  const int kItemUse = GraphicCell::kUseItem;
  struct Case {
    int nUse, nKind, a, b, nDir, c;
    const char* pWant;
  } const kCases[] = {
      // Blocks: 15 cells down each column.
      {kPlain, 0, 15, 0, -1, 0, "off2/off3 off2/off3 off3/off3 (32,0) 32"},
      {kPlain, 0, 17, 5, -1, 0, "off2/off3 off2/off3 off3/off3 (32,64) 32"},
      // Characters without a facing: frames from 20 on from the mirrored sheet.
      {kPlain, 1, 3, 20, -1, 0, "off5/off23 none/none off23/none (0,96) 32"},
      {kPlain, 1, 3, 19, -1, 0, "off4/off22 none/none off22/none (608,96) 32"},
      // With a facing: the sheet of the facing, frame b + c.
      {kFacing, 1, 3, 20, 0, 0, "off4/off22 off5/off23 off22/off23 (640,96) 32"},
      {kFacing, 1, 3, 18, 1, 2, "off5/off23 off4/off22 off23/off22 (640,96) 32"},
      // Character2 (a = 15 .. 29) is ten frames wide: frame 12 falls back to
      // the first cell of Character1, for both facings; so does the missing
      // Character3.
      {kFacing, 1, 16, 9, 1, 0, "off7/off25 off6/off24 off25/off24 (288,32) 32"},
      {kFacing, 1, 16, 12, 1, 0, "off4/off22 off4/off22 off22/off22 (0,0) 32"},
      {kPlain, 1, 30, 0, -1, 0, "off4/off22 off4/off22 off22/off22 (0,0) 32"},
      // Items: two frames of 32 per 64-dot column; use 2 adds its frame.
      {kPlain, 2, 16, 9, -1, 1, "off40/off41 off40/off41 off41/off41 (64,32) 32"},
      {kItemUse, 2, 16, 9, -1, 1, "off40/off41 off40/off41 off41/off41 (96,32) 32"},
      // Shots: 30 cells down each 64-dot column of the cell sheets.
      {kPlain, 3, 31, 0, -1, 0, "off64/off64 none/none off64/none (64,32) 32"},
      {kFacing, 3, 31, 0, 1, 0, "off65/off65 off64/off64 off65/off64 (64,32) 32"},
      // Character-specific bitmaps: 16 frames a row, or n x n cells.
      {kPlain, 4, 1, 17, -1, 0, "exc0/exc2 none/none exc2/none (32,32) 32"},
      {kFacing, 4, 1, 16, 1, 1, "exc1/exc3 exc0/exc2 exc3/exc2 (32,32) 32"},
      {kPlain, 4, 2, 9, -1, 0, "exc4/exc6 none/none exc6/none (64,64) 64"},
      {kFacing, 4, 2, 8, 0, 1, "exc4/exc6 exc5/exc7 exc6/exc7 (64,64) 64"},
  };
  for (const Case& t : kCases) {
    const cObj* pObj = t.nDir == 0 ? &left_ : t.nDir == 1 ? &right_ : nullptr;
    EXPECT_EQ(Resolved(t.nUse, t.nKind, t.a, t.b, pObj, t.c), t.pWant)
        << "use " << t.nUse << " kind " << t.nKind << " a " << t.a << " b " << t.b;
  }
}

TEST_F(GraphicCellTest, StretchedDrawingReadsVideoMemoryOnlyOnDirectDrawWithVideoStretch) {
  sink_.m_Mode.bDirect3D = 0;
  sink_.m_Mode.bVideoStretch = 1;
  EXPECT_EQ(Resolved(GraphicCell::kUseFacing, 1, 3, 0, &right_), "off5/off23 off4/off22 off5/off4 (0,96) 32");
  sink_.m_Mode.bVideoStretch = 0;
  EXPECT_EQ(Resolved(GraphicCell::kUseFacing, 1, 3, 0, &right_),
            "off5/off23 off4/off22 off23/off22 (0,96) 32");
  sink_.m_Mode.bDirect3D = 1;
  sink_.m_Mode.bVideoStretch = 1;
  EXPECT_EQ(Resolved(GraphicCell::kUseFacing, 1, 3, 0, &right_),
            "off5/off23 off4/off22 off23/off22 (0,96) 32");
}

TEST_F(GraphicCellTest, BadInputsResolveToNothing) {
  struct Case {
    int nUse, nKind, a, b, c;
    const char* pWhat;
  } const kCases[] = {
      {0, 4, 0, 0, 0, "record 0 of the character-specific bitmaps"},
      {0, 4, 3, 0, 0, "a record past the count"},
      {0, 1, 200, 0, 0, "a character sheet past the eighth"},
      {0, 1, 3, -1, 0, "a negative character frame"},
      {1, 1, 3, 2, -3, "a negative frame with its offset"},
      {1, 4, 1, 0, -1, "a negative frame of a character-specific bitmap"},
      {2, 2, 16, 0, -1, "a negative item frame"},
      {0, 0, -1, 0, 0, "a negative graphic number"},
      {0, 0, 225, 0, 0, "a block cell right of its sheet"},
      {0, 3, 120, 0, 0, "a shot cell right of its sheet"},
      {0, 4, 1, 256, 0, "a frame below its picture"},
      {0, 9, 1, 0, 0, "an unknown kind"},
      {0, -1, 1, 0, 0, "a negative kind"},
  };
  for (const Case& t : kCases) {
    EXPECT_EQ(Resolved(t.nUse, t.nKind, t.a, t.b, &right_, t.c), kNothing) << t.pWhat;
  }
  // Large cells of 0 or more than 16 per side.
  for (uint32_t nCells : {0u, 17u, 0xFFFFFFFFu}) {
    g_Database.m_vBmp_CharaExc[2].m_nGiantSize = nCells;
    EXPECT_EQ(Resolved(0, 4, 2, 9), kNothing) << nCells;
  }
  g_Database.m_vBmp_CharaExc[2].m_nGiantSize = 16;
  sink_.SetSurface(CharaExcSurface(4), 1024, 1024);
  EXPECT_EQ(Resolved(0, 4, 2, 1), "exc4/exc6 none/none exc6/none (0,512) 512") << "one cell a row";
  // The list entries of a record whose pictures did not load.
  sink_.ClearSurfaces();
  EXPECT_EQ(Resolved(0, 4, 1, 0), kNothing);
  // Characters fall back to Character1 only when it is there.
  EXPECT_EQ(Resolved(0, 1, 3, 0), kNothing);
}

TEST_F(GraphicCellTest, ResolveKeepsTheColourModulation) {
  GraphicCell g;
  g.m_bColorMod = 1;
  g.m_nModColor = 0x123456;
  g.m_nModColor2 = 7;
  g.Resolve(0, 9, 0, 0, nullptr, 0);
  g.Resolve(0, 0, 1, 0, nullptr, 0);
  EXPECT_EQ(g.m_bColorMod, 1);
  EXPECT_EQ(g.m_nModColor, 0x123456);
  EXPECT_EQ(g.m_nModColor2, 7);
}

TEST_F(GraphicCellTest, BlockCellsAndTheirMarks) {
  cEdBlock block;
  block.m_byGraphicKind = 0;
  block.m_wGraphicNo = 15;
  block.m_byMarkShow = 1;
  block.m_wMark = 16;
  DrawBlockCell(block, BackBufferSurface(), 100, 60);
  // Only switch 1 shows the mark; a mark right of the mark sheet is none.
  block.m_byMarkShow = 2;
  DrawBlockCell(block, BackBufferSurface(), 0, 0);
  block.m_byMarkShow = 1;
  block.m_wMark = 45;
  DrawBlockCell(block, OffScreenSurface(68), 0, 0);
  // A character cell as a block: drawn from the video-memory sheet.
  block.m_byGraphicKind = 1;
  block.m_wGraphicNo = 2;
  block.m_wFrame = 21;
  block.m_byMarkShow = 0;
  DrawBlockCell(block, BackBufferSurface(), 32, 32);
  // An invalid graphic draws nothing but its mark.
  block.m_byGraphicKind = 7;
  block.m_byMarkShow = 1;
  block.m_wMark = 0;
  DrawBlockCell(block, BackBufferSurface(), 64, 64);
  EXPECT_EQ(sink_.m_vCall, (std::vector<std::string>{
                               "blt back 100 60 32 32 off2 32 0 t1",
                               "blt back 100 60 32 32 off43 32 32 t1",
                               "blt back 0 0 32 32 off2 32 0 t1",
                               "blt off68 0 0 32 32 off2 32 0 t1",
                               "blt back 32 32 32 32 off5 32 64 t1",
                               "blt back 64 64 32 32 off43 0 0 t1",
                           }));
}

TEST_F(GraphicCellTest, IconsAreCellsShrunkTo16AndItemsFromTheIconSheet) {
  const cSurfaceRef back = BackBufferSurface();
  DrawGraphicIcon(back, 8, 9, GraphicCell::kBlock, 16, 0);
  DrawGraphicIcon(back, 8, 9, GraphicCell::kChara, 17, 3);
  DrawGraphicIcon(back, 8, 9, GraphicCell::kItem, 16, 1);
  DrawGraphicIcon(back, 8, 9, GraphicCell::kShot, 31, 0);
  DrawGraphicIcon(back, 8, 9, GraphicCell::kCharaExc, 1, 17);
  DrawGraphicIcon(back, 8, 9, GraphicCell::kCharaExc, 2, 9);
  // Nothing for unknown kinds, sheets past the eighth, negative frames and
  // cells off their sheets.
  DrawGraphicIcon(back, 8, 9, 5, 1, 0);
  DrawGraphicIcon(back, 8, 9, GraphicCell::kChara, 120, 0);
  DrawGraphicIcon(back, 8, 9, GraphicCell::kChara, 1, -1);
  DrawGraphicIcon(back, 8, 9, GraphicCell::kChara, 16, 10);
  DrawGraphicIcon(back, 8, 9, GraphicCell::kItem, 240, 0);
  DrawGraphicIcon(back, 8, 9, GraphicCell::kCharaExc, 0, 0);
  DrawGraphicIcon(back, 8, 9, GraphicCell::kBlock, -1, 0);
  EXPECT_EQ(sink_.m_vCall, (std::vector<std::string>{
                               "stretch back 8 9 16 16 off3 32 32 32 32 t1",
                               "stretch back 8 9 16 16 off24 96 64 32 32 t1",
                               "blt back 8 9 16 16 off42 32 16 t1",
                               "stretch back 8 9 16 16 off64 64 32 32 32 t1",
                               "stretch back 8 9 16 16 exc2 32 32 32 32 t1",
                               "stretch back 8 9 16 16 exc6 64 64 64 64 t1",
                           }));
}

TEST_F(GraphicCellTest, WorkSurfacesByBackEndAndSetting) {
  struct Case {
    int32_t bDirect3D, bVideoStretch;
    int32_t nMark, nStretch, nEffect;
  } const kCases[] = {
      {0, 1, 43, 68, 69},
      {0, 0, 44, 69, 69},
      {1, 0, 44, 69, 71},
      {1, 1, 44, 69, 71},
  };
  for (const Case& t : kCases) {
    sink_.m_Mode.bDirect3D = t.bDirect3D;
    sink_.m_Mode.bVideoStretch = t.bVideoStretch;
    g_WorkSurfaces = cWorkSurfaces();
    SelectWorkSurfaces();
    EXPECT_EQ(g_WorkSurfaces.nMarkSheet, t.nMark) << t.bDirect3D << t.bVideoStretch;
    EXPECT_EQ(g_WorkSurfaces.nStretchWork, t.nStretch) << t.bDirect3D << t.bVideoStretch;
    EXPECT_EQ(g_WorkSurfaces.nEffectWork, t.nEffect) << t.bDirect3D << t.bVideoStretch;
  }
  g_WorkSurfaces = cWorkSurfaces();
}

TEST_F(GraphicCellTest, AlternateSheetsOnDirectDraw) {
  // Character1 in both memories; Character3 (8) only in system memory
  // (26); Character4 (10) in neither.
  sink_.SetSurface(OffScreenSurface(26), 320, 480);
  EXPECT_EQ(AltSheetIndex(4, 1), 4) << "Direct3D draws every sheet itself";
  EXPECT_EQ(AltSheetIndex(8, 0), 8);
  sink_.m_Mode.bDirect3D = 0;
  EXPECT_EQ(AltSheetIndex(4, 1), 22);
  EXPECT_EQ(AltSheetIndex(4, 0), 4);
  EXPECT_EQ(AltSheetIndex(8, 0), 26);
  EXPECT_EQ(AltSheetIndex(10, 1), 10);
  EXPECT_EQ(AltSheetIndex(10, 0), 28);
  EXPECT_EQ(AltSheetIndex(20, 1), 20) << "the shot sheet's copy 38 is not loaded";
  // No copy beyond the table.
  EXPECT_EQ(AltSheetIndex(54, 0), 54);
  EXPECT_EQ(AltSheetIndex(-5, 0), -5);
}

}  // namespace
