// The window base under Wine, driven by real messages and real input: the
// layout of a frame with tool bar and status bar, placement clamped to the
// work area, accelerators and tool-bar clicks routed once, the command
// guard, the mouse state, the message names and the trace.
#include <windows.h>
// windows.h first
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/report.h"
#include "framework/windows/wnd_list_win.h"
#include "framework/windows/wnd_win.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/input_win.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

const char kClass[] = "QvTestWnd";

class TestWnd : public cWnd {
 public:
  using cWnd::cWnd;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    OnMessageTop(hWnd, uMsg, wParam, lParam);
    // Every message updates the mouse state: count what the updates report.
    nPressed += m_Mouse.bLPressed;
    nReleased += m_Mouse.bLReleased;
    if (uMsg == WM_LBUTTONDOWN || uMsg == WM_LBUTTONUP) vButtons.push_back(uMsg);
    if (uMsg == WM_COMMAND || uMsg == WM_PAINT) return 0;
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
  }
  void OnCommand(WPARAM wParam, LPARAM lParam) override {
    vCommands.push_back(wParam);
    lLastParam = lParam;
    if (bResend) {
      bResend = false;
      nNestedResult = SendMessageA(m_hWnd, WM_COMMAND, 999, 0);
    }
  }
  LRESULT OnCreate(WPARAM, LPARAM) override {
    ++nCreates;
    return 0;
  }
  std::vector<WPARAM> vCommands;
  LPARAM lLastParam = 0;
  bool bResend = false;
  LRESULT nNestedResult = -1;
  int nCreates = 0;
  int nPressed = 0, nReleased = 0;
  std::vector<UINT> vButtons;
};

class WndTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = cWnd::StaticWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    wc.lpszClassName = kClass;
    RegisterClassA(&wc);
  }
  // Creates the window of w with its layout's outer size at (x, y).
  HWND Create(TestWnd& w, int x, int y) {
    HWND h = CreateWindowExA(w.m_dwExStyle, kClass, "test", w.m_dwStyle, x, y, w.m_rcOuter.right,
                             w.m_rcOuter.bottom, nullptr, nullptr, GetModuleHandleA(nullptr), &w);
    vWindows.push_back(h);
    return h;
  }
  void TearDown() override {
    for (HWND h : vWindows) DestroyWindow(h);
  }
  static RECT WorkArea() {
    RECT rc;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rc, 0);
    return rc;
  }
  std::vector<HWND> vWindows;
};

RECT WindowRect(HWND h) {
  RECT rc;
  GetWindowRect(h, &rc);
  return rc;
}

RECT ClientRect(HWND h) {
  RECT rc;
  GetClientRect(h, &rc);
  return rc;
}

HWND MakeToolBar(HWND hParent) {
  HWND h = CreateWindowExA(0, TOOLBARCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT, 0, 0, 0, 0,
                           hParent, reinterpret_cast<HMENU>(1), GetModuleHandleA(nullptr), nullptr);
  SendMessageA(h, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  return h;
}

cToolButton Button(int nImage, int nId, const char* pTip) {
  cToolButton b = {};
  b.tb.iBitmap = nImage;
  b.tb.idCommand = nId;
  b.tb.fsState = TBSTATE_ENABLED;
  b.tb.fsStyle = nId == 0 ? BTNS_SEP : BTNS_BUTTON;
  b.pTip = pTip;
  return b;
}

// A tool bar strip of nImages 16 x 15 images: the first red, the others blue.
void WriteStrip(const char* pPath, int nImages) {
  BmpSpec strip;
  strip.nWidth = 16 * nImages;
  strip.nHeight = 15;
  strip.pixel = [](int32_t x, int32_t) { return x < 16 ? 0xFF0000u : 0x0000FFu; };
  WriteFileBytes(pPath, MakeBmp(strip));
}

std::vector<HWND> ToolTipWnds(HWND hOwner) {
  std::vector<HWND> v;
  for (HWND h = FindWindowExA(nullptr, nullptr, TOOLTIPS_CLASSA, nullptr); h != nullptr;
       h = FindWindowExA(nullptr, h, TOOLTIPS_CLASSA, nullptr)) {
    if (GetWindow(h, GW_OWNER) == hOwner) v.push_back(h);
  }
  return v;
}

// One tooltip window owned by hOwner holds a tool per button of the tool
// bar, separators included, over the button's rectangle with its text.
void ExpectToolPerButton(HWND hOwner, HWND hToolBar, const std::vector<std::string>& vTips) {
  const std::vector<HWND> vTip = ToolTipWnds(hOwner);
  ASSERT_EQ(vTip.size(), 1u);
  ASSERT_EQ(SendMessageA(vTip[0], TTM_GETTOOLCOUNT, 0, 0), static_cast<LRESULT>(vTips.size()));
  for (size_t i = 0; i < vTips.size(); ++i) {
    char szText[1024] = {};
    TOOLINFOA ti = {};
    ti.cbSize = TTTOOLINFOA_V2_SIZE;
    ti.lpszText = szText;
    ASSERT_TRUE(SendMessageA(vTip[0], TTM_ENUMTOOLSA, i, reinterpret_cast<LPARAM>(&ti)));
    RECT rcButton = {};
    SendMessageA(hToolBar, TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&rcButton));
    EXPECT_EQ(ti.hwnd, hToolBar) << i;
    EXPECT_TRUE(EqualRect(&ti.rect, &rcButton)) << i;
    EXPECT_EQ(std::string(szText), vTips[i]) << i;
  }
}

TEST_F(WndTest, FrameWithToolBarAndStatusBarLaysOutItsView) {
  TestWnd w;
  cWndList list;
  w.Init(0, nullptr, &list);
  const DWORD dwStyle = WS_OVERLAPPEDWINDOW;
  w.SetLayout(400, 300, 200, 150, 900, 700, dwStyle, 0, 1, 1, 0, 0);
  RECT adj = {0, 0, 400, 300};
  AdjustWindowRectEx(&adj, dwStyle, FALSE, 0);
  EXPECT_EQ(w.m_rcOuter.right, adj.right - adj.left);
  EXPECT_EQ(w.m_rcOuter.bottom, adj.bottom - adj.top);

  HWND h = Create(w, 50, 60);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(w.m_hWnd, h);
  EXPECT_EQ(cWnd::FromHandle(h), &w);
  EXPECT_EQ(w.nCreates, 1);
  EXPECT_EQ(w.m_ptWnd.x, 50);
  EXPECT_EQ(w.m_ptWnd.y, 60);

  // The first layout waits for every announced bar.
  w.m_hToolBar = MakeToolBar(h);
  SendMessageA(h, WM_NULL, 0, 0);
  EXPECT_EQ(w.m_bFirstLayout, 0);
  w.m_hStatusBar = CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, h,
                                   reinterpret_cast<HMENU>(2), GetModuleHandleA(nullptr), nullptr);
  SendMessageA(h, WM_NULL, 0, 0);
  EXPECT_EQ(w.m_bFirstLayout, 1);

  const int nTool = w.GetToolBarHeight(), nStatus = w.GetStatusBarHeight();
  EXPECT_GT(nTool, 0);
  EXPECT_GT(nStatus, 0);
  const RECT rcClient = ClientRect(h);
  EXPECT_EQ(rcClient.right, 400);
  EXPECT_EQ(rcClient.bottom, 300 + nTool + nStatus);
  RECT rcAdj = rcClient;
  AdjustWindowRectEx(&rcAdj, dwStyle, FALSE, 0);
  const RECT rcWnd = WindowRect(h);
  EXPECT_EQ(rcWnd.right - rcWnd.left, rcAdj.right - rcAdj.left);
  EXPECT_EQ(rcWnd.bottom - rcWnd.top, rcAdj.bottom - rcAdj.top);
  EXPECT_EQ(rcWnd.left, 50);
  EXPECT_EQ(rcWnd.top, 60);
  EXPECT_EQ(w.m_nViewX, 0);
  EXPECT_EQ(w.m_nViewY, nTool);
  EXPECT_EQ(w.m_nViewW, 400);
  EXPECT_EQ(w.m_nViewH, 300);
  EXPECT_EQ(w.m_nFrameX, rcAdj.right - rcAdj.left - 400);

  // The status bar sits at the bottom of the client area, as wide as the view.
  RECT rcStatus = WindowRect(w.m_hStatusBar);
  MapWindowPoints(nullptr, h, reinterpret_cast<POINT*>(&rcStatus), 2);
  EXPECT_EQ(rcStatus.left, 0);
  EXPECT_EQ(rcStatus.top, rcClient.bottom - nStatus);
  EXPECT_EQ(rcStatus.right, 400);

  // Tracking sizes: the view limits plus frame and bars.
  MINMAXINFO mmi = {};
  SendMessageA(h, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
  EXPECT_EQ(mmi.ptMinTrackSize.x, 200 + w.m_nFrameX);
  EXPECT_EQ(mmi.ptMinTrackSize.y, 150 + w.m_nFrameY + nTool + nStatus);
  EXPECT_EQ(mmi.ptMaxTrackSize.x, 900 + w.m_nFrameX);
  EXPECT_EQ(w.GetMaxClientHeight(), 700 + nTool + nStatus);

  // A new view size keeps the place.
  w.SetViewSize(320, 200);
  EXPECT_EQ(ClientRect(h).right, 320);
  EXPECT_EQ(ClientRect(h).bottom, 200 + nTool + nStatus);
  EXPECT_EQ(WindowRect(h).left, 50);
  w.Move(70, 80);
  EXPECT_EQ(WindowRect(h).top, 80);
  EXPECT_EQ(ClientRect(h).right, 320);

  // Style bits follow; a disabled window is disabled for the system too.
  w.Enable(0);
  EXPECT_FALSE(IsWindowEnabled(h));
  EXPECT_TRUE(w.m_dwStyle & WS_DISABLED);
  w.Enable(1);
  EXPECT_TRUE(IsWindowEnabled(h));

  // Buttons: the standard images, then two of our own strip; each with its
  // tool in the window's one tooltip window, separators included.
  const cToolButton std[] = {Button(STD_FILESAVE, 40005, "上書き保存"), Button(0, 0, nullptr),
                             Button(STD_UNDO, 40011, "元に戻す")};
  w.AddToolButtons(std, 3);
  EXPECT_EQ(SendMessageA(w.m_hToolBar, TB_BUTTONCOUNT, 0, 0), 3);
  ExpectToolPerButton(h, w.m_hToolBar, {"上書き保存", "", "元に戻す"});
  TempDir dir;
  WriteStrip("strip.bmp", 2);
  const cToolButton own[] = {Button(0, 40071, "マップチップパレット"), Button(1, 40072, "イベントパレット")};
  w.AddToolButtonsFromFile(own, 2, "strip.bmp");
  ASSERT_EQ(SendMessageA(w.m_hToolBar, TB_BUTTONCOUNT, 0, 0), 5);
  TBBUTTON tb = {};
  SendMessageA(w.m_hToolBar, TB_GETBUTTON, 4, reinterpret_cast<LPARAM>(&tb));
  EXPECT_EQ(tb.idCommand, 40072);
  TBBUTTON tbStd = {};
  SendMessageA(w.m_hToolBar, TB_GETBUTTON, 2, reinterpret_cast<LPARAM>(&tbStd));
  EXPECT_EQ(tb.iBitmap, tbStd.iBitmap - STD_UNDO + 15 + 1);  // after the 15 standard images
  ExpectToolPerButton(h, w.m_hToolBar,
                      {"上書き保存", "", "元に戻す", "マップチップパレット", "イベントパレット"});
  // A strip that cannot be loaded adds nothing.
  w.AddToolButtonsFromFile(own, 2, "missing.bmp");
  EXPECT_EQ(SendMessageA(w.m_hToolBar, TB_BUTTONCOUNT, 0, 0), 5);
}

// The stage editor makes its window anew on every open: the pictures its tool
// bar loads from files go with each window. The system's count of the
// process's GDI objects does not grow (where the platform keeps one), and
// each window's strips are no longer objects once it is gone.
TEST_F(WndTest, ToolStripsGoWithTheirWindow) {
  TempDir dir;
  WriteStrip("strip.bmp", 3);
  const cToolButton own[] = {Button(0, 40071, "a"), Button(1, 40072, "b"), Button(2, 40073, "c")};
  auto openClose = [&](std::vector<HBITMAP>& vStrips) {
    TestWnd w;
    cWndList list;
    w.Init(0, nullptr, &list);
    w.SetLayout(200, 100, 0, 0, 0, 0, WS_OVERLAPPEDWINDOW, 0, 1, 0, 0, 0);
    HWND h = CreateWindowExA(0, kClass, "strips", w.m_dwStyle, 0, 0, w.m_rcOuter.right, w.m_rcOuter.bottom,
                             nullptr, nullptr, GetModuleHandleA(nullptr), &w);
    ASSERT_NE(h, nullptr);
    w.m_hToolBar = MakeToolBar(h);
    w.AddToolButtonsFromFile(own, 3, "strip.bmp");
    w.AddToolButtonsFromFile(own, 2, "strip.bmp");
    ASSERT_EQ(SendMessageA(w.m_hToolBar, TB_BUTTONCOUNT, 0, 0), 5);
    vStrips = w.m_vToolStrips;
    ASSERT_EQ(vStrips.size(), 2u);
    for (HBITMAP hBmp : vStrips) EXPECT_EQ(GetObjectType(hBmp), static_cast<DWORD>(OBJ_BITMAP));
    DestroyWindow(h);
    EXPECT_TRUE(w.m_vToolStrips.empty());
  };
  std::vector<HBITMAP> vStrips;
  openClose(vStrips);  // the tool bar's own first-use objects
  const DWORD dwBefore = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  for (int i = 0; i < 40; ++i) {
    openClose(vStrips);
    for (HBITMAP hBmp : vStrips) EXPECT_EQ(GetObjectType(hBmp), 0u) << i;
  }
  EXPECT_LE(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), dwBefore);
}

TEST_F(WndTest, PlacementClampsToTheWorkArea) {
  const RECT rcWork = WorkArea();
  const DWORD dwStyle = WS_POPUP | WS_CAPTION;

  TestWnd stored(5000, -40);
  stored.SetLayout(200, 100, 0, 0, 0, 0, dwStyle, 0, 0, 0, 0, 0);
  HWND h = Create(stored, 10, 10);
  stored.PlaceInitially();
  const RECT rc = WindowRect(h);
  EXPECT_EQ(rc.right, rcWork.right);
  EXPECT_EQ(rc.top, 0);
  EXPECT_EQ(stored.m_nStoredX, rcWork.right - stored.m_rcOuter.right);  // stored back
  EXPECT_EQ(stored.m_nStoredY, 0);

  // Anchored near the right edge and centred: pushed left inside.
  TestWnd anchor;
  anchor.SetLayout(200, 100, 0, 0, 0, 0, dwStyle, 0, 0, 0, 0, 0);
  HWND hAnchor = Create(anchor, rcWork.right - 50, 100);
  TestWnd centred(&anchor, 1);
  centred.SetLayout(300, 200, 0, 0, 0, 0, dwStyle, 0, 0, 0, 0, 0);
  HWND hCentred = Create(centred, 0, 0);
  centred.PlaceInitially();
  EXPECT_EQ(WindowRect(hCentred).right, rcWork.right);
  EXPECT_EQ(WindowRect(hCentred).top, 100 + 100 / 2 - 200 / 2);

  // Over a control at a negative place: moved to 0.
  MoveWindow(hAnchor, -500, -300, 100, 80, TRUE);
  HWND hCtrl = hAnchor;
  TestWnd onCtrl(&hCtrl, 0);
  onCtrl.SetLayout(100, 100, 0, 0, 0, 0, dwStyle, 0, 0, 0, 0, 0);
  HWND hOnCtrl = Create(onCtrl, 30, 30);
  onCtrl.PlaceInitially();
  EXPECT_EQ(WindowRect(hOnCtrl).left, 0);
  EXPECT_EQ(WindowRect(hOnCtrl).top, 0);

  // Nothing to place by: the window stays.
  TestWnd plain;
  plain.SetLayout(100, 100, 0, 0, 0, 0, dwStyle, 0, 0, 0, 0, 0);
  HWND hPlain = Create(plain, 33, 44);
  plain.PlaceInitially();
  EXPECT_EQ(WindowRect(hPlain).left, 33);
}

TEST_F(WndTest, CommandSentFromACommandHandlerIsDropped) {
  TestWnd w;
  w.SetLayout(100, 100, 0, 0, 0, 0, WS_POPUP, 0, 0, 0, 0, 0);
  HWND h = Create(w, 0, 0);
  w.bResend = true;
  SendMessageA(h, WM_COMMAND, 5, 0);
  EXPECT_EQ(w.vCommands, std::vector<WPARAM>{5});
  EXPECT_EQ(w.nNestedResult, 0);
  SendMessageA(h, WM_COMMAND, 6, 0);  // the guard is down again
  EXPECT_EQ(w.vCommands, (std::vector<WPARAM>{5, 6}));
}

TEST_F(WndTest, AcceleratorAndToolBarClickEachRouteOnce) {
  TestWnd w;
  cWndList list;
  w.Init(0, nullptr, &list);
  // Topmost, so that windows of other programs on the display stay below.
  w.SetLayout(300, 200, 0, 0, 0, 0, WS_OVERLAPPED | WS_CAPTION, 0, 1, 0, WS_EX_TOPMOST, 0);
  HWND h = Create(w, 100, 100);
  w.m_hToolBar = MakeToolBar(h);
  const cToolButton buttons[] = {Button(STD_FILESAVE, 40005, "上書き保存")};
  w.AddToolButtons(buttons, 1);
  SendMessageA(h, WM_NULL, 0, 0);
  ASSERT_EQ(w.SetAccel(h, 105), 1);
  EXPECT_EQ(w.SetAccel(h, 9999), 0);  // no such table
  list.AddWnd(&w);
  const std::function<bool(MSG&)> route = [&list](MSG& msg) { return RouteDlgMsg(list, &msg) != 0; };
  const std::function<bool(MSG&)> none;

  // Ctrl+C with and without the routing.
  auto press = [&](bool bRoute) {
    std::vector<WPARAM> got;
    EXPECT_TRUE(WithFocus(h, h, [&] {
      w.vCommands.clear();
      SendKeys({VK_CONTROL, 'C', -'C', -VK_CONTROL});
      PumpUntil([&] { return !w.vCommands.empty(); }, bRoute ? kHangMs : 300, bRoute ? route : none);
      PumpUntil([] { return false; }, 100, bRoute ? route : none);
      got = w.vCommands;
    }));
    return got;
  };
  std::vector<WPARAM> got = press(true);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(LOWORD(got[0]), 40001);
  EXPECT_EQ(HIWORD(got[0]), 1);  // from an accelerator
  EXPECT_TRUE(press(false).empty());

  RECT rcButton;
  SendMessageA(w.m_hToolBar, TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rcButton));
  MapWindowPoints(w.m_hToolBar, nullptr, reinterpret_cast<POINT*>(&rcButton), 2);
  EXPECT_TRUE(WithFocus(h, h, [&] {
    w.vCommands.clear();
    SendMouse((rcButton.left + rcButton.right) / 2, (rcButton.top + rcButton.bottom) / 2, true, true);
    PumpUntil([&] { return !w.vCommands.empty(); }, kHangMs, route);
    PumpUntil([] { return false; }, 100, route);
    got = w.vCommands;
  }));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], 40005u);
  EXPECT_EQ(w.lLastParam, reinterpret_cast<LPARAM>(w.m_hToolBar));
}

TEST_F(WndTest, MouseStateReportsAPressAndAReleaseOnce) {
  TestWnd w;
  w.SetLayout(200, 150, 0, 0, 0, 0, WS_POPUP, 0, 0, 0, WS_EX_TOPMOST, 0);
  HWND h = Create(w, 100, 100);
  struct Seen {
    cMouseState at, down, up;
    int nPressed, nReleased;
    std::vector<UINT> vButtons;
  } seen = {};
  auto cursorAt = [](int x) {
    return [x] {
      POINT pt;
      GetCursorPos(&pt);
      return pt.x == x;
    };
  };
  EXPECT_TRUE(WithFocus(h, h, [&] {
    w.vButtons.clear();
    SendMouse(150, 130, false, false);
    PumpUntil(cursorAt(150));
    w.GetCursorPos(0, kMouseAll);
    seen.at = w.m_Mouse;
    // The updates of all the messages that follow report the press once,
    // the release once.
    w.nPressed = w.nReleased = 0;
    SendMouse(150, 130, true, false);
    PumpUntil([&] { return !w.vButtons.empty(); });
    w.GetCursorPos(0, kMouseAll);
    seen.down = w.m_Mouse;
    SendMouse(150, 130, false, true);
    PumpUntil([&] { return w.vButtons.size() == 2; });
    w.GetCursorPos(0, kMouseAll);
    seen.up = w.m_Mouse;
    seen.nPressed = w.nPressed;
    seen.nReleased = w.nReleased;
    seen.vButtons = w.vButtons;
  }));
  EXPECT_EQ(seen.at.nX, 50);
  EXPECT_EQ(seen.at.nY, 30);
  EXPECT_EQ(seen.at.nScreenX, 150);
  EXPECT_EQ(seen.at.nScreenY, 130);
  EXPECT_EQ(seen.vButtons, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
  EXPECT_EQ(seen.nPressed, 1);
  EXPECT_EQ(seen.nReleased, 1);
  EXPECT_EQ(seen.down.bLDown, 1);
  EXPECT_EQ(seen.down.bLPressed, 0);  // reported by an earlier update
  EXPECT_EQ(seen.down.bLReleased, 0);
  EXPECT_EQ(seen.up.bLDown, 0);
  EXPECT_EQ(seen.up.bLReleased, 0);

  // Outside the view: nothing changes unless forced.
  SendMouse(10, 10, false, false);
  PumpUntil(cursorAt(10));
  EXPECT_EQ(w.GetCursorPos(0, kMouseAll), 0);
  EXPECT_EQ(w.m_Mouse.nX, 50);
  EXPECT_EQ(w.GetCursorPos(1, kMouseAll), 1);
  EXPECT_EQ(w.m_Mouse.nX, -90);
}

TEST(MsgNameTest, KnownUserAndUnknownMessages) {
  struct Case {
    UINT uMsg;
    const char* pName;
  };
  const Case cases[] = {
      {WM_NULL, "WM_NULL"},
      {WM_PAINT, "WM_PAINT"},
      {0x100, "WM_KEYFIRST"},
      {0x200, "WM_MOUSEFIRST"},
      {0x10F, "WM_IME_COMPOSITION"},
      {WM_MOUSELEAVE, "WM_MOUSELEAVE"},
      {0x400, "WM_USER"},
      {0x401, "1025"},
      {0x8000, "WM_APP"},
      {0xFFFF, "65535"},
      {WM_PENWINLAST, "WM_PENWINLAST"},
  };
  for (const Case& c : cases) EXPECT_STREQ(GetMsgName(c.uMsg), c.pName) << c.uMsg;
}

TEST_F(WndTest, TraceNamesEachMessage) {
  TempDir dir;
  ErrLogSet(1, "trace.txt");
  TestWnd w;
  w.SetLayout(100, 100, 0, 0, 0, 0, WS_POPUP, 0, 0, 0, 0, 0);
  HWND h = Create(w, 0, 0);
  w.m_strName = "view";
  w.m_bTrace = 1;
  SendMessageA(h, 0x401, 0x00020003, 0x00040005);
  SendMessageA(h, 0x400, 1, -1);
  char szText[8];
  SendMessageA(h, WM_GETTEXT, sizeof(szText), reinterpret_cast<LPARAM>(szText));  // never traced
  w.m_bTrace = 0;
  ErrLogSet(0, "trace.txt");
  EXPECT_EQ(ReadFileBytes("trace.txt"),
            "view | msg:1025 | wp:131075(2,3) | lp:262149(4,5)\r\n"
            "view | msg:WM_USER | wp:1(0,1) | lp:-1(65535,65535)\r\n");
}

}  // namespace
