// The stage editor window's map view on an editor started in the test
// process: its painting read back pixel by pixel, and its mouse.
#include <gtest/gtest.h>
#include <windows.h>
// windows.h first
#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data_model/data_path.h"
#include "data_model/ed_stage.h"
#include "data_model/edit_config.h"
#include "editor/shell/data_graphic_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "editor/shell/stage_map_sheets_win.h"
#include "framework/windows/menu_cursor.h"
#include "resources/editor_ids.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/editor/shell/stage_wnd_win.h"
#include "tests/support/input_win.h"
#include "tests/support/platform_host.h"

namespace {

using namespace qvtest;

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

Rgb PixelAt(const cMemDC& dc, int x, int y) {
  const uint8_t* p = dc.View().At(x, y);
  return Rgb{p[2], p[1], p[0]};
}

// The editor on the sample stage, made a 20 x 15 stage with nothing placed,
// scrolled to its top-left corner.
class StageMapView : public ::testing::Test {
 protected:
  // The session made the project's copy the current folder: it opens the
  // sample stage as the last one edited.
  void SetUp() override {
    cEditConfig config;
    config.m_strLastStage = kStage;
    CreateDirectoryA("e_data", nullptr);
    ASSERT_TRUE(config.Save(g_DataPath[kPathEditConfig]));
  }
  bool Open() {
    if (!editor_.Start() || g_pStageEditWnd == nullptr || !g_StageEdit.g_bStageOpen) return false;
    TakeShownBoxes();
    g_Stage.SetSize(20, 15, 0, 0);
    g_Stage.ResetBlockList(g_Stage.m_nPitch * g_Stage.m_nHeight);
    g_Stage.ResetCharaList(g_Stage.m_nPitch * g_Stage.m_nHeight);
    g_Stage.ResetItemList(g_Stage.m_nPitch * g_Stage.m_nHeight);
    for (int32_t& b : g_Stage.m_bScrollLimit) b = 0;
    g_pStageEditWnd->m_ScrollH.SetPos(0);
    g_pStageEditWnd->m_ScrollV.SetPos(0);
    g_pStageEditWnd->ReadScrollPos();
    *g_MenuCursor.m_pTop = cCursorRec{};
    return true;
  }
  // Open, in front for real clicks, with a brush of one block of graphic 1.
  bool OpenWithABlockBrush() {
    if (!Open()) return false;
    ShowWindow(g_pStageEditWnd->m_hWnd, SW_SHOW);
    SetForegroundWindow(g_pStageEditWnd->m_hWnd);
    HWND hWnd = g_pStageEditWnd->m_hWnd;
    if (!editor_.PumpUntil([&] { return GetForegroundWindow() == hWnd; })) return false;
    cEdBlock block;
    block.m_wGraphicNo = 1;
    g_StageEdit.m_vBrushBlock = {block};
    g_StageEdit.m_nBrushW = g_StageEdit.m_nBrushH = 1;
    return true;
  }
  EditorSession editor_;
};

TEST_F(StageMapView, PaintShowsRecordsGridCentreAndLimitLinesAndTheCursorCell) {
  ASSERT_TRUE(Open());
  cStageEditWnd& wnd = *g_pStageEditWnd;
  ASSERT_GE(wnd.m_nViewW, 640);
  cEdBlock block;
  block.m_wGraphicNo = 1;
  cEdChara chara;
  chara.m_wGraphicNo = 1;
  chara.m_bRight = 1;
  cEdItem item;
  item.m_wGraphicNo = 1;
  g_Stage.BlockAt(0, 0) = block;
  g_Stage.CharaAt(1, 0) = chara;
  g_Stage.ItemAt(2, 0) = item;
  g_Stage.m_bScrollLimit[0] = 1;
  g_Stage.m_nLimitLeft = 2;
  wnd.OnPaint();
  GdiFlush();
  const cMemDC& dc = wnd.m_BackDC;
  ASSERT_NE(dc.m_pBits, nullptr);

  // Each record's cell holds what its graphic draws alone on black.
  for (int nCell = 0; nCell < 3; ++nCell) {
    cMemDC want;
    ASSERT_TRUE(want.CreateDib(32, 32, 32, 0));
    want.Fill(RGB(0, 0, 0));
    if (nCell == 0) DrawBlockGraphic(want, 0, 0, block, 0);
    if (nCell == 1) DrawCharaGraphic(want, 0, 0, chara, 0);
    if (nCell == 2) DrawItemGraphic(want, 0, 0, item, 1);
    GdiFlush();
    int nLit = 0, nWrong = 0, nLowerLeft = 0;
    // Inside the grid lines and the cursor's outline.
    for (int y = 2; y < 30; ++y) {
      for (int x = 2; x < 30; ++x) {
        const Rgb got = PixelAt(dc, nCell * 32 + x, y);
        nWrong += !(got == PixelAt(want, x, y));
        nLit += !(got == Rgb{0, 0, 0});
        if (nCell == 2 && (x < 16 || y >= 16)) nLowerLeft += !(got == Rgb{0, 0, 0});
      }
    }
    EXPECT_EQ(nWrong, 0) << "cell " << nCell;
    EXPECT_GT(nLit, 0) << "cell " << nCell;
    EXPECT_EQ(nLowerLeft, 0) << "the item stays in its top-right quarter";
  }
  EXPECT_EQ(PixelAt(dc, 32, 100), (Rgb{255, 255, 255}));  // grid
  EXPECT_EQ(PixelAt(dc, 32 * 5, 100), (Rgb{255, 255, 255}));
  EXPECT_EQ(PixelAt(dc, 304, 100), (Rgb{255, 64, 32}));  // centre line
  EXPECT_EQ(PixelAt(dc, 100, 256), (Rgb{255, 64, 32}));
  EXPECT_EQ(PixelAt(dc, 63, 100), (Rgb{32, 255, 64}));  // left limit at 2
  EXPECT_EQ(PixelAt(dc, 100, 100), (Rgb{0, 0, 0}));
  char szStatus[64] = {};
  SendMessageA(GetDlgItem(wnd.m_hWnd, 1), SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(szStatus));
  EXPECT_STREQ(szStatus, "座標 (0,0)");
  EXPECT_EQ(editor_.End(), 0);
}

}  // namespace

namespace {

// The screen point of a cell's centre in the view (scrolled to 0, 0).
POINT CellOnScreen(int x, int y) {
  POINT pt = {x * 32 + 16, y * 32 + 16};
  ClientToScreen(GetDlgItem(g_pStageEditWnd->m_hWnd, IDC_STAGE_VIEW), &pt);
  return pt;
}

void Click(POINT pt, DWORD dwDown, DWORD dwUp, int nTimes) {
  SetCursorPos(pt.x, pt.y);
  for (int i = 0; i < nTimes; ++i) {
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_MOUSE;
    in[0].mi.dwFlags = dwDown;
    in[1].mi.dwFlags = dwUp;
    SendInput(2, in, sizeof(INPUT));
  }
}

struct SheetCall {
  int nKind;
  const cEdChara* pRecord;
};
std::vector<SheetCall> g_vSheetCalls;

// Stands for the character sheet: records the call as the sheet finds the
// edit state.
int RecordCharaSheet(cWnd*) {
  g_vSheetCalls.push_back({g_StageEdit.m_nPltKind, g_StageEdit.m_pEditChara});
  return 1;
}

TEST_F(StageMapView, ClicksStampTheBrushAndARightDoubleClickOpensTheCharactersSheet) {
  ASSERT_TRUE(OpenWithABlockBrush());
  cStageEditWnd& wnd = *g_pStageEditWnd;
  HWND hWnd = wnd.m_hWnd;

  Click(CellOnScreen(3, 2), MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 1);
  editor_.PumpUntil([] { return g_Stage.BlockAt(3, 2).m_wGraphicNo == 1; });
  EXPECT_EQ(g_Stage.BlockAt(3, 2).m_wGraphicNo, 1);
  EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
  GdiFlush();
  int nLit = 0;
  for (int y = 2; y < 30; ++y) {
    for (int x = 2; x < 30; ++x) nLit += !(PixelAt(wnd.m_BackDC, 96 + x, 64 + y) == Rgb{0, 0, 0});
  }
  EXPECT_GT(nLit, 0) << "the view was painted again";

  const MapSheetOpener pfnOld = SetMapSheetOpener(1, &RecordCharaSheet);
  cEdChara chara;
  chara.m_wGraphicNo = 1;
  g_Stage.CharaAt(5, 5) = chara;
  g_vSheetCalls.clear();
  Click(CellOnScreen(5, 5), MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, 2);
  editor_.PumpUntil([] { return !g_vSheetCalls.empty(); });
  ASSERT_EQ(g_vSheetCalls.size(), 1u);
  EXPECT_EQ(g_vSheetCalls[0].nKind, 1);
  EXPECT_EQ(g_vSheetCalls[0].pRecord, &g_Stage.CharaAt(5, 5));
  EXPECT_EQ(g_StageEdit.m_nPltKind, 1);
  EXPECT_EQ(g_StageEdit.g_nEditFrom, 0);
  // The sheet closes: the kind goes back.
  wnd.ApplyCharaData();
  EXPECT_EQ(g_StageEdit.m_nPltKind, 0);
  EXPECT_TRUE(IsWindowEnabled(hWnd));
  SetMapSheetOpener(1, pfnOld);
  EXPECT_EQ(editor_.End(), 0);
}

// A real drag with the normal tool whose first move is queued with the
// press, so that the editor handles it with the button already down, then
// Ctrl+Z and Ctrl+S: every cell the drag stamped is back, in the map and in
// the saved stage read back.
TEST_F(StageMapView, UndoAfterADragTakesBackEveryCellItStamped) {
  ASSERT_TRUE(OpenWithABlockBrush());
  g_StageEdit.m_nPltKind = 0;
  g_StageEdit.SetTool(0);
  // The history of the stage at its new size, as a resize makes it.
  ASSERT_GT(g_Stage.m_nUndoSteps, 0);
  g_StageEdit.ResizeHistory(g_Stage.m_nUndoSteps, g_Stage.m_nPitch, g_Stage.m_nHeight);
  const POINT cells[] = {{3, 2}, {4, 2}, {5, 2}, {5, 3}};
  auto stamped = [](POINT c) { return g_Stage.BlockAt(c.x, c.y).m_wGraphicNo == 1; };

  POINT pt = CellOnScreen(2, 2);
  SendMouse(pt.x, pt.y, false, false);
  editor_.Pump(100);
  pt = CellOnScreen(cells[0].x, cells[0].y);
  SendMouse(pt.x, pt.y, true, false);  // the move and the press queued together
  EXPECT_TRUE(editor_.PumpUntil([&] { return stamped(cells[0]); }));
  for (size_t i = 1; i < 4; ++i) {
    pt = CellOnScreen(cells[i].x, cells[i].y);
    SendMouse(pt.x, pt.y, false, false);
    EXPECT_TRUE(editor_.PumpUntil([&] { return stamped(cells[i]); })) << "cell " << i;
  }
  SendMouse(pt.x, pt.y, false, true);
  editor_.PumpUntil([] { return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0; });
  editor_.Pump(50);
  for (POINT c : cells) EXPECT_TRUE(stamped(c)) << c.x << "," << c.y;

  SendKeys({VK_CONTROL, 'Z', -'Z', -VK_CONTROL});
  EXPECT_TRUE(editor_.PumpUntil([&] { return !stamped(cells[3]); }));
  editor_.Pump(50);
  for (POINT c : cells) EXPECT_FALSE(stamped(c)) << c.x << "," << c.y;

  SendKeys({VK_CONTROL, 'S', -'S', -VK_CONTROL});
  EXPECT_TRUE(editor_.PumpUntil([] { return g_StageEdit.g_bStageModified == 0; }));
  TakeShownBoxes();
  std::unique_ptr<cEdStage> saved(new cEdStage());
  ASSERT_TRUE(saved->Load(kStage));
  ASSERT_EQ(saved->m_nWidth, 20);
  for (POINT c : cells) EXPECT_EQ(saved->BlockAt(c.x, c.y).m_wGraphicNo, 0) << c.x << "," << c.y;
  EXPECT_EQ(editor_.End(), 0);
}

using Cells = std::vector<std::pair<int, int>>;

// The cells that hold a block of graphic nGraphic in a stage, row by row.
Cells BlocksOf(const cEdStage& stage, int nGraphic) {
  Cells v;
  for (int y = 0; y < stage.m_nHeight; ++y) {
    for (int x = 0; x < stage.m_nWidth; ++x) {
      if (stage.BlockAt(x, y).m_wGraphicNo == nGraphic) v.emplace_back(x, y);
    }
  }
  return v;
}

std::vector<POINT> OnScreen(std::initializer_list<POINT> cells) {
  std::vector<POINT> v;
  for (POINT c : cells) v.push_back(CellOnScreen(c.x, c.y));
  return v;
}

// Each tool given a drag sent as one batch of input, press, moves and
// release read by the editor only after all of it happened: the tool draws
// from where the press was, through every move, to where the release was;
// the saved stage read back holds just those cells. The fill starts left of
// a wall and the pointer is right of it before the press is read.
TEST_F(StageMapView, FastDragsDrawFromThePressThroughEveryMove) {
  ASSERT_TRUE(OpenWithABlockBrush());
  g_StageEdit.m_nPltKind = 0;
  g_StageEdit.ResizeHistory(g_Stage.m_nUndoSteps, g_Stage.m_nPitch, g_Stage.m_nHeight);
  Cells leftOfWall;
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 10; ++x) leftOfWall.emplace_back(x, y);
  }
  struct Case {
    const char* pName;
    int nTool;
    std::vector<POINT> drag;
    Cells want;
  };
  const Case cases[] = {
      {"pen", 0, {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}, {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}},
      {"line", 1, {{2, 4}, {4, 4}, {6, 4}}, {{2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}}},
      {"rectangle", 2, {{2, 6}, {3, 6}, {4, 7}}, {{2, 6}, {3, 6}, {4, 6}, {2, 7}, {3, 7}, {4, 7}}},
      {"fill", 3, {{2, 2}, {12, 2}}, leftOfWall},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    g_Stage.ResetBlockList(g_Stage.m_nPitch * g_Stage.m_nHeight);
    cEdBlock wall;
    wall.m_wGraphicNo = 2;
    for (int y = 0; y < 15; ++y) g_Stage.BlockAt(10, y) = wall;
    g_StageEdit.SetTool(c.nTool);
    std::vector<POINT> path;
    for (POINT cell : c.drag) path.push_back(CellOnScreen(cell.x, cell.y));
    {
      TakenWatch release(WM_LBUTTONUP);
      SendDrag(path);
      EXPECT_TRUE(editor_.PumpUntil([&] { return release.Taken(); }));
      editor_.Pump(50);
    }
    EXPECT_EQ(BlocksOf(g_Stage, 1), c.want);
    SendKeys({VK_CONTROL, 'S', -'S', -VK_CONTROL});
    EXPECT_TRUE(editor_.PumpUntil([] { return g_StageEdit.g_bStageModified == 0; }));
    editor_.PumpUntil([] { return (GetAsyncKeyState(VK_CONTROL) & 0x8000) == 0; });
    TakeShownBoxes();
    std::unique_ptr<cEdStage> saved(new cEdStage());
    ASSERT_TRUE(saved->Load(kStage));
    EXPECT_EQ(BlocksOf(*saved, 1), c.want) << "saved";
  }
  EXPECT_EQ(editor_.End(), 0);
}

// A right-button selection dragged as one batch of input, the button still
// held: Q empties the dragged rectangle, not the cell the pointer got to;
// the release makes the rectangle the brush.
TEST_F(StageMapView, AFastRightDragSelectsTheDraggedRectangle) {
  ASSERT_TRUE(OpenWithABlockBrush());
  g_StageEdit.m_nPltKind = 0;
  g_StageEdit.SetTool(0);
  g_StageEdit.ResizeHistory(g_Stage.m_nUndoSteps, g_Stage.m_nPitch, g_Stage.m_nHeight);
  cEdBlock block;
  block.m_wGraphicNo = 1;
  for (int y = 9; y <= 10; ++y) {
    for (int x = 2; x <= 5; ++x) g_Stage.BlockAt(x, y) = block;
  }
  SendDrag(OnScreen({{2, 9}, {3, 10}, {4, 10}}), true, true);
  EXPECT_TRUE(editor_.PumpUntil([] { return (GetAsyncKeyState(VK_RBUTTON) & 0x8000) != 0; }));
  editor_.Pump(50);
  SendKeys({'Q', -'Q'});
  EXPECT_TRUE(editor_.PumpUntil([] { return g_Stage.BlockAt(4, 10).m_wGraphicNo == 0; }));
  editor_.PumpUntil([] { return (GetAsyncKeyState('Q') & 0x8000) == 0; });
  editor_.Pump(50);
  POINT pt = CellOnScreen(4, 10);
  SendMouse(pt.x, pt.y, false, true, true);
  EXPECT_TRUE(editor_.PumpUntil([] { return g_StageEdit.m_nEditMode != 5; }));
  EXPECT_EQ(BlocksOf(g_Stage, 1), (Cells{{5, 9}, {5, 10}}));
  EXPECT_EQ(g_StageEdit.m_nBrushW, 3);
  EXPECT_EQ(g_StageEdit.m_nBrushH, 2);
  EXPECT_EQ(editor_.End(), 0);
}

// A wheel turn over the map scrolls it under the pointer: the map cursor,
// its frame and the status line's 座標 are the cell now under the pointer.
TEST_F(StageMapView, AfterAWheelTurnTheCursorIsTheCellUnderThePointer) {
  ASSERT_TRUE(OpenWithABlockBrush());
  cStageEditWnd& wnd = *g_pStageEditWnd;
  g_Stage.SetSize(60, 40, 0, 0);
  g_Stage.m_nWheelDir = 0;  // horizontal
  SendMessageA(wnd.m_hWnd, WM_SIZE, 0, 0);
  wnd.m_ScrollH.SetPos(10);
  wnd.ReadScrollPos();
  const POINT pt = CellOnScreen(3, 2);
  SendMouse(pt.x, pt.y, false, false);
  ASSERT_TRUE(editor_.PumpUntil([] { return g_MenuCursor.m_pTop->nColumn == 13; }));
  struct Turn {
    int nDelta;
    int nScroll;
  };
  // Two notches away from the user go two cells back; one toward the user
  // goes one on.
  const Turn turns[] = {{240, 8}, {-120, 9}};
  for (const Turn& t : turns) {
    SCOPED_TRACE(t.nDelta);
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = MOUSEEVENTF_WHEEL;
    in.mi.mouseData = static_cast<DWORD>(t.nDelta);
    SendInput(1, &in, sizeof(INPUT));
    EXPECT_TRUE(editor_.PumpUntil([&] { return wnd.m_nScrollX == t.nScroll; }));
    editor_.Pump(50);
    EXPECT_EQ(g_MenuCursor.m_pTop->nColumn, t.nScroll + 3);
    EXPECT_EQ(g_MenuCursor.m_pTop->nRow, 2);
    char szStatus[64] = {};
    SendMessageA(GetDlgItem(wnd.m_hWnd, 1), SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(szStatus));
    EXPECT_EQ(std::string(szStatus), "座標 (" + std::to_string(t.nScroll + 3) + ",2)");
  }
  EXPECT_EQ(editor_.End(), 0);
}

// Space typed in the stage editor window, one key at a time: each press
// steps the palette kind once (the keyboard hook and the accelerator table
// both see the key).
TEST_F(StageMapView, ATypedSpaceStepsThePaletteKindOnce) {
  ASSERT_TRUE(OpenWithABlockBrush());
  g_StageEdit.SetPltKind(0);
  editor_.Pump();
  for (int nWant : {1, 2, 0}) {
    SendKeys({VK_SPACE, -VK_SPACE});
    EXPECT_TRUE(editor_.PumpUntil([&] { return g_StageEdit.m_nPltKind == nWant; })) << nWant;
    editor_.PumpUntil([] { return (GetAsyncKeyState(VK_SPACE) & 0x8000) == 0; });
    editor_.Pump(50);
    EXPECT_EQ(g_StageEdit.m_nPltKind, nWant);
  }
  EXPECT_EQ(editor_.End(), 0);
}

}  // namespace
