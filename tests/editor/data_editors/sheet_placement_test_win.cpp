// Where the editor's sheets and side windows open, in the running editor
// with its palette windows, against the screen's work area: the data sheets
// a real right click on a palette entry opens, and the stage editor's
// sheets, lie wholly on a 1280x1024 screen and keep their caption and their
// buttons on a 1024x768 one (the program runs this file on both), where a
// real click on キャンセル closes them (Escape is swallowed in a sheet, so
// the button is the way out); the world map editor's two palettes stand
// beside it, not over it.
#include <gtest/gtest.h>
#include <windows.h>
// windows.h first
#include <prsht.h>

#include <string>

#include "editor/data_editors/chara_group_wnd_win.h"
#include "editor/data_editors/chara_pages_win.h"
#include "editor/data_editors/database_dlg_win.h"
#include "editor/data_editors/item_effect_page_win.h"
#include "editor/data_editors/map_sheet_openers_win.h"
#include "editor/data_editors/plt_wnd_win.h"
#include "editor/data_editors/prj_option_sheet_win.h"
#include "editor/data_editors/system_sheet_win.h"
#include "editor/shell/side_wnd_win.h"
#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_openers_win.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "editor/shell/stage_map_sheets_win.h"
#include "editor/shell/world_map_wnd_win.h"
#include "framework/windows/prop_sheet_win.h"
#include "framework/windows/wnd_list_win.h"
#include "tests/editor/data_editors/sheet_input_win.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/editor/shell/stage_wnd_win.h"

namespace qvtest {
namespace sheet_placement {

RECT WorkArea() {
  RECT rc = {};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &rc, 0);
  return rc;
}

RECT RectOf(HWND hWnd) {
  RECT rc = {};
  GetWindowRect(hWnd, &rc);
  return rc;
}

bool Inside(const RECT& rc, const RECT& rcWork) {
  return rc.left >= rcWork.left && rc.top >= rcWork.top && rc.right <= rcWork.right &&
         rc.bottom <= rcWork.bottom;
}

std::string Show(const RECT& rc) {
  return "(" + std::to_string(rc.left) + "," + std::to_string(rc.top) + ")-(" + std::to_string(rc.right) +
         "," + std::to_string(rc.bottom) + ")";
}

// A sheet on the screen: wholly where the work area takes it whole (every
// sheet on 1280x1024), else its caption and its OK, Cancel and Apply
// buttons.
void ExpectOnScreen(HWND hSheet, const char* pWhat) {
  const RECT rcWork = WorkArea();
  const RECT rc = RectOf(hSheet);
  const bool bLarge = rcWork.right - rcWork.left >= 1280 && rcWork.bottom - rcWork.top >= 1024;
  if (bLarge) {
    EXPECT_TRUE(Inside(rc, rcWork)) << pWhat << " " << Show(rc);
  }
  RECT rcCaption = rc;
  rcCaption.bottom = rc.top + GetSystemMetrics(SM_CYCAPTION);
  EXPECT_TRUE(Inside(rcCaption, rcWork)) << pWhat << " caption " << Show(rcCaption);
  for (int nId : {IDOK, IDCANCEL, 0x3021}) {
    HWND hButton = GetDlgItem(hSheet, nId);
    ASSERT_NE(hButton, nullptr) << pWhat << " " << nId;
    EXPECT_TRUE(Inside(RectOf(hButton), rcWork))
        << pWhat << " button " << nId << " " << Show(RectOf(hButton));
  }
}

bool RouteEditorMsg(MSG& msg) {
  return RouteDlgMsg(g_WndList, &msg) != 0;
}

// Serves the editor's messages until the sheet held in *ppSheet has gone:
// the window list deletes a closed sheet as it routes the next message.
template <class TSheet>
bool Gone(TSheet* const* ppSheet) {
  return PumpUntil(
      [&] {
        if (*ppSheet == nullptr) return true;
        PostMessageA(StageWnd(), WM_NULL, 0, 0);
        return false;
      },
      kHangMs, &RouteEditorMsg);
}

// Escape typed into the sheet leaves it open; a real click on its キャンセル
// button, where the screen shows it, closes it.
template <class TSheet>
void CancelByClick(HWND hSheet, TSheet* const* ppSheet) {
  ASSERT_TRUE(
      BringToFront(hSheet, GetFocus() != nullptr && IsChild(hSheet, GetFocus()) ? GetFocus() : hSheet));
  SendKeys({VK_ESCAPE, -VK_ESCAPE});
  PumpUntil([] { return false; }, 200, &RouteEditorMsg);
  ASSERT_NE(*ppSheet, nullptr) << "Escape closed the sheet";
  HWND hCancel = GetDlgItem(hSheet, IDCANCEL);
  ASSERT_NE(hCancel, nullptr);
  RECT rc;
  GetWindowRect(hCancel, &rc);
  SendMouse((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2, true, true);
  EXPECT_TRUE(Gone(ppSheet)) << "a click on キャンセル did not close the sheet";
}

cPltWnd* Plt(int nWnd) {
  return dynamic_cast<cPltWnd*>(g_pStageEditWnd->SideWnd(nWnd));
}

// The editor on the sample's first stage with every window and sheet of
// the program in place.
class SheetPlacement : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallMapSheetOpeners();
    InstallCharaPages();
    InstallItemPages();
    InstallPltWnds();
    InstallWorldMapEditor();
    InstallSystemSheet();
    InstallPrjOptionSheet();
    InstallDatabaseDlg();
    const bool bStarted = editor_.StartOn(kStage);
    for (int n = kWndCommonBlock; n <= kWndStageItem; ++n) SetSideWndMaker(n, nullptr);
    ASSERT_TRUE(bStarted);
    ASSERT_NE(g_pStageEditWnd, nullptr);
    g_StageEdit.SetPltClickMode(0);
  }
  void TearDown() override {
    for (int nKind = 0; nKind < 3; ++nKind) SetMapSheetOpener(nKind, nullptr);
    for (int k : {kOpenWorldMap, kOpenSystem, kOpenPrjOption, kOpenDatabase}) SetStageEditOpener(k, nullptr);
  }

  // A real right click on entry n of a palette window: the data sheet the
  // edit state then holds.
  HWND RightClickEntry(int nWnd, int n, void* const* ppSheet) {
    cPltWnd* p = Plt(nWnd);
    if (p == nullptr || !IsWindowVisible(p->m_hWnd)) return nullptr;
    POINT pt = {p->m_nViewX + n % 8 * 32 + 16, p->m_nViewY + n / 8 * 32 + 16};
    ClientToScreen(p->m_hWnd, &pt);
    if (!BringToFront(p->m_hWnd, p->m_hWnd)) return nullptr;
    SendRightClick(pt.x, pt.y);
    PumpUntil([&] { return *ppSheet != nullptr; }, kHangMs, &RouteEditorMsg);
    if (*ppSheet == nullptr) return nullptr;
    return static_cast<cPropSheet*>(*ppSheet)->m_hSheetWnd;
  }

  EditorSession editor_;
};

// The character sheet is the tallest of the data sheets.
TEST_F(SheetPlacement, DataSheetsFromAPaletteOpenOnTheScreenAndCancelByTheirButton) {
  struct Case {
    WORD wKind;
    int nWnd;
    void* pSheet;
    const char* pWhat;
  } const kCases[] = {
      {40054, kWndCommonBlock, &g_StageEdit.m_pBlockSheet, "block data"},
      {40055, kWndCommonChara, &g_StageEdit.m_pCharaSheet, "character data"},
  };
  for (const Case& c : kCases) {
    Command(c.wKind);
    void* const* ppSheet = static_cast<void* const*>(c.pSheet);
    HWND hSheet = RightClickEntry(c.nWnd, 2, ppSheet);
    ASSERT_NE(hSheet, nullptr) << c.pWhat;
    ExpectOnScreen(hSheet, c.pWhat);
    CancelByClick(hSheet, ppSheet);
  }
}

TEST_F(SheetPlacement, TheStageEditorsSheetsOpenOnTheScreen) {
  struct Case {
    WORD wCommand;
    cPropSheet* cStageEditWnd::*pMember;
    const char* pWhat;
  } const kCases[] = {
      {40013, &cStageEditWnd::m_pStageSettingSheet, "stage settings"},
      {40122, &cStageEditWnd::m_pSystemSheet, "system settings"},
      {40062, &cStageEditWnd::m_pPrjOptionSheet, "project options"},
      {40063, &cStageEditWnd::m_pDatabaseDlg, "database"},
  };
  for (const Case& c : kCases) {
    Command(c.wCommand);
    cPropSheet* const* ppSheet = &(g_pStageEditWnd->*c.pMember);
    PumpUntil([&] { return *ppSheet != nullptr && (*ppSheet)->m_hSheetWnd != nullptr; }, kHangMs,
              &RouteEditorMsg);
    ASSERT_NE(*ppSheet, nullptr) << c.pWhat;
    ExpectOnScreen((*ppSheet)->m_hSheetWnd, c.pWhat);
    CancelByClick((*ppSheet)->m_hSheetWnd, ppSheet);
  }
}

// The rule of both palettes puts them over the world map editor's right
// part; they stand beside it instead, on the screen.
TEST_F(SheetPlacement, TheWorldMapPalettesStandBesideTheEditor) {
  Command(40064);
  cWorldMapEditWnd* pMap = dynamic_cast<cWorldMapEditWnd*>(g_pStageEditWnd->m_pWorldMapEditWnd);
  ASSERT_NE(pMap, nullptr);
  PumpUntil([&] { return pMap->m_pChipPlt != nullptr && pMap->m_bFirstLayout; }, 2000, &RouteEditorMsg);
  const RECT rcWork = WorkArea();
  for (WORD wKind : {40071, 40072}) {
    SendMessageA(pMap->m_hWnd, WM_COMMAND, wKind, 0);
    PumpUntil([] { return false; }, 200, &RouteEditorMsg);
    cDlg* pPlt = wKind == 40071 ? pMap->m_pChipPlt : pMap->m_pEventPlt;
    ASSERT_NE(pPlt, nullptr) << wKind;
    RECT rcCross = {};
    const RECT rcPlt = RectOf(pPlt->m_hWnd), rcMap = RectOf(pMap->m_hWnd);
    EXPECT_FALSE(IntersectRect(&rcCross, &rcPlt, &rcMap))
        << wKind << " " << Show(rcPlt) << " over " << Show(rcMap);
    EXPECT_TRUE(Inside(rcPlt, rcWork)) << wKind << " " << Show(rcPlt);
  }
  SendMessageA(pMap->m_hWnd, WM_CLOSE, 0, 0);
  PumpUntil([] { return g_pStageEditWnd->m_pWorldMapEditWnd == nullptr; }, 2000, &RouteEditorMsg);
}

}  // namespace sheet_placement
}  // namespace qvtest
