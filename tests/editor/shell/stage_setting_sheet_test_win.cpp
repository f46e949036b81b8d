// The stage settings sheet opened from the stage editor's command on an
// editor started in the test process, driven by messages: the size applied
// within its least values and the free memory, the memory and hidden-width
// figures, the enabling of the page, the history around the sheet, and the
// background layers edited through their list and dialog 136.
#include <windows.h>
// After windows.h.
#include <commctrl.h>
#include <gtest/gtest.h>
#include <prsht.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data_model/ed_stage.h"
#include "editor/shell/free_memory.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "editor/shell/stage_setting_sheet_win.h"
#include "editor/shell/stage_size_figures.h"
#include "framework/pictures/bmp_palette.h"
#include "framework/windows/wnd_list_win.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/editor/shell/saved_bytes_win.h"
#include "tests/editor/shell/stage_wnd_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/input_win.h"
#include "tests/support/platform_host.h"

namespace {

using namespace qvtest;

// The free memory the editor is told of, in bytes. SetFreeMemorySource takes a plain function, so
// the figure is a global that a test changes between two steps.
uint64_t g_nFree = 0;
uint64_t FreeFigure() {
  return g_nFree;
}

// The buffer starts zeroed, so a control that does not exist reads as an empty string.
std::string Text(HWND hDlg, int nId) {
  char sz[256] = {};
  GetDlgItemTextA(hDlg, nId, sz, sizeof(sz));
  return sz;
}

bool Enabled(HWND hDlg, int nId) {
  return IsWindowEnabled(GetDlgItem(hDlg, nId)) != FALSE;
}

const int kBackList = 1222;
const size_t kMaxLayers = cEdStage::kMaxBackLayers;

// The fields of the layers, to compare lists.
std::vector<std::string> Layers(const std::vector<cEdStageBack>& v) {
  std::vector<std::string> vOut;
  for (const cEdStageBack& b : v) {
    char sz[96];
    // The picture's path is added after the formatted numbers and not through the buffer, so a
    // long path cannot be cut off and make two different layers look equal.
    std::snprintf(sz, sizeof(sz), "%d %d %d %d %g %g %d %d %g %g ", b.m_bShowAtStart, b.m_bUseColor,
                  b.m_nColor, b.m_bFront, b.m_dScrollX, b.m_dScrollY, b.m_bAutoScrollX, b.m_bAutoScrollY,
                  b.m_dAutoSpeedX, b.m_dAutoSpeedY);
    vOut.push_back(sz + b.m_strPicture);
  }
  return vOut;
}

// The items of every pop-up menu that opens; each is closed at once.
std::vector<std::vector<UINT>> g_vvMenus;
HHOOK g_hMenuHook = nullptr;
// A timer set without a window repeats until it is killed, so it is removed by the id it was
// called with before the menu is ended.
void CALLBACK EndMenuTimer(HWND, UINT, UINT_PTR nId, DWORD) {
  KillTimer(nullptr, nId);
  EndMenu();
}
// Runs before the window procedure gets a sent message, so a menu is noted as it was when it was
// about to open. Other messages pass through untouched.
LRESULT CALLBACK MenuHook(int nCode, WPARAM wParam, LPARAM lParam) {
  const CWPSTRUCT* p = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (nCode == HC_ACTION && p->message == WM_INITMENUPOPUP) {
    HMENU hMenu = reinterpret_cast<HMENU>(p->wParam);
    std::vector<UINT> vIds;
    // GetMenuItemID gives 0 for a separator, so separators show up as zeros in the noted list.
    for (int i = 0; i < GetMenuItemCount(hMenu); ++i) vIds.push_back(GetMenuItemID(hMenu, i));
    g_vvMenus.push_back(vIds);
    // The menu is not up yet at this point, so it cannot be ended here. The menu's own message
    // loop delivers the timer 10 ms later, and that ends it; without this the loop would wait for
    // a user.
    SetTimer(nullptr, 0, 10, EndMenuTimer);
  }
  return CallNextHookEx(g_hMenuHook, nCode, wParam, lParam);
}

// Each test starts with the settings sheet open on the sample stage and works on the controls of
// its basic page. Fields are set by message, Apply and Close press the sheet's own buttons and
// then pump, so that what follows from the press is done when they return. After Close the editor
// window no longer holds the sheet, so sheet_ and page_ must not be used again.
class StageSettingSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(editor_.StartOn(kStage));
    // 1 TiB, so memory limits nothing until a test lowers the figure.
    g_nFree = uint64_t(1) << 40;
    SetFreeMemorySource(FreeFigure);
    ASSERT_NE(g_pStageEditWnd, nullptr);
    // One step in the history before the sheet opens gives the first test something to see
    // emptied.
    ASSERT_EQ(g_StageEdit.PushUndo(kLayerBlock), 1);
    SendMessageA(g_pStageEditWnd->m_hWnd, WM_COMMAND, 40013, 0);
    editor_.Pump();
    sheet_ = static_cast<cStageSettingSheet*>(g_pStageEditWnd->m_pStageSettingSheet);
    ASSERT_NE(sheet_, nullptr);
    page_ = sheet_->m_pBasic->m_hWnd;
    ASSERT_NE(page_, nullptr);
  }
  void TearDown() override {
    // The editor ends first, so it works with the test's memory figure to the last; only then is
    // the source taken out.
    editor_.EndUnsaved();
    SetFreeMemorySource(nullptr);
  }
  void SetText(int nId, const std::string& str) { SetDlgItemTextA(page_, nId, str.c_str()); }
  void Click(int nId) { SendMessageA(GetDlgItem(page_, nId), BM_CLICK, 0, 0); }
  void Apply() {
    SendMessageA(sheet_->m_hSheetWnd, PSM_PRESSBUTTON, PSBTN_APPLYNOW, 0);
    editor_.Pump();
  }
  void Close() {
    SendMessageA(sheet_->m_hSheetWnd, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    // An empty message gives the editor's loop something to handle after the Cancel, so that it
    // gets a turn in which to notice that the sheet is done.
    PostMessageA(g_pStageEditWnd->m_hWnd, WM_NULL, 0, 0);
    editor_.Pump(200);
  }

  std::vector<std::string> BackRows() { return DlgView(page_).ListRows(kBackList); }
  // The page is already open, so the step is played on it directly; scripts given to harness_ wait
  // for a dialog that is still to open.
  void SelectBack(int nRow) { PlayDlgStep(page_, DlgScript().SelectRows(kBackList, {nRow}).m_vStep[0]); }

  EditorSession editor_;
  DlgHarness harness_;
  cStageSettingSheet* sheet_ = nullptr;
  HWND page_ = nullptr;
};

TEST_F(StageSettingSheetTest, OpenedTheHistoryIsEmptyClosedItIsRebuilt) {
  // SetUp pushed one step, so a count of 0 shows that opening the sheet dropped it.
  EXPECT_EQ(g_StageEdit.m_nUndoCount, 0);
  EXPECT_FALSE(IsWindowVisible(g_pStageEditWnd->m_hWnd));
  Close();
  EXPECT_EQ(g_pStageEditWnd->m_pStageSettingSheet, nullptr);
  EXPECT_TRUE(IsWindowVisible(g_pStageEditWnd->m_hWnd));
  // The limit alone does not show that the history works again, so a step is pushed as well.
  EXPECT_EQ(g_StageEdit.HistoryLimit(), g_Stage.m_nUndoSteps);
  EXPECT_EQ(g_StageEdit.PushUndo(kLayerBlock), 1);
  EXPECT_EQ(g_StageEdit.m_nUndoCount, 1);
}

// Width 5 becomes 20 and height 3 becomes 15 without a message box, and the name typed beside them
// is stored by the same Apply.
TEST_F(StageSettingSheetTest, ASmallSizeIsAppliedAsTheLeast) {
  SetText(1002, "小さい");
  SetText(11210, "5");
  SetText(11211, "3");
  Apply();
  EXPECT_TRUE(TakeShownBoxes().empty());
  EXPECT_EQ(g_Stage.m_nWidth, 20);
  EXPECT_EQ(g_Stage.m_nHeight, 15);
  EXPECT_EQ(g_Stage.m_strName, "小さい");
  EXPECT_EQ(g_StageEdit.g_bStageModified, 1);
}

// A size typed below the least, once the field has lost the focus to a
// real Tab, shows the size an apply makes; while it has the focus it
// stays as typed (16 on the way to 160).
TEST_F(StageSettingSheetTest, ASmallSizeShowsTheLeastOnceTheFieldIsLeft) {
  struct Case {
    int nId;
    int nKey;
    const char* pShown;
  } const kCases[] = {{11210, '5', "20"}, {11211, '3', "15"}};
  for (const Case& c : kCases) {
    HWND hField = GetDlgItem(page_, c.nId);
    ASSERT_TRUE(WithFocus(sheet_->m_hSheetWnd, hField, [&] {
      // With the whole text selected the typed key replaces the old size instead of being added to
      // it.
      SendMessageA(hField, EM_SETSEL, 0, -1);
      TypeKeyInto(hField, c.nKey);
    }));
    EXPECT_EQ(FieldText(hField), std::string(1, static_cast<char>(c.nKey))) << c.nId;
    SendKeys({VK_TAB, -VK_TAB});
    // The messages go through the dialog routing because that is what turns Tab into a change of
    // focus; simply dispatched, the key would go to the edit field.
    PumpUntil([&] { return GetFocus() != hField; }, kHangMs,
              [](MSG& msg) { return RouteDlgMsg(g_WndList, &msg) != 0; });
    EXPECT_EQ(FieldText(hField), c.pShown) << c.nId;
  }
  Apply();
  EXPECT_EQ(g_Stage.m_nWidth, 20);
  EXPECT_EQ(g_Stage.m_nHeight, 15);
}

// The grids keep their very records.
TEST_F(StageSettingSheetTest, AnUnchangedSizeLeavesTheLayers) {
  // The address of the first record shows whether the storage was replaced, which comparing the
  // contents would miss.
  const cEdBlock* pFirst = &g_Stage.m_vMapBlock.Records().front();
  const size_t nBlocks = g_Stage.m_vMapBlock.Records().size();
  const size_t nCharas = g_Stage.m_vMapChara.Records().size();
  Apply();
  EXPECT_EQ(&g_Stage.m_vMapBlock.Records().front(), pFirst);
  EXPECT_EQ(g_Stage.m_vMapBlock.Records().size(), nBlocks);
  EXPECT_EQ(g_Stage.m_vMapChara.Records().size(), nCharas);
}

// Growing without the memory: one box per apply pass, the size kept, the
// other fields applied.
TEST_F(StageSettingSheetTest, GrowingNeedsTheMemory) {
  const int nWidth = g_Stage.m_nWidth, nHeight = g_Stage.m_nHeight;
  g_nFree = 1024;
  SetText(11210, "300");
  SetText(1002, "大きい");
  Apply();
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>(2, "エラー: メモリ不足により、サイズの変更に失敗しました！")));
  EXPECT_EQ(g_Stage.m_nWidth, nWidth);
  EXPECT_EQ(g_Stage.m_nHeight, nHeight);
  EXPECT_EQ(g_Stage.m_strName, "大きい");
  // Shrinking never asks.
  SetText(11210, "25");
  // The free figure is still 1024 bytes here, so an apply without a box shows that the memory did
  // not stand in the way.
  Apply();
  EXPECT_TRUE(TakeShownBoxes().empty());
  EXPECT_EQ(g_Stage.m_nWidth, 25);
}

TEST_F(StageSettingSheetTest, FiguresFollowTheEdits) {
  SetText(11210, "30");
  Click(1265);
  // The figure is 10 and not 15: a view is 20 cells wide, so in a stage of 30 no more than 30 - 20
  // columns can be hidden on the left.
  SetText(11214, "15");
  EXPECT_EQ(Text(page_, 1429), "隠れる幅 10(bl)");
  Click(1266);
  // Columns 26 to 29 lie right of the limit: 30 - 1 - 25 = 4.
  SetText(11216, "25");
  EXPECT_EQ(Text(page_, 1430), "隠れる幅 4(bl)");
  // 5 GiB free: the sum shown whole.
  g_nFree = uint64_t(5) << 30;
  // Changing g_nFree alone updates nothing on the page; setting a size field makes it work out the
  // figures again.
  SetText(11211, "20");
  const cStageMemoryFigures f = StageMemoryFigures(30, 20);
  EXPECT_EQ(Text(page_, 1427), MemoryFiguresText(f));
  // Compared in KiB, where 5 GiB is 5 << 20. The sum is larger than the free memory alone, and
  // neither fits in 32 bits when counted in bytes.
  EXPECT_GT(f.nAvailable / 1024, uint64_t(5) << 20);
  EXPECT_EQ(Text(page_, 1428), "");
  // A limit of 3 where one step fits.
  g_Stage.m_nUndoSteps = 3;
  const uint64_t s = cStageEdit::EstimateSnapshotSize(30, 20);
  // The current stage's own size counts as available on top of the free memory, so this makes
  // exactly 3 * s: one s for the resized stage and two snapshots for a single undo step.
  g_nFree = 3 * s - cStageEdit::EstimateSnapshotSize(g_Stage.m_nWidth, g_Stage.m_nHeight);
  // The text is the same as before, but setting it still sends the change notice that refreshes
  // the figures.
  SetText(11211, "20");
  EXPECT_EQ(Text(page_, 1428), "※元に戻せる回数 3 → 1");
}

TEST_F(StageSettingSheetTest, Enabling) {
  // Each limit field must be enabled just when its own check is on: 11214 with 1265, 11216 with
  // 1266, 11218 with 1267 and 11220 with 1268.
  for (int nId : {11214, 11216, 11218, 11220})
    EXPECT_EQ(Enabled(page_, nId), IsDlgButtonChecked(page_, nId == 11214   ? 1265
                                                             : nId == 11216 ? 1266
                                                             : nId == 11218 ? 1267
                                                                            : 1268) == BST_CHECKED);
  // The state is read before the click, so the test holds whichever way the sample stage has the
  // check.
  const bool bOn = IsDlgButtonChecked(page_, 1267) == BST_CHECKED;
  Click(1267);
  EXPECT_EQ(Enabled(page_, 11218), !bOn);
  EXPECT_EQ(Enabled(page_, 1431), !bOn);
  // Brought to off first, since the five controls work the other way round: enabled while 1285 is
  // off, disabled once it is on.
  if (IsDlgButtonChecked(page_, 1285) == BST_CHECKED) Click(1285);
  for (int nId = 1316; nId <= 1320; ++nId) EXPECT_TRUE(Enabled(page_, nId));
  Click(1285);
  for (int nId = 1316; nId <= 1320; ++nId) EXPECT_FALSE(Enabled(page_, nId));
  const bool bTime = IsDlgButtonChecked(page_, 1269) == BST_CHECKED;
  Click(1269);
  // These are the page's own 1258 and 1262; dialog 136 uses the same numbers for other controls.
  EXPECT_EQ(Enabled(page_, 1258), !bTime);
  EXPECT_EQ(Enabled(page_, 1262), !bTime);
}

// A layer inserted coloured, edited to a picture and deleted again: the
// list shows each step, the stage takes the layers only on Apply.
TEST_F(StageSettingSheetTest, BackgroundLayersChangeTheStageOnApply) {
  const std::vector<cEdStageBack> vBefore = g_Stage.m_vBack;
  const std::vector<std::string> vBeforeLayers = Layers(vBefore);
  ASSERT_LT(vBefore.size(), kMaxLayers);
  const size_t nRows = BackRows().size();
  // The new layer goes in at the selected row, so selecting the first one puts it at index 0,
  // where the later checks look.
  SelectBack(0);
  // The script has to be in place before the click, because the click does not return until the
  // dialog has closed.
  harness_.On(136, DlgScript()
                       .Then([](const DlgView& v) { EXPECT_EQ(v.Checked(1250), BST_UNCHECKED); })
                       .Click(1250)
                       .SetText(1251, "16")
                       .Ok());
  Click(1219);
  ASSERT_EQ(BackRows().size(), nRows + 1);
  EXPECT_EQ(BackRows()[0], "○ 色番号16");
  EXPECT_EQ(g_Stage.m_vBack.size(), vBefore.size());
  // A cancelled insert leaves nothing behind.
  harness_.On(136, DlgScript().Click(1182).Cancel());
  Click(1219);
  EXPECT_EQ(BackRows().size(), nRows + 1);

  SelectBack(0);
  harness_.On(
      136, DlgScript().Click(1250).SetText(1253, "bmp\\back\\sky.bmp").Click(1182).SetText(1256, "0.5").Ok());
  // A double click on the row opens the same dialog on the existing layer. The script turns the
  // colour and the show-at-start check off again, so the row's mark changes from ○ to ‐.
  PlayDlgStep(page_, DlgScript().DblClickRow(kBackList, 0).m_vStep[0]);
  EXPECT_EQ(BackRows()[0], "‐ bmp\\back\\sky.bmp");
  // Two edits are in the list by now, yet the stage still holds its old layers until Apply.
  EXPECT_EQ(Layers(g_Stage.m_vBack), vBeforeLayers);
  Apply();
  ASSERT_EQ(g_Stage.m_vBack.size(), vBefore.size() + 1);
  const cEdStageBack& back = g_Stage.m_vBack[0];
  EXPECT_EQ(back.m_bUseColor, 0);
  EXPECT_EQ(back.m_bShowAtStart, 0);
  // The colour number typed at the insert is kept although the layer now uses a picture.
  EXPECT_EQ(back.m_nColor, 16);
  EXPECT_EQ(back.m_strPicture, "bmp\\back\\sky.bmp");
  EXPECT_DOUBLE_EQ(back.m_dScrollX, 0.5);
  // The old layers must follow the new one unchanged and in their old order.
  EXPECT_EQ(Layers(std::vector<cEdStageBack>(g_Stage.m_vBack.begin() + 1, g_Stage.m_vBack.end())),
            vBeforeLayers);

  SelectBack(0);
  Click(1221);
  EXPECT_EQ(BackRows().size(), nRows);
  // The delete too is only in the list so far; the stage keeps the extra layer until the next
  // Apply.
  EXPECT_EQ(g_Stage.m_vBack.size(), vBefore.size() + 1);
  Apply();
  EXPECT_EQ(Layers(g_Stage.m_vBack), vBeforeLayers);
  // No script may be left over, which would mean that an expected dialog did not open.
  EXPECT_EQ(harness_.Pending(), 0);
}

// Eight layers at most: the ninth insert opens no dialog.
TEST_F(StageSettingSheetTest, ANinthLayerIsRefused) {
  const size_t nHave = g_Stage.m_vBack.size();
  // One script for each free place: with 3 layers present, five dialogs open.
  for (size_t i = nHave; i < kMaxLayers; ++i) {
    harness_.On(136, DlgScript().Ok());
    SelectBack(0);
    Click(1219);
  }
  EXPECT_EQ(harness_.Count(136, false), static_cast<int>(kMaxLayers - nHave));
  SelectBack(0);
  // No script is queued for this click; the unchanged count shows that no dialog came up.
  Click(1219);
  EXPECT_EQ(harness_.Count(136, false), static_cast<int>(kMaxLayers - nHave));
  Apply();
  EXPECT_EQ(g_Stage.m_vBack.size(), kMaxLayers);
}

// A right click on a layer selects it and opens menu 115 there.
TEST_F(StageSettingSheetTest, ARightClickOpensTheMenuOnTheLayer) {
  harness_.On(136, DlgScript().Ok());
  SelectBack(0);
  Click(1219);
  ASSERT_GE(BackRows().size(), 2u);
  // Row 0 is selected so that the right click on row 1 has a selection to move.
  SelectBack(0);
  g_vvMenus.clear();
  // The hook covers this thread only and is removed straight after the pump, whose 100 ms leave
  // room for the 10 ms timer that ends the menu.
  g_hMenuHook = SetWindowsHookExA(WH_CALLWNDPROC, MenuHook, nullptr, GetCurrentThreadId());
  RightClickRow(DlgView(page_), kBackList, 1);
  editor_.Pump(100);
  UnhookWindowsHookEx(g_hMenuHook);
  EXPECT_EQ(DlgView(page_).ListSel(kBackList), std::vector<int>{1});
  EXPECT_EQ(g_vvMenus, (std::vector<std::vector<UINT>>{{40038, 40039, 40040, 0, 40042, 0, 40043}}));
}

// "色で指定" on enables only the colour number; off, the picture and the
// scrolling, each auto-scroll speed only with its check. The swatch shows
// the palette's colour of the number typed.
TEST_F(StageSettingSheetTest, BackgroundDialogEnabling) {
  const int kPictureSide[] = {1253, 1254, 1256, 1259, 1258, 1261};
  // The steps capture by reference, which holds because they run inside the Click further down,
  // while this function's locals still exist.
  harness_.On(136, DlgScript()
                       .Then([&](const DlgView& v) {
                         // The layer may open with the colour check on or off, so it is switched
                         // on only if needed; the single Click that follows later then surely
                         // turns it off.
                         if (v.Checked(1250) != BST_CHECKED)
                           PlayDlgStep(v.Dlg(), DlgScript().Click(1250).m_vStep[0]);
                         EXPECT_TRUE(v.Enabled(1251));
                         for (int nId : kPictureSide) EXPECT_FALSE(v.Enabled(nId)) << nId;
                         // The speed fields stay disabled while a colour is used, even if their
                         // auto-scroll checks are on.
                         EXPECT_FALSE(v.Enabled(1262));
                         EXPECT_FALSE(v.Enabled(1264));
                       })
                       .SetText(1251, "40")
                       .Then([](const DlgView& v) {
                         // The expected pixel is put together from the palette entry as red,
                         // green, blue from the high byte down.
                         const BmpColor& c = g_ProjectPalette[40];
                         EXPECT_EQ(v.CanvasPixel(1255, 5, 5),
                                   (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b);
                       })
                       .Click(1250)
                       .Then([&](const DlgView& v) {
                         EXPECT_FALSE(v.Enabled(1251));
                         for (int nId : kPictureSide) EXPECT_TRUE(v.Enabled(nId)) << nId;
                         EXPECT_EQ(v.Enabled(1262), v.Checked(1258) == BST_CHECKED);
                         EXPECT_EQ(v.Enabled(1264), v.Checked(1261) == BST_CHECKED);
                       })
                       .Click(1258)
                       .Click(1261)
                       .Then([](const DlgView& v) {
                         // Both checks have been flipped since the last look, so each speed field
                         // has been seen once enabled and once disabled.
                         EXPECT_EQ(v.Enabled(1262), v.Checked(1258) == BST_CHECKED);
                         EXPECT_EQ(v.Enabled(1264), v.Checked(1261) == BST_CHECKED);
                       })
                       .Cancel());
  SelectBack(0);
  Click(1220);
  EXPECT_EQ(harness_.Pending(), 0);
}

}  // namespace
