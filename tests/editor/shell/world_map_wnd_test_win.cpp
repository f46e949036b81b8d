// The world map editor window opened from the stage editor window as the
// user opens it, driven by real messages; the world map file is read back.
#include <gtest/gtest.h>
#include <windows.h>
// windows.h first
#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data_model/data_path.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "data_model/world_map.h"
#include "editor/shell/chip_undo.h"
#include "editor/shell/edit_sheets_win.h"
#include "editor/shell/editor_app_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_openers_win.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "editor/shell/world_map_wnd_win.h"
#include "framework/pictures/bmp_palette.h"
#include "framework/windows/menu_cursor.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/editor/shell/stage_wnd_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/input_win.h"
#include "tests/support/platform_host.h"

namespace {

using namespace qvtest;

const WORD kCmdWorldMap = 40064;

cWorldMapEditWnd* World() {
  return cWorldMapEditWnd::s_pThis;
}

HWND WorldWnd() {
  return World() != nullptr ? World()->m_hWnd : nullptr;
}

// The editor started and the world map editor opened from its menu.
bool OpenWorldMap(EditorSession& editor) {
  InstallWorldMapEditor();
  if (!editor.Start()) return false;
  TakeShownBoxes();
  SendMessageA(StageWnd(), WM_COMMAND, kCmdWorldMap, 0);
  editor.Pump();
  return WorldWnd() != nullptr && IsWindow(WorldWnd());
}

// The opener is the program's: the other tests of the stage editor window
// find none in place.
class WorldMapWnd : public ::testing::Test {
 protected:
  void TearDown() override { SetStageEditOpener(kOpenWorldMap, nullptr); }
};

// A menu command sent to the world map window.
void WorldCommand(WORD wId) {
  SendMessageA(WorldWnd(), WM_COMMAND, wId, 0);
}

void Close(EditorSession& editor) {
  SendMessageA(WorldWnd(), WM_CLOSE, 0, 0);
  editor.Pump();
}

std::string FileBytes(const char* pPath) {
  return ReadFileBytes(pPath);
}

// A press with the left button at a point of the view.
void PressInView(int x, int y) {
  HWND hView = GetDlgItem(WorldWnd(), 1006);
  SendMessageA(hView, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  SendMessageA(hView, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

TEST_F(WorldMapWnd, OpensOverTheHiddenStageEditorAndGivesItBack) {
  EditorSession editor;
  ASSERT_TRUE(OpenWorldMap(editor));
  EXPECT_EQ(g_nCurEditor, 1);
  EXPECT_FALSE(IsWindowVisible(StageWnd()));
  EXPECT_FALSE(IsWindowEnabled(StageWnd()));
  EXPECT_TRUE(IsWindowVisible(WorldWnd()));
  HWND hToolBar = GetDlgItem(WorldWnd(), 132);
  ASSERT_NE(hToolBar, nullptr);
  EXPECT_EQ(SendMessageA(hToolBar, TB_BUTTONCOUNT, 0, 0), 7);
  EXPECT_NE(SendMessageA(hToolBar, TB_ISBUTTONCHECKED, 40071, 0), 0);
  EXPECT_EQ(SendMessageA(hToolBar, TB_ISBUTTONENABLED, 40052, 0), 0);
  EXPECT_EQ(GetMenuState(GetMenu(WorldWnd()), 40073, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);

  WorldCommand(40050);
  EXPECT_EQ(g_ChipUndo.m_nPltKind, kChipPltEvent);
  EXPECT_NE(SendMessageA(hToolBar, TB_ISBUTTONCHECKED, 40072, 0), 0);
  EXPECT_EQ(GetMenuState(GetMenu(WorldWnd()), 40050, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
  SendMessageA(WorldWnd(), WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(g_ChipUndo.m_nPltKind, kChipPltChip);
  // Typed in the window, Space steps the kind once too, though the keyboard
  // hook and the accelerator table both see it.
  SetForegroundWindow(WorldWnd());
  editor.Pump(200);
  ASSERT_EQ(GetActiveWindow(), WorldWnd());
  SendKeys({VK_SPACE, -VK_SPACE});
  const DWORD dwStart = GetTickCount();
  while (g_ChipUndo.m_nPltKind != kChipPltEvent && GetTickCount() - dwStart < 5000) editor.Pump(5);
  while ((GetAsyncKeyState(VK_SPACE) & 0x8000) != 0 && GetTickCount() - dwStart < 5000) editor.Pump(5);
  editor.Pump(50);
  EXPECT_EQ(g_ChipUndo.m_nPltKind, kChipPltEvent);

  // The event palette's selection counts as a change.
  EXPECT_EQ(g_StageEdit.g_bWorldMapModified, 1);
  SetBoxAnswer(IDNO);
  Close(editor);
  EXPECT_EQ(TakeShownBoxes().size(), 1u);
  EXPECT_EQ(g_nCurEditor, 0);
  EXPECT_TRUE(IsWindowVisible(StageWnd()));
  EXPECT_TRUE(IsWindowEnabled(StageWnd()));
  EXPECT_EQ(EditConfig.m_vWndPos[kWndWorldMap].m_bValid, 1);
  EXPECT_EQ(editor.End(), 0);
}

TEST_F(WorldMapWnd, APressMarksModifiedAndClosingAsks) {
  struct Case {
    int nAnswer;
    bool bClosed;
  };
  const Case cases[] = {{IDYES, true}, {IDNO, true}, {IDCANCEL, false}};
  for (const Case& c : cases) {
    EditorSession editor;
    ASSERT_TRUE(OpenWorldMap(editor));
    const std::string before = FileBytes(g_DataPath[kPathWorldMap]);
    const uint32_t nOldCell = g_WorldMap.m_vCell[0];
    PressInView(5, 5);
    EXPECT_EQ(g_StageEdit.g_bWorldMapModified, 1);
    g_WorldMap.m_vCell[0] = nOldCell == 1 ? 2 : 1;
    const uint32_t nEdited = g_WorldMap.m_vCell[0];

    SetBoxAnswer(c.nAnswer);
    Close(editor);
    const std::vector<ShownBox> boxes = TakeShownBoxes();
    ASSERT_EQ(boxes.size(), 1u) << c.nAnswer;
    EXPECT_EQ(boxes[0].caption, "保存確認");
    EXPECT_EQ(WorldWnd() != nullptr && IsWindow(WorldWnd()), !c.bClosed) << c.nAnswer;
    cEdWorldMap saved;
    ASSERT_TRUE(saved.Load(g_DataPath[kPathWorldMap]));
    if (c.nAnswer == IDYES) {
      EXPECT_EQ(saved.m_vCell[0], nEdited);
      EXPECT_EQ(g_StageEdit.g_bWorldMapModified, 0);
    } else {
      EXPECT_EQ(FileBytes(g_DataPath[kPathWorldMap]), before);
      // No: the map read back from its file; Cancel: the edit stays.
      EXPECT_EQ(g_WorldMap.m_vCell[0], c.nAnswer == IDNO ? nOldCell : nEdited);
    }
    SetBoxAnswer(IDNO);
    EXPECT_EQ(editor.End(), 0);
  }
}

TEST_F(WorldMapWnd, AReadOnlyFileKeepsTheWindowOpen) {
  EditorSession editor;
  ASSERT_TRUE(OpenWorldMap(editor));
  const char* pPath = g_DataPath[kPathWorldMap];
  const std::string before = FileBytes(pPath);
  PressInView(5, 5);
  ASSERT_TRUE(SetFileAttributesA(pPath, FILE_ATTRIBUTE_READONLY));
  SetBoxAnswer(IDYES);
  Close(editor);
  const std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[1].text.find("data\\WorldMap.dat"), std::string::npos);
  EXPECT_TRUE(IsWindow(WorldWnd()));
  EXPECT_EQ(g_StageEdit.g_bWorldMapModified, 1);
  EXPECT_EQ(FileBytes(pPath), before);
  SetFileAttributesA(pPath, FILE_ATTRIBUTE_NORMAL);
  SetBoxAnswer(IDNO);
  Close(editor);
  EXPECT_FALSE(IsWindow(WorldWnd()));
  EXPECT_EQ(editor.End(), 0);
}

TEST_F(WorldMapWnd, ClearCommandsAskFirst) {
  EditorSession editor;
  ASSERT_TRUE(OpenWorldMap(editor));
  g_WorldMap.m_vCell[0] = 1;
  const size_t nEvents = g_WorldMap.m_vEvent.size();
  SetBoxAnswer(IDNO);
  WorldCommand(40068);
  EXPECT_EQ(g_WorldMap.m_vEvent.size(), nEvents);
  EXPECT_TRUE(g_ChipUndo.m_lsUndoCells.empty());

  SetBoxAnswer(IDYES);
  WorldCommand(40066);
  for (uint32_t nCell : g_WorldMap.m_vCell) ASSERT_EQ(nCell, 0u);
  EXPECT_EQ(g_ChipUndo.m_lsUndoCells.size(), 1u);
  EXPECT_EQ(g_StageEdit.g_bWorldMapModified, 1);
  HWND hToolBar = GetDlgItem(WorldWnd(), 132);
  EXPECT_NE(SendMessageA(hToolBar, TB_ISBUTTONENABLED, 40052, 0), 0);
  WorldCommand(40011);  // Ctrl+Z
  EXPECT_EQ(g_WorldMap.m_vCell[0], 1u);
  EXPECT_NE(SendMessageA(hToolBar, TB_ISBUTTONENABLED, 40053, 0), 0);
  SetBoxAnswer(IDNO);
  Close(editor);
  EXPECT_EQ(editor.End(), 0);
}

TEST_F(WorldMapWnd, SettingsKeepTheirRangesAndApplyOnOk) {
  struct Case {
    const char *pWidth, *pHeight;
    uint32_t nWidth, nHeight;
  };
  const Case cases[] = {{"19", "151", 20, 150}, {"20", "15", 20, 15}, {"200", "150", 200, 150}};
  for (const Case& c : cases) {
    EditorSession editor;
    ASSERT_TRUE(OpenWorldMap(editor));
    g_ChipUndo.PushUndo(g_WorldMap.m_vCell, g_WorldMap.m_vEvent);
    const BmpColor color = g_ProjectPalette[53];
    uint32_t nSwatch = 0;
    bool bHidden = false;
    DlgHarness harness;
    harness.On(153, DlgScript()
                        .SetText(11210, c.pWidth)
                        .SetText(11211, c.pHeight)
                        .SetText(1213, "199")
                        .SetText(1215, "149")
                        .SetText(1257, "53")
                        .Then([&](const DlgView& v) {
                          nSwatch = v.CanvasPixel(1259, 16, 16);
                          bHidden = !IsWindowVisible(WorldWnd());
                        })
                        .Ok());
    WorldCommand(40056);
    EXPECT_EQ(harness.Pending(), 0);
    EXPECT_TRUE(bHidden);
    EXPECT_EQ(nSwatch, (uint32_t(color.r) << 16) | (uint32_t(color.g) << 8) | color.b);
    EXPECT_EQ(g_WorldMap.m_nWidth, c.nWidth) << c.pWidth;
    EXPECT_EQ(g_WorldMap.m_nHeight, c.nHeight) << c.pHeight;
    EXPECT_EQ(g_WorldMap.m_nBackColor, 53u);
    // The start is brought into the map.
    EXPECT_LT(g_WorldMap.m_nStartX, g_WorldMap.m_nWidth);
    EXPECT_LT(g_WorldMap.m_nStartY, g_WorldMap.m_nHeight);
    EXPECT_TRUE(g_ChipUndo.m_lsUndoCells.empty());
    EXPECT_EQ(g_StageEdit.g_bWorldMapModified, 1);
    EXPECT_TRUE(IsWindowVisible(WorldWnd()));
    EXPECT_TRUE(IsWindowEnabled(WorldWnd()));
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_RANGE;
    GetScrollInfo(GetDlgItem(WorldWnd(), 1008), SB_CTL, &si);
    EXPECT_EQ(si.nMax, static_cast<int>(c.nWidth) - 1);
    SetBoxAnswer(IDNO);
    Close(editor);
    EXPECT_EQ(editor.End(), 0);
  }
}

TEST_F(WorldMapWnd, CancelledSettingsChangeNothing) {
  EditorSession editor;
  ASSERT_TRUE(OpenWorldMap(editor));
  const uint32_t nWidth = g_WorldMap.m_nWidth, nColor = g_WorldMap.m_nBackColor;
  g_ChipUndo.PushUndo(g_WorldMap.m_vCell, g_WorldMap.m_vEvent);
  DlgHarness harness;
  harness.On(153, DlgScript().SetText(11210, "33").SetText(1257, "60").Cancel());
  WorldCommand(40056);
  // "ｷｬﾝｾﾙ" closed it: the harness had no need to.
  ASSERT_EQ(harness.Count(153, true), 1);
  for (const DlgHarness::Seen& seen : harness.SeenDialogs()) {
    if (seen.nTemplate == 153) {
      EXPECT_FALSE(seen.bLeftOpen);
    }
  }
  EXPECT_EQ(g_WorldMap.m_nWidth, nWidth);
  EXPECT_EQ(g_WorldMap.m_nBackColor, nColor);
  EXPECT_EQ(g_ChipUndo.m_lsUndoCells.size(), 1u);
  EXPECT_EQ(g_StageEdit.g_bWorldMapModified, 0);
  Close(editor);
  EXPECT_EQ(editor.End(), 0);
}

TEST_F(WorldMapWnd, ANewPictureReloadsOnlyTheBackgroundSheet) {
  EditorSession editor;
  ASSERT_TRUE(OpenWorldMap(editor));
  const int nChipW = g_EditBmp[kEditSheetWorldChip].m_nWidth;
  const int nBackW = g_EditBmp[kEditSheetWorldBack].m_nWidth;
  // The chip sheet taken as the background: another size than before.
  const std::string strPicture = "bmp\\WorldMapChip.bmp";
  ASSERT_NE(nBackW, nChipW);
  DlgHarness harness;
  harness.On(153, DlgScript().SetText(1255, strPicture).Ok());
  WorldCommand(40056);
  EXPECT_EQ(g_WorldMap.m_strBackImage, strPicture);
  EXPECT_EQ(g_EditBmp[kEditSheetWorldBack].m_nWidth, nChipW);
  EXPECT_EQ(g_EditBmp[kEditSheetWorldChip].m_nWidth, nChipW);
  SetBoxAnswer(IDNO);
  Close(editor);
  EXPECT_EQ(editor.End(), 0);
}

// A pixel of the view's surface after a paint.
COLORREF ViewPixel(int x, int y) {
  World()->OnPaint();
  return GetPixel(World()->m_BackDC.m_hDC, x, y);
}

int CountWhite(int x0, int y0, int w, int h) {
  World()->OnPaint();
  int n = 0;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) n += GetPixel(World()->m_BackDC.m_hDC, x, y) == RGB(255, 255, 255);
  }
  return n;
}

TEST_F(WorldMapWnd, EventMarkersShowTheirWorldNumbers) {
  EditorSession editor;
  ASSERT_TRUE(OpenWorldMap(editor));
  g_WorldMap.m_vEvent.clear();
  g_WorldMap.m_bBackImage = 0;
  // The view at the map's top-left corner.
  SendMessageA(GetDlgItem(WorldWnd(), 1008), SBM_SETPOS, 0, TRUE);
  SendMessageA(GetDlgItem(WorldWnd(), 1009), SBM_SETPOS, 0, TRUE);
  SendMessageA(WorldWnd(), WM_HSCROLL, SB_THUMBPOSITION, 0);
  cEdWorldEvent event;
  event.Init();
  event.m_vEntry.resize(1);
  event.m_vEntry[0].m_nType = kWorldEntryWorld;
  event.m_vEntry[0].m_nGraphic = 0;
  event.m_vEntry[0].m_nWorldNo = 0;
  g_WorldMap.SetEvent(event, 2, 1);
  // The marker of cell (2, 1): at 2 * 32 + 15, 1 * 32 + 1.
  const int x = 79, y = 33;
  EXPECT_EQ(ViewPixel(x, y), RGB(255, 255, 0));
  EXPECT_EQ(ViewPixel(x + 16, y + 16), RGB(255, 255, 0));
  // Column 1 of row 0, halved: the marker's (8, 8) is the sheet's (48, 16).
  EXPECT_EQ(ViewPixel(x + 8, y + 8), GetPixel(g_EditBmp[kEditSheetWorldEvent].m_hDC, 48, 16));

  // Number 12 adds white to what the road marker of the same picture shows;
  // 1000 adds none.
  auto whiteWith = [&](uint32_t nType, uint32_t nNo) {
    g_WorldMap.m_vEvent[0].m_vEntry[0].m_nType = nType;
    g_WorldMap.m_vEvent[0].m_vEntry[0].m_nWorldNo = nNo;
    return CountWhite(x + 1, y + 1, 14, 14);
  };
  const int nPlain = whiteWith(kWorldEntryRoad, 12);
  EXPECT_GT(whiteWith(kWorldEntryWorld, 12), nPlain);
  EXPECT_EQ(whiteWith(kWorldEntryWorld, 1000), nPlain);
  SetBoxAnswer(IDNO);
  Close(editor);
  EXPECT_EQ(editor.End(), 0);
}

// The pop-up menus that open while it watches (also those opened without
// notifications): each one's items, enabled or not, noted and the menu
// closed at once.
class PopupWatch {
 public:
  PopupWatch() {
    Shown().clear();
    m_nTimer = SetTimer(nullptr, 0, 10, &PopupWatch::Look);
  }
  ~PopupWatch() { KillTimer(nullptr, m_nTimer); }
  static std::vector<std::vector<std::pair<UINT, bool>>>& Shown() {
    static std::vector<std::vector<std::pair<UINT, bool>>> v;
    return v;
  }

 private:
  static void CALLBACK Look(HWND, UINT, UINT_PTR, DWORD) {
    HWND hPopup = FindWindowA("#32768", nullptr);
    if (hPopup == nullptr || !IsWindowVisible(hPopup)) return;
    HMENU hMenu = reinterpret_cast<HMENU>(SendMessageA(hPopup, MN_GETHMENU, 0, 0));
    std::vector<std::pair<UINT, bool>> v;
    for (int i = 0; hMenu != nullptr && i < GetMenuItemCount(hMenu); ++i) {
      const UINT nId = GetMenuItemID(hMenu, i);
      if (nId != 0 && nId != static_cast<UINT>(-1))
        v.emplace_back(nId, (GetMenuState(hMenu, nId, MF_BYCOMMAND) & MF_GRAYED) == 0);
    }
    Shown().push_back(v);
    EndMenu();
  }
  UINT_PTR m_nTimer;
};

// Stands in for the idle step's wait for a message (without waiting): counts
// the waits that come while a condition holds.
class WaitCount : public iIdleClock {
 public:
  WaitCount() : m_pOld(SetIdleClock(this)) {}
  ~WaitCount() override { SetIdleClock(m_pOld); }
  void WaitMessage() override { m_nCount += m_bWhile && m_bWhile() ? 1 : 0; }
  void WhileClickWaits(std::function<bool()> bWhile) {
    m_bWhile = std::move(bWhile);
    m_nCount = 0;
  }
  int Count() const { return m_nCount; }

 private:
  iIdleClock* m_pOld;
  std::function<bool()> m_bWhile;
  int m_nCount = 0;
};

// With the event palette, a right click on the map opens the event menu, at
// once:
// on an event its edits are offered, on an empty cell only a new event
// (the clipboard is empty).
TEST_F(WorldMapWnd, ARightClickOpensTheEventMenu) {
  EditorSession editor;
  ASSERT_TRUE(OpenWorldMap(editor));
  g_WorldMap.m_vEvent.clear();
  SendMessageA(GetDlgItem(WorldWnd(), 1008), SBM_SETPOS, 0, TRUE);
  SendMessageA(GetDlgItem(WorldWnd(), 1009), SBM_SETPOS, 0, TRUE);
  SendMessageA(WorldWnd(), WM_HSCROLL, SB_THUMBPOSITION, 0);
  SendMessageA(WorldWnd(), WM_VSCROLL, SB_THUMBPOSITION, 0);
  cEdWorldEvent event;
  event.Init();
  event.m_vEntry.resize(1);
  g_WorldMap.SetEvent(event, 2, 1);
  WorldCommand(40050);
  ASSERT_EQ(g_ChipUndo.m_nPltKind, kChipPltEvent);
  g_ChipUndo.m_bEventClipValid = 0;
  editor.Pump();
  const std::vector<UINT> kEventItems = {50059, 40038, 40039, 40043};
  struct Case {
    int x, y;
    bool bEvent;
  };
  const Case cases[] = {{2, 1, true}, {5, 3, false}};
  IdleSteps idle;
  WaitCount waits;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    SetForegroundWindow(WorldWnd());
    ASSERT_TRUE(
        PumpUntil([] { return GetForegroundWindow() == WorldWnd() && GetActiveWindow() == WorldWnd(); }));
    PopupWatch watch;
    POINT pt = {c.x * 32 + 16, c.y * 32 + 16};
    ClientToScreen(GetDlgItem(WorldWnd(), 1006), &pt);
    TakenWatch release(WM_RBUTTONUP);
    waits.WhileClickWaits([&] { return release.Taken() && PopupWatch::Shown().empty(); });
    SendRightClick(pt.x, pt.y);
    ASSERT_TRUE(idle.Until([] { return !PopupWatch::Shown().empty(); }));
    // The editor waits for a message before its idle step: with the click
    // taken, that wait would hold the menu back until the pointer moved.
    EXPECT_EQ(waits.Count(), 0);
    waits.WhileClickWaits(nullptr);
    const std::vector<std::pair<UINT, bool>>& items = PopupWatch::Shown()[0];
    for (const auto& item : items) {
      const bool bEventItem =
          std::find(kEventItems.begin(), kEventItems.end(), item.first) != kEventItems.end();
      if (bEventItem) {
        EXPECT_EQ(item.second, c.bEvent) << item.first;
      } else if (item.first == 40040) {
        EXPECT_FALSE(item.second);  // nothing to paste
      } else {
        EXPECT_TRUE(item.second) << item.first;
      }
    }
    EXPECT_EQ(items.size(), 6u);
  }
  SetBoxAnswer(IDNO);
  Close(editor);
  EXPECT_EQ(editor.End(), 0);
}

// The view scrolled to the map's first cell.
void ScrollToOrigin() {
  SendMessageA(GetDlgItem(WorldWnd(), 1008), SBM_SETPOS, 0, TRUE);
  SendMessageA(GetDlgItem(WorldWnd(), 1009), SBM_SETPOS, 0, TRUE);
  SendMessageA(WorldWnd(), WM_HSCROLL, SB_THUMBPOSITION, 0);
  SendMessageA(WorldWnd(), WM_VSCROLL, SB_THUMBPOSITION, 0);
}

// The screen points of map cells' centres (the view at the map's first cell).
std::vector<POINT> CellsOnScreen(std::initializer_list<POINT> cells) {
  std::vector<POINT> v;
  for (POINT c : cells) {
    POINT pt = {c.x * 32 + 16, c.y * 32 + 16};
    ClientToScreen(GetDlgItem(WorldWnd(), 1006), &pt);
    v.push_back(pt);
  }
  return v;
}

// The cells of a map that hold chip nChip, row by row.
std::vector<std::pair<int, int>> CellsWith(const cEdWorldMap& map, uint32_t nChip) {
  std::vector<std::pair<int, int>> v;
  for (uint32_t y = 0; y < map.m_nHeight; ++y) {
    for (uint32_t x = 0; x < map.m_nWidth; ++x) {
      if (map.m_vCell[(y << map.m_nPitchShift) + x] == nChip) v.emplace_back(x, y);
    }
  }
  return v;
}

// A pen drag sent as one batch of input, press, moves and release read by
// the editor after all of it happened: each cell the pointer went through
// takes the chip, in the map and in the file a typed Ctrl+S saves.
TEST_F(WorldMapWnd, AFastPenDragPaintsEveryCellItWentThrough) {
  EditorSession editor;
  ASSERT_TRUE(OpenWorldMap(editor));
  ScrollToOrigin();
  ASSERT_GT(g_WorldMap.m_vChip.size(), 2u);
  for (uint32_t& nCell : g_WorldMap.m_vCell) nCell = 0;
  g_ChipUndo.m_nBrush[0][0] = 2;
  g_ChipUndo.m_nBrushW = g_ChipUndo.m_nBrushH = 1;
  ASSERT_TRUE(BringToFront(WorldWnd(), WorldWnd()));
  {
    TakenWatch release(WM_LBUTTONUP);
    SendDrag(CellsOnScreen({{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}));
    EXPECT_TRUE(editor.PumpUntil([&] { return release.Taken(); }));
    editor.Pump(50);
  }
  const std::vector<std::pair<int, int>> want = {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}};
  EXPECT_EQ(CellsWith(g_WorldMap, 2), want);
  SendKeys({VK_CONTROL, 'S', -'S', -VK_CONTROL});
  EXPECT_TRUE(editor.PumpUntil([] { return g_StageEdit.g_bWorldMapModified == 0; }));
  editor.PumpUntil([] { return (GetAsyncKeyState(VK_CONTROL) & 0x8000) == 0; });
  cEdWorldMap saved;
  ASSERT_TRUE(saved.Load(g_DataPath[kPathWorldMap]));
  EXPECT_EQ(CellsWith(saved, 2), want);
  Close(editor);
  EXPECT_EQ(editor.End(), 0);
}

// A chip selection dragged with the right button as one batch of input:
// from (5, 5) to (2, 7) the brush is 4 x 3 cells from (2, 5).
TEST_F(WorldMapWnd, AFastRightDragTakesTheDraggedRectangle) {
  EditorSession editor;
  ASSERT_TRUE(OpenWorldMap(editor));
  ScrollToOrigin();
  const uint32_t nChips = static_cast<uint32_t>(g_WorldMap.m_vChip.size());
  ASSERT_GT(nChips, 2u);
  auto chip = [&](uint32_t x, uint32_t y) { return (y * 3 + x) % nChips; };
  for (uint32_t y = 0; y < 10; ++y) {
    for (uint32_t x = 0; x < 10; ++x) g_WorldMap.m_vCell[(y << g_WorldMap.m_nPitchShift) + x] = chip(x, y);
  }
  ASSERT_TRUE(BringToFront(WorldWnd(), WorldWnd()));
  {
    TakenWatch release(WM_RBUTTONUP);
    SendDrag(CellsOnScreen({{5, 5}, {4, 6}, {3, 6}, {2, 7}}), true);
    EXPECT_TRUE(editor.PumpUntil([&] { return release.Taken(); }));
    editor.Pump(50);
  }
  EXPECT_EQ(g_ChipUndo.m_nBrushW, 4);
  EXPECT_EQ(g_ChipUndo.m_nBrushH, 3);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_EQ(g_ChipUndo.m_nBrush[r][c], chip(2 + c, 5 + r));
  }
  SetBoxAnswer(IDNO);
  Close(editor);
  EXPECT_EQ(editor.End(), 0);
}

// A point of a window's close box on the screen: the caption's middle row,
// from its right end leftward to the first point the window takes for its
// close box.
POINT CloseBox(HWND hWnd) {
  TITLEBARINFO info = {};
  info.cbSize = sizeof(info);
  GetTitleBarInfo(hWnd, &info);
  const RECT& rc = info.rcTitleBar;
  const int y = (rc.top + rc.bottom) / 2;
  for (int x = rc.right - 1; x > rc.right - 80; --x) {
    if (SendMessageA(hWnd, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) return POINT{x - 4, y};
  }
  return POINT{rc.right - GetSystemMetrics(SM_CXSIZE) / 2, y};
}

// A click: press and release at once (the close box's own loop takes the
// release).
void ClickAt(POINT pt) {
  SendMouse(pt.x, pt.y, true, true);
}

// The author closes the world map editor with its close box: the stage
// editor is the active window again, and a typed Ctrl+S saves the stage at
// once.
TEST_F(WorldMapWnd, AfterItClosesTheStageEditorIsActiveAndTakesCtrlS) {
  EditorSession editor;
  WriteLastStage(kStage);
  ASSERT_TRUE(OpenWorldMap(editor));
  ASSERT_TRUE(g_StageEdit.g_bStageOpen);
  ASSERT_TRUE(BringToFront(WorldWnd(), WorldWnd()));
  g_StageEdit.g_bWorldMapModified = 0;
  ClickAt(CloseBox(WorldWnd()));
  ASSERT_TRUE(editor.PumpUntil([] { return WorldWnd() == nullptr || !IsWindow(WorldWnd()); }));
  editor.Pump(50);
  EXPECT_EQ(GetActiveWindow(), StageWnd());
  EXPECT_EQ(GetFocus(), StageWnd());

  const std::string before = FileBytes(kStage);
  g_Stage.m_strName = "after the world map";
  g_StageEdit.g_bStageModified = 1;
  SendKeys({VK_CONTROL, 'S', -'S', -VK_CONTROL});
  editor.PumpUntil([] { return g_StageEdit.g_bStageModified == 0; }, 3000);
  editor.PumpUntil([] { return (GetAsyncKeyState(VK_CONTROL) & 0x8000) == 0; });
  EXPECT_EQ(g_StageEdit.g_bStageModified, 0);
  EXPECT_NE(FileBytes(kStage), before);
  TakeShownBoxes();
  EXPECT_EQ(editor.End(), 0);
}

// The settings dialog closed with OK or キャンセル: the world map editor is
// the active window again and its close box closes it.
TEST_F(WorldMapWnd, AfterTheSettingsTheWindowIsActiveAndItsCloseBoxCloses) {
  for (bool bOk : {true, false}) {
    SCOPED_TRACE(bOk ? "OK" : "キャンセル");
    EditorSession editor;
    ASSERT_TRUE(OpenWorldMap(editor));
    ASSERT_TRUE(BringToFront(WorldWnd(), WorldWnd()));
    {
      DlgHarness harness;
      harness.On(153, bOk ? DlgScript().Ok() : DlgScript().Cancel());
      WorldCommand(40056);
      EXPECT_EQ(harness.Pending(), 0);
    }
    editor.Pump(50);
    EXPECT_EQ(GetActiveWindow(), WorldWnd());
    SetBoxAnswer(IDNO);
    ClickAt(CloseBox(WorldWnd()));
    EXPECT_TRUE(editor.PumpUntil([] { return WorldWnd() == nullptr || !IsWindow(WorldWnd()); }, 3000));
    TakeShownBoxes();
    EXPECT_EQ(editor.End(), 0);
  }
}

}  // namespace
