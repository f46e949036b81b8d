// Property sheets under Wine: three pages from templates of both forms
// open scaled by the sheet rates, switch pages by code and by a click on a
// tab, and closing the sheet by its close box lets the main loop's routing
// delete it and clear its owner's pointer. A guard keeps the memory of
// deleted pages and counts every message that still reaches one of them,
// as a sanitizer would. Deleting an open sheet destroys its window before
// its pages; a modal sheet runs until it is closed; a page template that
// cannot be found fails the sheet with its error box.
#include <windows.h>

#include "framework/windows/prop_sheet_win.h"
// windows.h first
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "tests/framework/windows/template_words.h"
#include "tests/framework/windows/test_dlg_win.h"
#include "tests/support/input_win.h"
#include "tests/support/platform_host.h"

// The guard's pages are allocated with malloc and never freed on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

using namespace qvtest;

// Deleted pages: their memory is kept, so a late message is counted rather
// than read from freed memory.
std::set<void*>& Graveyard() {
  static std::set<void*> s;
  return s;
}
int g_nLateMessages = 0;

void CountLate(HWND hWnd) {
  void* p = GetPropA(hWnd, "DLG_CLASS");
  if (p != nullptr && Graveyard().count(p) != 0) ++g_nLateMessages;
}

LRESULT CALLBACK SentHook(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HC_ACTION) CountLate(reinterpret_cast<const CWPSTRUCT*>(lParam)->hwnd);
  return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

LRESULT CALLBACK PostedHook(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HC_ACTION) CountLate(reinterpret_cast<const MSG*>(lParam)->hwnd);
  return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

class GuardPage : public cDlg {
 public:
  GuardPage(WORD wId, cWndList* pList) : cDlg(wId, nullptr, kWndPage, pList) {}
  ~GuardPage() override { ++nDeleted; }
  static void* operator new(size_t n) { return std::malloc(n); }
  static void operator delete(void* p) { Graveyard().insert(p); }
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override {
    cDlg::OnInitDialog(wParam, lParam);
    m_bInit = 1;
    vWindows.push_back(m_hWnd);
    return 0;
  }
  void OnPaint() override { ++nPaints; }

  int nPaints = 0;
  static int nDeleted;
  static std::vector<HWND> vWindows;
};
int GuardPage::nDeleted = 0;
std::vector<HWND> GuardPage::vWindows;

int g_nSheetsDeleted = 0;

class TestSheet : public cPropSheet {
 public:
  TestSheet(int nKind, cWndList* pList, TestSheet** ppOwner, WORD wThird = 9105)
      : cPropSheet(nKind, nullptr, pList) {
    if (ppOwner != nullptr) Register(this, ppOwner);
    m_pA = new GuardPage(9103, pList);
    m_pB = new GuardPage(9104, pList);
    m_pC = new GuardPage(wThird, pList);
    AddPage(m_pA);
    AddPage(m_pB);
    AddPage(m_pC);
  }
  ~TestSheet() override {
    DeletePages(m_pA, m_pB, m_pC);
    ++g_nSheetsDeleted;
  }
  GuardPage *m_pA, *m_pB, *m_pC;
};

HWND CurrentPage(HWND hSheet) {
  return reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

BOOL CALLBACK NoteUnpainted(HWND hWnd, LPARAM lParam) {
  if (GetUpdateRect(hWnd, nullptr, FALSE)) ++*reinterpret_cast<int*>(lParam);
  return TRUE;
}

// The windows of a page, itself included, that still wait to be painted.
int Unpainted(HWND hPage) {
  int n = 0;
  NoteUnpainted(hPage, reinterpret_cast<LPARAM>(&n));
  EnumChildWindows(hPage, NoteUnpainted, reinterpret_cast<LPARAM>(&n));
  return n;
}

class PropSheetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_TAB_CLASSES};
    InitCommonControlsEx(&icc);
  }
  void SetUp() override {
    g_nLateMessages = 0;
    g_nSheetsDeleted = 0;
    GuardPage::nDeleted = 0;
    GuardPage::vWindows.clear();
    sent_ = SetWindowsHookExA(WH_CALLWNDPROC, SentHook, nullptr, GetCurrentThreadId());
    posted_ = SetWindowsHookExA(WH_GETMESSAGE, PostedHook, nullptr, GetCurrentThreadId());
  }
  void TearDown() override {
    Pump();
    UnhookWindowsHookEx(sent_);
    UnhookWindowsHookEx(posted_);
    g_dSheetRateX = g_dSheetRateY = 1.0;
    cHook::Remove();
    EXPECT_EQ(g_nLateMessages, 0);
    for (const ShownBox& box : TakeShownBoxes()) ADD_FAILURE() << "box: " << box.text;
  }
  // Every page window is gone, and the list holds nothing of the sheet.
  void ExpectAllGone(HWND hSheet) {
    EXPECT_FALSE(IsWindow(hSheet));
    for (HWND h : GuardPage::vWindows) EXPECT_FALSE(IsWindow(h));
    EXPECT_TRUE(list_.m_vSheet.empty());
    EXPECT_TRUE(list_.m_vWnd.empty());
  }
  HHOOK sent_ = nullptr, posted_ = nullptr;
  cWndList list_;
};

int SheetWidth(HWND hSheet) {
  RECT rc;
  GetClientRect(hSheet, &rc);
  return rc.right;
}

TEST_F(PropSheetTest, ThreePagesOpenScaledSwitchAndCloseByTheCloseBox) {
  // The width unscaled, for comparison.
  TestSheet* pPlain = nullptr;
  pPlain = new TestSheet(1, &list_, &pPlain);
  ASSERT_EQ(pPlain->Create(), 1);
  const int nPlainWidth = SheetWidth(pPlain->m_hSheetWnd);
  EXPECT_EQ(WordAt(pPlain->m_vTemplate[0], 14), 200);
  SafeDelete(pPlain);
  GuardPage::vWindows.clear();

  g_dSheetRateX = 1.25;
  TestSheet* pSheet = nullptr;
  pSheet = new TestSheet(1, &list_, &pSheet);
  ASSERT_EQ(list_.m_vSheet.size(), 1u);
  ASSERT_EQ(pSheet->Create(), 1);
  pSheet->SetTitle("シート");
  HWND hSheet = pSheet->m_hSheetWnd;
  ASSERT_NE(hSheet, nullptr);
  EXPECT_TRUE(IsWindowVisible(hSheet));
  EXPECT_FALSE(GetWindowLongPtrA(hSheet, GWL_EXSTYLE) & WS_EX_CONTEXTHELP);
  // The copies: the standard form's width at byte 14, the extended form's
  // at byte 22; the heights as they were.
  EXPECT_EQ(WordAt(pSheet->m_vTemplate[0], 14), 250);
  EXPECT_EQ(WordAt(pSheet->m_vTemplate[1], 22), 268);
  EXPECT_EQ(WordAt(pSheet->m_vTemplate[2], 22), 225);
  EXPECT_EQ(WordAt(pSheet->m_vTemplate[1], 24), 100);
  EXPECT_GT(SheetWidth(hSheet), nPlainWidth + 40);
  EXPECT_EQ(pSheet->m_pA->m_hSheet, hSheet);
  EXPECT_EQ(pSheet->m_pA->m_bModeless, 1);
  EXPECT_EQ(pSheet->m_pA->m_pSheet, pSheet);

  EXPECT_EQ(Unpainted(hSheet), 0);

  // Switching pages, by code and by a click on a tab; the page shown is
  // painted before the switch returns.
  EXPECT_EQ(pSheet->GetCurPage(), 0);
  pSheet->SetCurPage(2);
  EXPECT_EQ(pSheet->GetCurPage(), 2);
  EXPECT_EQ(CurrentPage(hSheet), pSheet->m_pC->m_hWnd);
  EXPECT_EQ(Unpainted(pSheet->m_pC->m_hWnd), 0);
  HWND hTab = reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETTABCONTROL, 0, 0));
  RECT rc;
  SendMessageA(hTab, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&rc));
  const LPARAM pt = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
  SendMessageA(hTab, WM_LBUTTONDOWN, MK_LBUTTON, pt);
  EXPECT_EQ(Unpainted(pSheet->m_pB->m_hWnd), 0);
  SendMessageA(hTab, WM_LBUTTONUP, 0, pt);
  Pump();
  EXPECT_EQ(pSheet->GetCurPage(), 1);
  const int nPaints = pSheet->m_pB->nPaints;
  pSheet->RefreshCurPage();
  EXPECT_EQ(pSheet->m_pB->nPaints, nPaints + 1);
  EXPECT_EQ(GuardPage::vWindows.size(), 3u);

  // The close box hides the sheet; the next routed message deletes it.
  SendMessageA(hSheet, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(PumpUntil([&] { return CurrentPage(hSheet) == nullptr; }));
  EXPECT_NE(pSheet, nullptr);
  MSG msg = {nullptr, WM_NULL, 0, 0, 0, {0, 0}};
  EXPECT_EQ(RouteDlgMsg(list_, &msg), 0);  // routed on, taken by none
  EXPECT_EQ(pSheet, nullptr);
  EXPECT_EQ(g_nSheetsDeleted, 2);
  EXPECT_EQ(GuardPage::nDeleted, 6);
  ExpectAllGone(hSheet);
  Pump();
}

TEST_F(PropSheetTest, DeletingAnOpenSheetDestroysItsWindowFirst) {
  TestSheet* pSheet = nullptr;
  pSheet = new TestSheet(1, &list_, &pSheet);
  ASSERT_EQ(pSheet->Create(), 1);
  HWND hSheet = pSheet->m_hSheetWnd;
  pSheet->SetCurPage(1);
  pSheet->SetCurPage(2);
  EXPECT_EQ(GuardPage::vWindows.size(), 3u);
  SafeDelete(pSheet);
  EXPECT_EQ(GuardPage::nDeleted, 3);
  ExpectAllGone(hSheet);
  Pump();
}

TEST_F(PropSheetTest, AModalSheetRunsUntilItIsClosed) {
  TestSheet sheet(0, &list_, nullptr);
  static TestSheet* s_pSheet;
  static int s_nCurPage;
  s_pSheet = &sheet;
  s_nCurPage = -1;
  const UINT_PTR timer = SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR id, DWORD) {
    HWND h = s_pSheet->m_hSheetWnd;
    if (h == nullptr || !IsWindowVisible(h)) return;
    KillTimer(nullptr, id);
    s_pSheet->SetCurPage(2);
    s_nCurPage = s_pSheet->GetCurPage();
    SendMessageA(h, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
  });
  EXPECT_EQ(sheet.Create(), 0);  // nothing applied
  KillTimer(nullptr, timer);
  EXPECT_EQ(s_nCurPage, 2);
  EXPECT_EQ(sheet.m_hSheetWnd, nullptr);
  EXPECT_EQ(sheet.m_pA->m_bModeless, 0);
  EXPECT_TRUE(list_.m_vWnd.empty());  // modal pages are not listed
}

TEST_F(PropSheetTest, AMissingPageTemplateFailsTheSheet) {
  TestSheet* pSheet = nullptr;
  pSheet = new TestSheet(1, &list_, &pSheet, 9999);
  EXPECT_EQ(pSheet->Create(), 0);
  EXPECT_EQ(pSheet->m_hSheetWnd, nullptr);
  std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "ウインドウの生成に失敗！");
  SafeDelete(pSheet);
  // A registered sheet missing from the list says so when it goes.
  pSheet = new TestSheet(1, &list_, &pSheet);
  list_.m_vSheet.clear();
  SafeDelete(pSheet);
  boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "ウインドウの破棄に失敗！");
}

}  // namespace
