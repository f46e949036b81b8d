// The palette windows on a fresh sample project with a stand-in stage
// editor window: titles and width, the status bar after a click, the
// selection frame read back, right clicks opening the data editor, the
// wheel and the size, the entry count, the commands passed on and the
// ignored close box; in the running editor, the twin's tool bar.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "data_model/data_path.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/edit_config.h"
#include "data_model/globals.h"
#include "data_model/inherit.h"
#include "data_model/prj_option.h"
#include "editor/data_editors/chara_sheet_win.h"
#include "editor/data_editors/plt_wnd_win.h"
#include "editor/shell/side_wnd_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "framework/windows/wnd_list_win.h"
#include "resources/editor_ids.h"
#include "tests/editor/data_editors/chara_sheet_fixture_win.h"
#include "tests/editor/data_editors/stage_editor_stand_in_win.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/support/input_win.h"

namespace qvtest {

namespace {

class PltWndTest : public CharaSheetFixture {
 protected:
  void SetUp() override {
    CharaSheetFixture::SetUp();
    ASSERT_TRUE(LoadPictureSheets());
    for (int n = kWndCommonBlock; n <= kWndStageItem; ++n)
      EditConfig.m_vWndPos[static_cast<size_t>(n)].Init();
    CreateDirectoryA("e_data", nullptr);
    // The editor's start gives its windows their own scroll bars.
    SetDlgScrollIds(1008, 1009);
    g_StageEdit.m_nRightClickMode = 0;
    g_StageEdit.m_nSelIndex = -1;
  }
  std::unique_ptr<cPltWnd> Open(int nWnd) {
    InstallPltWnds();
    std::unique_ptr<cPltWnd> p(static_cast<cPltWnd*>(GetSideWndMaker(nWnd)(nWnd, &editor_.m_Wnd)));
    for (int n = kWndCommonBlock; n <= kWndStageItem; ++n) SetSideWndMaker(n, nullptr);
    EXPECT_EQ(p->Create(0, 1), 1);
    PumpUntil([] { return false; }, 50);
    return p;
  }
  // A mouse message at the middle of an entry's cell.
  static void ClickCell(cPltWnd& w, UINT uMsg, int n) {
    const int x = w.m_nViewX + n % 8 * 32 + 16;
    const int y = w.m_nViewY + (n / 8 - w.m_nTopRow) * 32 + 16;
    SendMessageA(w.m_hWnd, uMsg, 0, MAKELPARAM(x, y));
  }
  static std::string Status(const cPltWnd& w) {
    char sz[128] = {};
    SendMessageA(w.m_hStatusBar, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(sz));
    return sz;
  }

  StageEditorStandIn editor_;
};

// Each window's title; 256 pixels of cells; a click on stage character 5
// selects it, names it in the status bar, makes it the 1 x 1 brush and
// frames it in white; the common window of the kind names nothing.
TEST_F(PltWndTest, TitlesSelectionAndFrame) {
  const char* const kTitles[] = {"[コモン]ブロックパレット", "[ステージ]ブロックパレット",
                                 "[コモン]キャラパレット",   "[ステージ]キャラパレット",
                                 "[コモン]アイテムパレット", "[ステージ]アイテムパレット"};
  for (int n = kWndCommonBlock; n <= kWndStageItem; ++n) {
    std::unique_ptr<cPltWnd> p = Open(n);
    char sz[64] = {};
    GetWindowTextA(p->m_hWnd, sz, sizeof sz);
    EXPECT_EQ(std::string(sz), kTitles[n - kWndCommonBlock]);
    EXPECT_EQ(p->m_nViewW, 256);
  }
  std::unique_ptr<cPltWnd> stage = Open(kWndStageChara);
  std::unique_ptr<cPltWnd> common = Open(kWndCommonChara);
  g_StageEdit.m_nBrushW = 3;
  ClickCell(*stage, WM_LBUTTONDOWN, 5);
  EXPECT_EQ(g_StageEdit.m_bSelFromStage, 1);
  EXPECT_EQ(g_StageEdit.m_nSelIndex, 5);
  EXPECT_EQ(g_StageEdit.m_nBrushW, 1);
  ASSERT_EQ(g_StageEdit.m_vBrushChara.size(), 1u);
  EXPECT_EQ(g_StageEdit.m_vBrushChara[0].m_strName, "S5");
  EXPECT_EQ(Status(*stage), "5 : S5");
  common->OnPaint();
  EXPECT_EQ(Status(*common), "");
  // The frame's left edge at cell 5 = column 5, row 0.
  const uint8_t* px = stage->m_BackDC.View().At(5 * 32, 16);
  EXPECT_EQ(px[0] & px[1] & px[2], 255);
}

// A right click opens nothing on entry 0; on stage entry 4 the character
// sheet opens for a stage palette entry with the brush and selection on
// it; a second right click replaces the first sheet.
TEST_F(PltWndTest, RightClickOpensTheDataEditor) {
  std::unique_ptr<cPltWnd> p = Open(kWndStageChara);
  ClickCell(*p, WM_RBUTTONDOWN, 0);
  EXPECT_EQ(p->m_pCharaSheet, nullptr);
  harness_.On(IDD_CHARA_PAGE1, DlgScript().Then([](const DlgView& v) { EXPECT_EQ(v.Text(1023), "No.4"); }));
  harness_.On(
      IDD_CHARA_PAGE1,
      DlgScript().Then([](const DlgView& v) { EXPECT_EQ(v.Text(1023), "No.6"); }).SheetButton(PSBTN_CANCEL));
  ClickCell(*p, WM_RBUTTONDOWN, 4);
  ASSERT_NE(p->m_pCharaSheet, nullptr);
  EXPECT_EQ(g_StageEdit.g_nEditFrom, 1);
  EXPECT_EQ(g_StageEdit.m_nSelIndex, 4);
  EXPECT_EQ(g_StageEdit.m_pEditChara, &g_Stage.m_vChara[4]);
  EXPECT_EQ(g_StageEdit.m_vBrushChara[0].m_strName, "S4");
  EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
  PumpUntil([] { return false; }, 300);
  ClickCell(*p, WM_RBUTTONDOWN, 6);
  EXPECT_EQ(g_StageEdit.m_nSelIndex, 6);
  RouteWhileOpen(g_WndList, p->m_pCharaSheet);
  EXPECT_EQ(p->m_pCharaSheet, nullptr);
  EXPECT_EQ(harness_.Pending(), 0);
}

// The wheel on a palette taller than the window: down one row per turn,
// up by every notch.
TEST_F(PltWndTest, Wheel) {
  g_Stage.m_vChara.resize(400, Entry("x"));
  std::unique_ptr<cPltWnd> p = Open(kWndStageChara);
  SetWindowPos(p->m_hWnd, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
  PumpUntil([] { return false; }, 50);
  const struct {
    int nDelta;
    int nRow;
  } steps[] = {{-360, 1}, {-120, 2}, {60, 2}, {120, 1}, {-120, 2}, {-120, 3}, {1200, 0}};
  for (const auto& s : steps) {
    SendMessageA(p->m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(s.nDelta)), 0);
    EXPECT_EQ(p->m_nTopRow, s.nRow) << s.nDelta;
  }
}

// The stage editor's commands, Space, F5 and F7 go on to it; the close box
// keeps the window.
TEST_F(PltWndTest, CommandsGoToTheStageEditor) {
  std::unique_ptr<cPltWnd> p = Open(kWndCommonItem);
  for (WORD wId : {40003, 40006, 40133, 40055}) SendMessageA(p->m_hWnd, WM_COMMAND, wId, 0);
  for (WPARAM vk : {WPARAM{VK_SPACE}, WPARAM{VK_F5}, WPARAM{VK_F7}, WPARAM{'A'}})
    SendMessageA(p->m_hWnd, WM_KEYDOWN, vk, 0);
  EXPECT_EQ(StageEditorStandIn::Got(),
            (std::vector<std::string>{"command 40003", "command 40006", "command 40133", "key 32",
                                      "command 40006", "command 40133"}));
  SendMessageA(p->m_hWnd, WM_CLOSE, 0, 0);
  PumpUntil([] { return false; }, 50);
  EXPECT_TRUE(IsWindow(p->m_hWnd));
  EXPECT_TRUE(IsWindowVisible(p->m_hWnd));
}

}  // namespace
}  // namespace qvtest

namespace qvtest {

namespace {

// The tool bar sets the pen tool and the click mode and shows them
// pressed; menu mode empties the palette clipboard.
TEST_F(PltWndTest, ToolBar) {
  std::unique_ptr<cPltWnd> p = Open(kWndStageBlock);
  ASSERT_NE(p->m_hToolBar, nullptr);
  SendMessageA(p->m_hWnd, WM_COMMAND, 40045, 0);
  EXPECT_EQ(g_StageEdit.m_nPenTool, 1);
  EXPECT_TRUE(SendMessageA(p->m_hToolBar, TB_ISBUTTONCHECKED, 40045, 0));
  EXPECT_FALSE(SendMessageA(p->m_hToolBar, TB_ISBUTTONCHECKED, 40044, 0));
  CopyToClip(BlockPlt(1), 1, 0);
  SendMessageA(p->m_hWnd, WM_COMMAND, 40140, 0);
  EXPECT_EQ(g_StageEdit.m_nRightClickMode, 1);
  EXPECT_EQ(g_StageEdit.m_bClipValid, 0);
  EXPECT_TRUE(SendMessageA(p->m_hToolBar, TB_ISBUTTONCHECKED, 40140, 0));
  g_StageEdit.SetTool(0);
  g_StageEdit.SetPltClickMode(0);
}

// The pop-up commands on the selected entry: copy 3, insert it before 6,
// delete it again, append a new entry; the stage is marked modified and
// the window grows a row past 16 entries.
TEST_F(PltWndTest, PopupCommandsEditThePalette) {
  std::unique_ptr<cPltWnd> p = Open(kWndStageChara);
  ClickCell(*p, WM_LBUTTONDOWN, 3);
  SendMessageA(p->m_hWnd, WM_COMMAND, 40143, 0);
  ClickCell(*p, WM_LBUTTONDOWN, 6);
  SendMessageA(p->m_hWnd, WM_COMMAND, 40147, 0);
  ASSERT_EQ(g_Stage.m_vChara.size(), 11u);
  EXPECT_EQ(g_Stage.m_vChara[6].m_strName, "S3");
  EXPECT_EQ(g_Stage.m_vChara[7].m_strName, "S6");
  EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
  EXPECT_EQ(g_StageEdit.m_bClipValid, 1);
  SendMessageA(p->m_hWnd, WM_COMMAND, 40145, 0);
  EXPECT_EQ(g_Stage.m_vChara[6].m_strName, "S6");
  EXPECT_EQ(g_StageEdit.m_nSelIndex, 0);
  for (int i = 0; i < 7; ++i) SendMessageA(p->m_hWnd, WM_COMMAND, 40152, 0);
  EXPECT_EQ(g_Stage.m_vChara.size(), 17u);
  EXPECT_EQ(p->m_nViewH, 3 * 32);
}

// "データ数" 5 on the ten-entry stage palette keeps six entries: a placed
// character inheriting from entry 8 loses its parent, one from entry 3
// keeps it. 7 then links the new entries 6 and 7 to the common entries of
// their numbers, as the project's defaults for stage entries say.
TEST_F(PltWndTest, EntryCount) {
  for (int i = kCommonEntries; i < 8; ++i) g_CommonPlt.m_vChara.push_back(Entry("C" + std::to_string(i)));
  g_PrjOption.DefInheritPlt[cPrjOption::kRelStage][kEntryChara] = kParentCommon;
  std::vector<uint8_t>& bbStage = g_PrjOption.DefInheritCheck[cPrjOption::kRelStage][kEntryChara];
  bbStage.assign(cEdChara::kInheritGroups, 0);
  bbStage[0] = 1;  // the name
  const int aPlacedFrom[] = {8, 3};
  for (int i = 0; i < 2; ++i) {
    cEdChara placed = g_Stage.m_vChara[static_cast<size_t>(aPlacedFrom[i])];
    InitInherit(placed, kEntryChara, kParentStage, aPlacedFrom[i],
                g_PrjOption.DefInheritCheck[cPrjOption::kRelStagePlace][kEntryChara]);
    g_Stage.CharaAt(i, 0) = placed;
  }
  std::unique_ptr<cPltWnd> p = Open(kWndStageChara);
  const struct {
    const char* pShown;
    const char* pEntered;
    size_t nEntries;
  } steps[] = {{"9", "5", 6}, {"5", "7", 8}};
  for (const auto& s : steps) {
    harness_.On(101, DlgScript()
                         .Then([&s](const DlgView& v) {
                           EXPECT_EQ(v.Title(), "データ数");
                           EXPECT_EQ(v.Text(1003), s.pShown);
                         })
                         .SetText(1003, s.pEntered)
                         .Ok());
    SendMessageA(p->m_hWnd, WM_COMMAND, 40088, 0);
    EXPECT_EQ(g_Stage.m_vChara.size(), s.nEntries) << s.pEntered;
    EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
    EXPECT_EQ(g_Stage.CharaAt(0, 0).m_byParentKind, kParentNone);
    EXPECT_EQ(g_Stage.CharaAt(0, 0).m_wParentIndex, 0);
    EXPECT_EQ(g_Stage.CharaAt(1, 0).m_byParentKind, kParentStage);
    EXPECT_EQ(g_Stage.CharaAt(1, 0).m_wParentIndex, 3);
    g_StageEdit.g_bStageModified = 0;
  }
  EXPECT_EQ(g_Stage.m_vChara[5].m_strName, "S5");
  for (int n : {6, 7}) {
    const cEdChara& e = g_Stage.m_vChara[static_cast<size_t>(n)];
    EXPECT_EQ(e.m_byParentKind, kParentCommon) << n;
    EXPECT_EQ(e.m_wParentIndex, n);
    EXPECT_EQ(e.m_strName, "C" + std::to_string(n));
  }
  EXPECT_EQ(harness_.Pending(), 0);
}

// A palette taller than the work area is cut to it; shrinking the window
// to three rows while it shows row 10 starts it at row 0 again (the
// content is taller than the window) and pages by three rows.
TEST_F(PltWndTest, CutAtTheWorkAreaAndShrunk) {
  g_Stage.m_vChara.resize(400, Entry("x"));
  std::unique_ptr<cPltWnd> p = Open(kWndStageChara);
  RECT rcWork = {};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
  RECT rc = {};
  GetWindowRect(p->m_hWnd, &rc);
  EXPECT_LE(rc.bottom, rcWork.bottom);
  EXPECT_LT(p->m_nViewH, 50 * 32);
  EXPECT_EQ(p->m_nViewH % 32, 0);
  for (int i = 0; i < 10; ++i)
    SendMessageA(p->m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
  ASSERT_EQ(p->m_nTopRow, 10);
  const int nFrameH = rc.bottom - rc.top - p->m_nViewH;
  SetWindowPos(p->m_hWnd, nullptr, 0, 0, rc.right - rc.left, nFrameH + 3 * 32, SWP_NOMOVE | SWP_NOZORDER);
  PumpUntil([] { return false; }, 50);
  EXPECT_EQ(p->m_nViewH, 3 * 32);
  EXPECT_EQ(p->m_nTopRow, 0);
  SCROLLINFO si = {};
  si.cbSize = sizeof si;
  si.fMask = SIF_PAGE | SIF_POS | SIF_RANGE;
  ASSERT_TRUE(GetScrollInfo(p->m_ScrollV.m_hWnd, SB_CTL, &si));
  EXPECT_EQ(si.nPage, 3u);
  EXPECT_EQ(si.nPos, 0);
  EXPECT_EQ(si.nMax, 49);
}

}  // namespace
}  // namespace qvtest

namespace qvtest {

namespace {

// The grayed state of each item of the pop-up menus opened meanwhile,
// each closed again at once.
std::vector<std::vector<std::pair<UINT, bool>>> g_vvShown;

LRESULT CALLBACK PopupHook(int nCode, WPARAM wParam, LPARAM lParam) {
  const CWPSTRUCT* p = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (nCode == HC_ACTION && p->message == WM_INITMENUPOPUP) {
    HMENU hMenu = reinterpret_cast<HMENU>(p->wParam);
    std::vector<std::pair<UINT, bool>> v;
    for (int i = 0; i < GetMenuItemCount(hMenu); ++i) {
      const UINT nId = GetMenuItemID(hMenu, i);
      if (nId != 0) v.emplace_back(nId, (GetMenuState(hMenu, nId, MF_BYCOMMAND) & MF_GRAYED) == 0);
    }
    g_vvShown.push_back(v);
    PostMessageA(p->hwnd, WM_CANCELMODE, 0, 0);
  }
  return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// In menu mode a right click on entry 0 offers only the appends; on entry 3
// with a copied entry everything; past the last entry no menu opens.
TEST_F(PltWndTest, MenuModeRightClick) {
  std::unique_ptr<cPltWnd> p = Open(kWndStageChara);
  SendMessageA(p->m_hWnd, WM_COMMAND, 40140, 0);
  CopyToClip(CharaPlt(1), 2, 0);
  g_vvShown.clear();
  HHOOK hHook = SetWindowsHookExA(WH_CALLWNDPROC, PopupHook, nullptr, GetCurrentThreadId());
  ClickCell(*p, WM_RBUTTONDOWN, 0);
  ClickCell(*p, WM_RBUTTONUP, 0);
  ClickCell(*p, WM_RBUTTONDOWN, 3);
  ClickCell(*p, WM_RBUTTONUP, 3);
  ClickCell(*p, WM_RBUTTONDOWN, 12);
  ClickCell(*p, WM_RBUTTONUP, 12);
  UnhookWindowsHookEx(hHook);
  ASSERT_EQ(g_vvShown.size(), 2u);
  std::vector<UINT> vOn0, vOn3;
  for (const auto& item : g_vvShown[0]) {
    if (item.second) vOn0.push_back(item.first);
  }
  for (const auto& item : g_vvShown[1]) {
    if (item.second) vOn3.push_back(item.first);
  }
  EXPECT_EQ(vOn0, (std::vector<UINT>{40151, 40152}));
  EXPECT_EQ(vOn3.size(), 9u);
  EXPECT_EQ(g_StageEdit.m_nSelIndex, 3);
  EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
  g_StageEdit.SetPltClickMode(0);
}

// The placement stored as the window goes, in the saved configuration, is
// where the next window opens.
TEST_F(PltWndTest, PlacementIsKept) {
  std::unique_ptr<cPltWnd> p = Open(kWndCommonBlock);
  SetWindowPos(p->m_hWnd, nullptr, 140, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  p.reset();
  cEditConfig saved;
  ASSERT_TRUE(saved.Load(g_DataPath[kPathEditConfig]));
  const cWindowPos& pos = saved.m_vWndPos[kWndCommonBlock];
  EXPECT_EQ(pos.m_bValid, 1);
  EXPECT_EQ(pos.m_nX, 140);
  EXPECT_EQ(pos.m_nY, 150);
  EditConfig.m_vWndPos[kWndCommonBlock] = pos;
  p = Open(kWndCommonBlock);
  RECT rc = {};
  GetWindowRect(p->m_hWnd, &rc);
  EXPECT_EQ(rc.left, 140);
  EXPECT_EQ(rc.top, 150);
}

}  // namespace
}  // namespace qvtest

namespace qvtest {

namespace {

// The editor started with its palette windows.
bool StartWithPltWnds(EditorSession& editor) {
  InstallPltWnds();
  const bool bStarted = editor.Start();
  for (int n = kWndCommonBlock; n <= kWndStageItem; ++n) SetSideWndMaker(n, nullptr);
  return bStarted;
}

// In the running editor a pen tool or click mode picked in one palette
// window shows pressed in its twin's tool bar too.
TEST(PltWndInEditor, TheTwinsToolBarFollows) {
  EditorSession editor;
  ASSERT_TRUE(StartWithPltWnds(editor));
  cPltWnd* pCommon = dynamic_cast<cPltWnd*>(g_pStageEditWnd->SideWnd(kWndCommonBlock));
  cPltWnd* pStage = dynamic_cast<cPltWnd*>(g_pStageEditWnd->SideWnd(kWndStageBlock));
  ASSERT_NE(pCommon, nullptr);
  ASSERT_NE(pStage, nullptr);
  const struct {
    cPltWnd* pFrom;
    WORD wOn;
    WORD wOff;
  } steps[] = {
      {pCommon, 40045, 40044}, {pStage, 40140, 40139}, {pStage, 40044, 40045}, {pCommon, 40139, 40140}};
  for (const auto& s : steps) {
    SendMessageA(s.pFrom->m_hWnd, WM_COMMAND, s.wOn, 0);
    for (cPltWnd* p : {pCommon, pStage}) {
      EXPECT_TRUE(SendMessageA(p->m_hToolBar, TB_ISBUTTONCHECKED, s.wOn, 0)) << p->m_nWnd << " " << s.wOn;
      EXPECT_FALSE(SendMessageA(p->m_hToolBar, TB_ISBUTTONCHECKED, s.wOff, 0)) << p->m_nWnd << " " << s.wOn;
    }
  }
  EXPECT_EQ(g_StageEdit.m_nPenTool, 0);
  EXPECT_EQ(g_StageEdit.m_nRightClickMode, 0);
}

// The placed blocks of the stage area, as the map draws them.
std::vector<cEdBlock> PlacedBlocks(const cEdStage& stage) {
  std::vector<cEdBlock> v;
  for (int y = 0; y < stage.m_nHeight; ++y) {
    for (int x = 0; x < stage.m_nWidth; ++x) {
      if (stage.BlockAt(x, y).m_wGraphicNo != 0) v.push_back(stage.BlockAt(x, y));
    }
  }
  return v;
}

// How many places of a and b differ; -1 when their sizes do.
template <class T>
int Differing(const std::vector<T>& a, const std::vector<T>& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i] ? 1 : 0;
  return n;
}

// The stage editor's map as it paints now.
std::vector<uint32_t> MapPixels() {
  cStageEditWnd& wnd = *g_pStageEditWnd;
  wnd.OnPaint();
  GdiFlush();
  std::vector<uint32_t> v;
  for (int y = 0; y < wnd.m_nViewH; ++y) {
    for (int x = 0; x < wnd.m_nViewW; ++x) {
      const uint8_t* px = wnd.m_BackDC.View().At(x, y);
      v.push_back(static_cast<uint32_t>(px[2]) << 16 | px[1] << 8 | px[0]);
    }
  }
  return v;
}

// A click at the middle of an entry's cell: the selection.
void Select(cPltWnd& w, int n) {
  const int x = w.m_nViewX + n % 8 * 32 + 16;
  const int y = w.m_nViewY + (n / 8 - w.m_nTopRow) * 32 + 16;
  SendMessageA(w.m_hWnd, WM_LBUTTONDOWN, 0, MAKELPARAM(x, y));
}

// Common block 5 of the sample cut and inserted into the stage palette at
// 3 by the pop-up commands moves the later entries of both palettes; the
// placed blocks that inherit through them follow at once, so Ctrl+S then
// changes no placed block, no stage palette entry and no pixel of the map,
// and the saved file reads back as the map showed it.
TEST(PltWndInEditor, CutCommonEntryInsertedIntoTheStagePaletteShowsWhatTheSaveWrites) {
  EditorSession editor;
  WriteLastStage("data\\lumd\\c01-1.lumd_896");
  ASSERT_TRUE(StartWithPltWnds(editor));
  editor.Pump(100);
  TakeShownBoxes();  // the start's
  ASSERT_TRUE(g_StageEdit.g_bStageOpen);
  cPltWnd* pCommon = dynamic_cast<cPltWnd*>(g_pStageEditWnd->SideWnd(kWndCommonBlock));
  cPltWnd* pStage = dynamic_cast<cPltWnd*>(g_pStageEditWnd->SideWnd(kWndStageBlock));
  ASSERT_NE(pCommon, nullptr);
  ASSERT_NE(pStage, nullptr);
  const std::vector<cEdBlock> before = PlacedBlocks(g_Stage);
  const size_t nCommon = g_CommonPlt.m_vBlock.size();
  ASSERT_GT(nCommon, 6u);

  Select(*pCommon, 5);
  SendMessageA(pCommon->m_hWnd, WM_COMMAND, 40142, 0);
  Select(*pStage, 3);
  SendMessageA(pStage->m_hWnd, WM_COMMAND, 40147, 0);
  editor.Pump();
  EXPECT_EQ(g_CommonPlt.m_vBlock.size(), nCommon - 1);
  EXPECT_EQ(g_StageEdit.m_bClipValid, 0);
  EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
  EXPECT_EQ(g_StageEdit.g_bCommonPltModified, 1);
  const std::vector<cEdBlock> shown = PlacedBlocks(g_Stage);
  const std::vector<cEdBlock> vStagePlt = g_Stage.m_vBlock;
  const std::vector<uint32_t> map = MapPixels();
  EXPECT_GT(Differing(before, shown), 0) << "the move reaches placed blocks";

  SendMessageA(pStage->m_hWnd, WM_COMMAND, 40005, 0);
  editor.Pump();
  for (const ShownBox& box : TakeShownBoxes()) ADD_FAILURE() << box.text;
  EXPECT_EQ(g_StageEdit.g_bStageModified, 0);
  EXPECT_EQ(Differing(PlacedBlocks(g_Stage), shown), 0);
  EXPECT_EQ(Differing(g_Stage.m_vBlock, vStagePlt), 0);
  EXPECT_EQ(Differing(MapPixels(), map), 0);
  cEdStage read;
  ASSERT_EQ(read.Load("data\\lumd\\c01-1.lumd_896"), 1);
  EXPECT_EQ(Differing(PlacedBlocks(read), shown), 0);
}

// Without stored placements the common windows open 8 pixels right of and
// below the stage editor window's top right corner, and each stage window
// right below the common window of its kind, whatever its frame takes;
// also when the start reopens a stage.
TEST(PltWndInEditor, PlacesBesideTheStageEditor) {
  for (const char* pStage : {"", "data\\lumd\\c02-1.lumd_896"}) {
    SCOPED_TRACE(pStage);
    EditorSession editor;
    if (*pStage != '\0') WriteLastStage(pStage);
    ASSERT_TRUE(StartWithPltWnds(editor));
    editor.Pump(100);
    RECT rcEditor = {};
    GetWindowRect(g_pStageEditWnd->m_hWnd, &rcEditor);
    for (int nCommon : {kWndCommonBlock, kWndCommonChara, kWndCommonItem}) {
      ASSERT_EQ(EditConfig.m_vWndPos[static_cast<size_t>(nCommon)].m_bValid, 0);
      ASSERT_EQ(EditConfig.m_vWndPos[static_cast<size_t>(nCommon) + 1].m_bValid, 0);
      cSideWnd* pCommon = g_pStageEditWnd->SideWnd(nCommon);
      cSideWnd* pStage = g_pStageEditWnd->SideWnd(nCommon + 1);
      ASSERT_NE(pCommon, nullptr);
      ASSERT_NE(pStage, nullptr);
      RECT rcCommon = {}, rcStage = {};
      GetWindowRect(pCommon->m_hWnd, &rcCommon);
      GetWindowRect(pStage->m_hWnd, &rcStage);
      EXPECT_EQ(rcCommon.left, rcEditor.right + 8) << nCommon;
      EXPECT_EQ(rcCommon.top, rcEditor.top + 8) << nCommon;
      EXPECT_EQ(rcStage.left, rcCommon.left) << nCommon;
      EXPECT_EQ(rcStage.top, rcCommon.bottom) << nCommon;
    }
  }
}

}  // namespace
}  // namespace qvtest
