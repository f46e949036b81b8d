// The window list under Wine: hiding and disabling every listed window and
// sheet, accelerators of a control translated for its window only while the
// control has the focus, and a closed property sheet deleted by the routing
// with its owner's pointer cleared.
#include <windows.h>
// windows.h first
#include <commctrl.h>
#include <gtest/gtest.h>
#include <prsht.h>

#include "framework/windows/wnd_list_win.h"
#include "tests/support/input_win.h"

namespace qvtest {
// Its sheet stand-in is the file's own; the property sheet tests have theirs.
namespace wnd_list {
namespace {

using namespace qvtest;

class ListWnd : public cWnd {
 public:
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    OnMessageTop(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_COMMAND) return 0;
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
  }
  // Accelerator commands only: the edit control notifies its parent too.
  void OnCommand(WPARAM wParam, LPARAM) override {
    if (HIWORD(wParam) == 1) vCommands.push_back(LOWORD(wParam));
  }
  std::vector<WORD> vCommands;
};

HWND CreateListWnd(ListWnd& w, cWndList& list) {
  static bool bRegistered = false;
  if (!bRegistered) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = cWnd::StaticWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "QvTestListWnd";
    RegisterClassA(&wc);
    bRegistered = true;
  }
  w.Init(0, nullptr, &list);
  w.SetLayout(200, 100, 0, 0, 0, 0, WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 0, 0, 0);
  HWND h = CreateWindowExA(0, "QvTestListWnd", "", w.m_dwStyle, 50, 50, w.m_rcOuter.right, w.m_rcOuter.bottom,
                           nullptr, nullptr, GetModuleHandleA(nullptr), &w);
  list.AddWnd(&w);
  return h;
}

// A sheet as the property sheet base keeps it: its window, and a count of
// deletions.
int g_nSheetsDeleted = 0;
struct TestSheet {
  explicit TestSheet(cWndList& list) : pList(&list) {}
  ~TestSheet() {
    pList->RemoveSheet(this);
    ++g_nSheetsDeleted;
  }
  cWndList* pList;
  HWND m_hSheetWnd = nullptr;
};

INT_PTR CALLBACK PageProc(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}

HWND CreateSheet() {
  // An empty page template: style, extended style, no items, size, and no
  // menu, class or title.
  alignas(4) static const WORD kPage[] = {
      LOWORD(WS_CHILD | DS_CONTROL), HIWORD(WS_CHILD | DS_CONTROL), 0, 0, 0, 0, 0, 100, 50, 0, 0, 0, 0};
  PROPSHEETPAGEA page = {};
  page.dwSize = sizeof(page);
  page.dwFlags = PSP_DLGINDIRECT;
  page.hInstance = GetModuleHandleA(nullptr);
  page.pResource = reinterpret_cast<const DLGTEMPLATE*>(kPage);
  page.pfnDlgProc = PageProc;
  HPROPSHEETPAGE hPage = CreatePropertySheetPageA(&page);
  PROPSHEETHEADERA psh = {};
  psh.dwSize = sizeof(psh);
  psh.dwFlags = PSH_MODELESS;
  psh.hInstance = GetModuleHandleA(nullptr);
  psh.pszCaption = "sheet";
  psh.nPages = 1;
  psh.phpage = &hPage;
  return reinterpret_cast<HWND>(PropertySheetA(&psh));
}

TEST(WndListTest, HidesDisablesAndDeletesClosedSheets) {
  cWndList list;
  ListWnd w;
  HWND h = CreateListWnd(w, list);
  TestSheet* pSheet = new TestSheet(list);
  list.AddSheet(pSheet, &pSheet->m_hSheetWnd, &pSheet);
  pSheet->m_hSheetWnd = CreateSheet();
  HWND hSheet = pSheet->m_hSheetWnd;
  ASSERT_NE(hSheet, nullptr);
  EXPECT_TRUE(IsWindowVisible(hSheet));

  ShowWndList(list, 0);
  EXPECT_FALSE(IsWindowVisible(h));
  EXPECT_FALSE(IsWindowVisible(hSheet));
  ShowWndList(list, 1);
  EXPECT_TRUE(IsWindowVisible(h));
  EXPECT_TRUE(IsWindowVisible(hSheet));
  EnableWndList(list, 0);
  EXPECT_FALSE(IsWindowEnabled(h));
  EXPECT_FALSE(IsWindowEnabled(hSheet));
  EnableWndList(list, 1);
  EXPECT_TRUE(IsWindowEnabled(h));
  EXPECT_TRUE(IsWindowEnabled(hSheet));

  // While open the sheet stays; closed, the next routed message deletes it
  // and is routed on.
  MSG msg = {nullptr, WM_NULL, 0, 0, 0, {0, 0}};  // a thread message: no dialog takes it
  EXPECT_EQ(RouteDlgMsg(list, &msg), 0);
  EXPECT_NE(pSheet, nullptr);
  SendMessageA(hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
  PumpUntil([&] { return SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0) == 0; });
  g_nSheetsDeleted = 0;
  // The message goes on: no dialog takes it.
  EXPECT_EQ(RouteDlgMsg(list, &msg), 0);
  EXPECT_EQ(pSheet, nullptr);
  EXPECT_EQ(g_nSheetsDeleted, 1);
  EXPECT_TRUE(list.m_vSheet.empty());
  EXPECT_FALSE(IsWindow(hSheet));
  EXPECT_FALSE(list.RemoveSheet(&msg));

  EXPECT_TRUE(list.RemoveWnd(&w));
  EXPECT_FALSE(list.RemoveWnd(&w));
  DestroyWindow(h);
}

TEST(WndListTest, AControlsAcceleratorsApplyWhileItHasTheFocus) {
  cWndList list;
  ListWnd w;
  HWND h = CreateListWnd(w, list);
  HWND hEdit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, h, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  ASSERT_EQ(w.SetAccel(hEdit, 108), 1);
  // Ctrl held, as the thread's key state says.
  BYTE keys[256], held[256];
  GetKeyboardState(keys);
  std::copy(keys, keys + 256, held);
  held[VK_CONTROL] = 0x80;
  // Ctrl+I: a command while the edit control has the focus, none when the
  // window itself has it (its dialog handling dispatches the key as it
  // stands).
  std::vector<WORD> onEdit, onWnd;
  auto route = [&](HWND hFocus, std::vector<WORD>& got) {
    return WithFocus(h, hFocus, [&] {
      w.vCommands.clear();
      SetKeyboardState(held);
      MSG msg = {hFocus, WM_KEYDOWN, 'I', 0x00170001, 0, {0, 0}};
      RouteDlgMsg(list, &msg);
      SetKeyboardState(keys);
      got = w.vCommands;
    });
  };
  EXPECT_TRUE(route(hEdit, onEdit));
  EXPECT_EQ(onEdit, std::vector<WORD>{40033});
  EXPECT_TRUE(route(h, onWnd));
  EXPECT_TRUE(onWnd.empty());
  DestroyWindow(h);
}

}  // namespace
}  // namespace wnd_list
}  // namespace qvtest
