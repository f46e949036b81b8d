// The character data sheet with real windows on a fresh copy of the sample
// project: a stage palette of ten entries "S1".."S9" and a common palette
// of six "C1".."C5"; Run opens the sheet as the editor opens it (modeless,
// the window list routing its messages and deleting it once closed), the
// page of a template playing a script, and returns once the sheet is gone.
// The stage editor window's calls are recorded.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
// windows.h first
#include <commctrl.h>

#include <string>
#include <vector>

#include "data_model/ed_item.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "editor/data_editors/chara_sheet_win.h"
#include "editor/shell/edit_sheets_win.h"
#include "editor/shell/stage_edit.h"
#include "framework/pictures/bmp_palette.h"
#include "framework/windows/wnd_list_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/editor_project.h"
#include "tests/support/editor_seams.h"
#include "tests/support/hang_time.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace qvtest {

inline const int kStageEntries = 10;
inline const int kCommonEntries = 6;

inline cEdChara Entry(const std::string& strName) {
  cEdChara c;
  c.m_strName = strName;
  c.m_wGraphicNo = 1;
  c.m_bbInherit.assign(cEdChara::kInheritGroups, 0);
  c.m_vFlow.resize(1);
  return c;
}

inline cEdItem Item(const std::string& strName) {
  cEdItem i;
  i.m_strName = strName;
  i.m_wGraphicNo = 1;
  i.m_bbInherit.assign(cEdItem::kInheritGroups, 0);
  return i;
}

// The records as a file holds them, one after the other.
template <class T>
std::string Bytes(std::vector<T> v) {
  std::string str;
  for (T& c : v) {
    EXPECT_EQ(c.Save("record.bin"), 1);
    str += ReadFileBytes("record.bin");
  }
  return str;
}

// A 32 x 32 picture's pixels as the canvas control nId shows them, equal
// to those of a surface.
inline void ExpectPicture(const DlgView& v, int nId, const cMemDC& want) {
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const uint8_t* px = want.View().At(x, y);
      const uint32_t rgb = static_cast<uint32_t>(px[2]) << 16 | px[1] << 8 | px[0];
      ASSERT_EQ(v.CanvasPixel(nId, x, y), rgb) << nId << ": " << x << "," << y;
    }
  }
}

// The palette and the picture sheets the pictures are drawn from.
inline bool LoadPictureSheets() {
  if (!LoadProjectPalette("bmp\\plt\\Palette.bmp")) return false;
  SetTransIndex(g_ProjectPalette[0]);
  SetMaskIndex(BmpColor{0, 0, 0, 0});
  SetTransColor(g_ProjectPalette[0]);
  return LoadEditSheets();
}

// Notes the items of every pop-up menu that opens on this thread and
// closes it again at once, through a window of its own.
class MenuWatch {
 public:
  MenuWatch() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = [](HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) -> LRESULT {
      if (uMsg == WM_APP) EndMenu();
      return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    };
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "CharaSheetTestMenuEnd";
    RegisterClassA(&wc);
    s_hEnder =
        CreateWindowA(wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    s_vvMenus.clear();
    m_hHook = SetWindowsHookExA(WH_CALLWNDPROC, Hook, nullptr, GetCurrentThreadId());
  }
  ~MenuWatch() {
    UnhookWindowsHookEx(m_hHook);
    DestroyWindow(s_hEnder);
  }
  static inline std::vector<std::vector<UINT>> s_vvMenus;

 private:
  static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam) {
    const CWPSTRUCT* p = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && p->message == WM_INITMENUPOPUP) {
      HMENU hMenu = reinterpret_cast<HMENU>(p->wParam);
      std::vector<UINT> vIds;
      for (int i = 0; i < GetMenuItemCount(hMenu); ++i) vIds.push_back(GetMenuItemID(hMenu, i));
      s_vvMenus.push_back(vIds);
      PostMessageA(s_hEnder, WM_APP, 0, 0);
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
  }
  HHOOK m_hHook = nullptr;
  static inline HWND s_hEnder = nullptr;
};

// The items of a pop-up menu as the resources hold them.
inline std::vector<UINT> MenuItems(WORD wMenu) {
  HMENU hMenu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(wMenu));
  std::vector<UINT> vIds;
  HMENU hSub = GetSubMenu(hMenu, 0);
  for (int i = 0; i < GetMenuItemCount(hSub); ++i) vIds.push_back(GetMenuItemID(hSub, i));
  DestroyMenu(hMenu);
  return vIds;
}

// Routes messages as the editor does until the window list has deleted
// the sheet (*pSheet null), or for a hang's time.
template <class TSheet>
void RouteWhileOpen(cWndList& wndList, TSheet*& pSheet) {
  const DWORD dwStart = GetTickCount();
  while (pSheet != nullptr && GetTickCount() - dwStart < qvtest::kHangMs) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (RouteDlgMsg(wndList, &msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    MSG idle = {};
    RouteDlgMsg(wndList, &idle);
    if (pSheet != nullptr) MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

class CharaSheetFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_TAB_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&icc);
  }
  void SetUp() override {
    ASSERT_TRUE(project_.Loaded());
    g_Stage.m_vChara.assign(1, cEdChara());
    g_Stage.m_vChara[0].SetEmpty();
    for (int i = 1; i < kStageEntries; ++i) g_Stage.m_vChara.push_back(Entry("S" + std::to_string(i)));
    g_CommonPlt.m_vChara.assign(1, cEdChara());
    g_CommonPlt.m_vChara[0].SetEmpty();
    for (int i = 1; i < kCommonEntries; ++i) g_CommonPlt.m_vChara.push_back(Entry("C" + std::to_string(i)));
    EditConfig.m_nCharaPage = 0;
    g_StageEdit.g_bStageModified = 0;
    g_StageEdit.g_bCommonPltModified = 0;
    TakeShownBoxes();
  }
  void TearDown() override { EXPECT_TRUE(TakeShownBoxes().empty()); }
  // Opens the sheet on a record from an origin, page 1 playing the script
  // (or a later page's template when given), and routes messages until
  // the window list has deleted the closed sheet.
  void Run(int nFrom, cEdChara* pRecord, int nSel, DlgScript script, int nTemplate = 140) {
    RunSheet(pSheet_, &cStageEdit::m_pCharaSheet, &cStageEdit::m_pEditChara, nFrom, pRecord, nSel,
             std::move(script), nTemplate);
  }
  // The same for a data sheet of any kind: *pmSheet is the sheet the
  // editing context names while it is open, *pmEdit the record.
  template <class TSheet, class TRecord>
  void RunSheet(TSheet*& pSheet, TSheet* cStageEdit::*pmSheet, TRecord* cStageEdit::*pmEdit, int nFrom,
                TRecord* pRecord, int nSel, DlgScript script, int nTemplate) {
    g_StageEdit.g_nEditFrom = nFrom;
    g_StageEdit.*pmEdit = pRecord;
    g_StageEdit.m_nSelIndex = nSel;
    harness_.On(nTemplate, std::move(script));
    pSheet = new TSheet(1, nullptr, &wndList_, &pSheet);
    EXPECT_EQ(g_StageEdit.*pmSheet, pSheet);
    ASSERT_EQ(pSheet->Open(), 1);
    EXPECT_EQ(GetWindowTextA(pSheet->m_hSheetWnd, szTitle_, sizeof szTitle_) > 0, true);
    RouteWhileOpen(wndList_, pSheet);
    if (pSheet != nullptr) {
      ADD_FAILURE() << "the sheet stayed open";
      delete pSheet;
      pSheet = nullptr;
    }
    // The window list deleted the sheet; it no longer names itself.
    EXPECT_EQ(g_StageEdit.*pmSheet, nullptr);
    EXPECT_EQ(harness_.Pending(), 0);
  }

  EditorProject project_{QV_SAMPLE_PROJECT};
  DlgHarness harness_;
  RecordingStageEditHost host_;
  cWndList wndList_;
  cCharaDataSheet* pSheet_ = nullptr;
  char szTitle_[64] = {};
};

}  // namespace qvtest
