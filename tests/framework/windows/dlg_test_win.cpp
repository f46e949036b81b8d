// The dialog base under Wine, driven by real messages and input: two
// dialogs of one class keep their own data, a modal run twice in a row,
// the listed windows hidden and disabled meanwhile, the keyboard hook left
// to the outermost run, failures reported, right clicks counted once, and
// the own scroll bars moved by their messages, the keys and edge
// auto-scrolling.
#include <windows.h>
// windows.h first
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/report.h"
#include "tests/framework/windows/test_dlg_win.h"
#include "tests/support/input_win.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

class DlgTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    SetDlgScrollIds(1008, 1009);
  }
  void TearDown() override {
    cHook::Remove();
    PumpUntil([] { return false; }, 100);
    for (const ShownBox& box : TakeShownBoxes()) ADD_FAILURE() << "box: " << box.text;
  }
  cWndList list_;
};

bool Listed(const cWndList& list, const cWnd* p) {
  return std::find(list.m_vWnd.begin(), list.m_vWnd.end(), p) != list.m_vWnd.end();
}

TEST_F(DlgTest, TwoDialogsOfOneClassKeepTheirOwnData) {
  Rec a, b;
  TestDlg* pA = new TestDlg(&a, &list_);
  TestDlg* pB = new TestDlg(&b, &list_);
  ASSERT_EQ(pA->Create(0, 1), 1);
  ASSERT_EQ(pB->Create(0, 1), 1);
  Pump();
  EXPECT_TRUE(Listed(list_, pA));
  EXPECT_TRUE(Listed(list_, pB));
  HWND hA = pA->m_hWnd, hB = pB->m_hWnd;
  SetItemText(hA, 1104, "11");
  SetItemText(hB, 1104, "22");
  Click(hB, 1130);
  EXPECT_EQ(pA->vChanged, std::vector<WORD>{1104});
  EXPECT_EQ(pB->vChanged, (std::vector<WORD>{1104, 1130}));
  Click(hA, 1000);  // OK closes A: its window goes
  EXPECT_FALSE(IsWindow(hA));
  EXPECT_EQ(pA->m_hWnd, nullptr);
  EXPECT_EQ(a.i, 11);
  EXPECT_EQ(b.i, 0);
  // A's object goes; B still gets its own messages.
  delete pA;
  EXPECT_FALSE(Listed(list_, pA));
  SetItemText(hB, 1104, "33");
  Click(hB, 1000);
  EXPECT_EQ(a.i, 11);
  EXPECT_EQ(b.i, 33);
  EXPECT_EQ(b.byFlag, 1);
  delete pB;
  EXPECT_TRUE(list_.m_vWnd.empty());
  EXPECT_TRUE(TakeShownBoxes().empty());
}

TEST_F(DlgTest, DoModalTwiceInARow) {
  Rec rec;
  TestDlg dlg(&rec, &list_);
  dlg.script = [&] {
    SetItemText(dlg.m_hWnd, 1104, "123");
    Click(dlg.m_hWnd, 1000);
  };
  EXPECT_EQ(dlg.DoModal(0), 1);
  EXPECT_EQ(rec.i, 123);
  std::string strShown;
  dlg.script = [&] {
    strShown = ItemText(dlg.m_hWnd, 1104);
    SetItemText(dlg.m_hWnd, 1104, "456");
    Click(dlg.m_hWnd, 1001);
  };
  EXPECT_EQ(dlg.DoModal(0), 0);
  EXPECT_EQ(strShown, "123");
  EXPECT_EQ(rec.i, 123);
  // Closed by its close box: 0.
  dlg.script = [&] { SendMessageA(dlg.m_hWnd, WM_CLOSE, 0, 0); };
  EXPECT_EQ(dlg.DoModal(0), 0);
  EXPECT_TRUE(list_.m_vWnd.empty());  // a modal dialog never enters the list
}

TEST_F(DlgTest, ModalRunHidesAndDisablesTheListedWindows) {
  PageDlg page(&list_);
  ASSERT_EQ(page.Create(0, 1), 1);
  Rec rec;
  TestDlg dlg(&rec, &list_);
  bool bVisible = true, bEnabled = true;
  INT_PTR nNested = -2;
  dlg.script = [&] {
    bVisible = IsWindowVisible(page.m_hWnd) != FALSE;
    bEnabled = IsWindowEnabled(page.m_hWnd) != FALSE;
    // A dialog that already has a window does not run again.
    nNested = dlg.DoModal(0);
    Click(dlg.m_hWnd, 1001);
  };
  EXPECT_EQ(dlg.DoModal(kRunHideList | kRunDisableList), 0);
  EXPECT_FALSE(bVisible);
  EXPECT_FALSE(bEnabled);
  EXPECT_EQ(nNested, 0);
  EXPECT_TRUE(IsWindowVisible(page.m_hWnd));
  EXPECT_TRUE(IsWindowEnabled(page.m_hWnd));
}

TEST_F(DlgTest, TheOutermostModalRunRemovesTheKeyboardHook) {
  cHook::Remove();
  Rec rec;
  TestDlg outer(&rec, &list_);
  bool bDuring = false, bAfterInner = false;
  outer.script = [&] {
    bDuring = cHook::IsInstalled();
    TestDlg inner(&rec, &list_);
    inner.script = [&] { Click(inner.m_hWnd, 1001); };
    inner.DoModal(0);
    bAfterInner = cHook::IsInstalled();
    Click(outer.m_hWnd, 1001);
  };
  outer.DoModal(0);
  EXPECT_TRUE(bDuring);
  EXPECT_TRUE(bAfterInner);
  EXPECT_FALSE(cHook::IsInstalled());
}

TEST_F(DlgTest, FailuresToCreateAreReported) {
  TempDir dir;
  const std::filesystem::path report = dir.path() / "report.txt";
  ASSERT_EQ(ReportCreate(report.string().c_str()), 1);
  TakeShownBoxes();
  TakeCloseCounts();
  Rec rec;
  TestDlg modal(&rec, &list_, 9999);  // no such template
  EXPECT_EQ(modal.DoModal(0), 0);
  EXPECT_TRUE(TakeShownBoxes().empty());
  TestDlg modeless(&rec, &list_, 9999);
  EXPECT_EQ(modeless.Create(0, 1), 0);
  const std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "システムリソース不足です！");
  EXPECT_EQ(boxes[0].caption, "エラー");
  EXPECT_EQ(TakeCloseCounts().posted, 1);
  const std::string strText = ReadFileBytes(report);
  EXPECT_NE(strText.find("DoModal 失敗 : ダイアログ 9999"), std::string::npos) << strText;
  EXPECT_NE(strText.find("Create 失敗 : ダイアログ 9999"), std::string::npos) << strText;
}

POINT ViewCentre(const cDlg& dlg) {
  POINT pt = {dlg.m_nViewX + dlg.m_nViewW / 2, dlg.m_nViewY + dlg.m_nViewH / 2};
  ClientToScreen(dlg.m_hWnd, &pt);
  return pt;
}

TEST_F(DlgTest, RightClicksCountOnceEach) {
  PageDlg page(&list_);
  ASSERT_EQ(page.Create(0, 1), 1);
  page.Move(200, 200);
  HWND hFocus = page.m_Canvas.m_hWnd;
  ASSERT_NE(hFocus, nullptr);
  const POINT pt = ViewCentre(page);
  EXPECT_TRUE(WithFocus(page.m_hWnd, hFocus, [&] {
    page.nRightClicks = 0;
    SendRightClick(pt.x, pt.y);
    PumpUntil([&] { return page.nRightClicks >= 1; });
    SendRightClick(pt.x, pt.y);
    PumpUntil([&] { return page.nRightClicks >= 2; });
    PumpUntil([] { return false; }, 50);
  }));
  EXPECT_EQ(page.nRightClicks, 2);
  page.Destroy();

  // A right button held down while a dialog opens is no click.
  PageDlg held(&list_);
  SendMouse(pt.x, pt.y, true, false, true);
  PumpUntil([] { return (GetAsyncKeyState(VK_RBUTTON) & 0x8000) != 0; });
  ASSERT_EQ(held.Create(0, 1), 1);
  held.Move(200, 200);
  EXPECT_EQ(held.m_bRightArmed, 0);
  const POINT ptHeld = ViewCentre(held);
  EXPECT_TRUE(WithFocus(held.m_hWnd, held.m_Canvas.m_hWnd, [&] {
    held.nRightClicks = 0;
    SendMouse(ptHeld.x, ptHeld.y, false, true, true);
    PumpUntil([] { return (GetAsyncKeyState(VK_RBUTTON) & 0x8000) == 0; });
    PumpUntil([] { return false; }, 100);
  }));
  EXPECT_EQ(held.nRightClicks, 0);
  EXPECT_TRUE(WithFocus(held.m_hWnd, held.m_Canvas.m_hWnd, [&] {
    held.nRightClicks = 0;
    SendRightClick(ptHeld.x, ptHeld.y);
    PumpUntil([&] { return held.nRightClicks >= 1; });
    PumpUntil([] { return false; }, 50);
  }));
  EXPECT_EQ(held.nRightClicks, 1);
}

TEST_F(DlgTest, OwnScrollBarsFollowTheirMessagesAndKeys) {
  PageDlg page(&list_);
  ASSERT_EQ(page.Create(0, 1), 1);
  HWND h = page.m_hWnd;
  // The view keeps its size; the bars sit beside it.
  EXPECT_EQ(page.m_nViewW, 200);
  EXPECT_EQ(page.m_nViewH, 100);
  RECT rc;
  GetWindowRect(page.m_ScrollV.m_hWnd, &rc);
  POINT pt = {rc.left, rc.top};
  ScreenToClient(h, &pt);
  EXPECT_EQ(pt.x, 200);
  EXPECT_EQ(pt.y, 0);
  EXPECT_EQ(rc.bottom - rc.top, 100);
  GetWindowRect(page.m_ScrollH.m_hWnd, &rc);
  pt = {rc.left, rc.top};
  ScreenToClient(h, &pt);
  EXPECT_EQ(pt.y, 100);
  EXPECT_EQ(rc.right - rc.left, 200);

  page.m_ScrollV.SetRange(0, 100);
  page.m_ScrollV.SetPage(10);
  // Paint what waits, so that only scrolling paints from here on.
  Pump();
  UpdateWindow(h);
  page.nPaints = 0;
  SendMessageA(h, WM_KEYDOWN, VK_NEXT, 0);
  Pump();
  EXPECT_EQ(page.m_ScrollV.GetPos(), 10);
  EXPECT_EQ(page.nPaints, 1);
  SendMessageA(h, WM_KEYDOWN, VK_DOWN, 0);
  Pump();
  EXPECT_EQ(page.m_ScrollV.GetPos(), 11);
  // A key the hook copies arrives as UM_HOOKKEY.
  PostMessageA(h, UM_HOOKKEY, VK_UP, 0);
  Pump();
  EXPECT_EQ(page.m_ScrollV.GetPos(), 10);
  SendMessageA(h, WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), reinterpret_cast<LPARAM>(page.m_ScrollV.m_hWnd));
  EXPECT_EQ(page.m_ScrollV.GetPos(), 91);  // the system keeps a page in view
  // The horizontal bar has no range: nothing moves, nothing is painted.
  page.nPaints = 0;
  SendMessageA(h, WM_KEYDOWN, VK_END, 0);
  Pump();
  EXPECT_EQ(page.m_ScrollH.GetPos(), 0);
  EXPECT_EQ(page.nPaints, 0);

  // The focus never stays on an own scroll bar.
  SetFocus(page.m_ScrollV.m_hWnd);
  SendMessageA(h, WM_NULL, 0, 0);
  EXPECT_EQ(GetFocus(), page.m_Canvas.m_hWnd);
  // A right click on a bar opens no menu there.
  EXPECT_EQ(SendMessageA(page.m_ScrollV.m_hWnd, WM_RBUTTONUP, 0, 0), 0);
}

TEST_F(DlgTest, AutoScrollOfATallPage) {
  PageDlg page(&list_);
  ASSERT_EQ(page.Create(0, 1), 1);
  page.Move(300, 300);  // room for the cursor on every side
  page.m_ScrollV.SetRange(0, 100);
  page.m_ScrollV.SetPage(10);
  page.m_ScrollH.SetRange(0, 100);
  page.m_ScrollH.SetPage(10);
  page.m_ScrollH.SetPos(50);
  auto cursorAt = [&](int x, int y) {
    POINT pt = {page.m_nViewX + x, page.m_nViewY + y};
    ClientToScreen(page.m_hWnd, &pt);
    SetCursorPos(pt.x, pt.y);
  };
  int x = -1, y = -1;
  // 40 pixels below the view: one step on every call.
  cursorAt(100, page.m_nViewH + 40);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(page.AutoScroll(x, y), 1);
    EXPECT_EQ(y, i);
  }
  EXPECT_EQ(x, -1);
  // 10 pixels below: one step on every eighth call.
  cursorAt(100, page.m_nViewH + 10);
  for (int i = 1; i <= 16; ++i) page.AutoScroll(x, y);
  EXPECT_EQ(y, 5);
  // 40 pixels left of the view: the horizontal bar, one lower each call.
  cursorAt(-40, 50);
  page.AutoScroll(x, y);
  page.AutoScroll(x, y);
  EXPECT_EQ(x, 48);
  EXPECT_EQ(y, 5);
  // Inside the view nothing scrolls.
  cursorAt(100, 50);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(page.AutoScroll(x, y), 0);
  EXPECT_EQ(page.m_ScrollV.GetPos(), 5);
}

TEST_F(DlgTest, ADialogTheUserClosedLeavesTheListWhenDeleted) {
  TakeShownBoxes();
  Rec rec;
  TestDlg* p = new TestDlg(&rec, &list_);
  ASSERT_EQ(p->Create(0, 1), 1);
  HWND h = p->m_hWnd;
  SendMessageA(h, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(h));
  EXPECT_TRUE(Listed(list_, p));
  delete p;
  EXPECT_TRUE(list_.m_vWnd.empty());
  for (const ShownBox& box : TakeShownBoxes()) ADD_FAILURE() << box.text;
}

}  // namespace
