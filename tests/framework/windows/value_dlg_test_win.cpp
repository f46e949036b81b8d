// The value, text and busy-notice dialogs and the text field under Wine,
// from the framework's own templates and driven by real messages: typed
// numbers kept within the range, Cancel and the close box leaving the
// value, the text dialog's character limit in double-byte mode, the busy
// notice disabling the listed windows, and text fields that wrap, undo and
// cut their text by whole characters.
#include <windows.h>

#include "framework/windows/value_dlg_win.h"
// windows.h first
#include <commctrl.h>
#include <gtest/gtest.h>

#include "framework/windows/dlg_text_win.h"
#include "tests/framework/windows/list_dlg_win.h"
#include "tests/support/input_win.h"
#include "tests/support/platform_host.h"

namespace {

using namespace qvtest;

// "あ", "い" in code page 932.
#define A "\x82\xA0"
#define I "\x82\xA2"

class ValueDlgTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&icc);
  }
  void TearDown() override {
    KillTimer(nullptr, timer_);
    cHook::Remove();
    for (const ShownBox& box : TakeShownBoxes()) ADD_FAILURE() << "box: " << box.text;
  }
  // Once a dialog of this thread with the caption shows, act on it (from a
  // timer, which the dialog's modal loop runs).
  void OnDialog(const char* pCaption, std::function<void(HWND)> act) {
    Pending().caption = pCaption;
    Pending().act = std::move(act);
    timer_ = SetTimer(nullptr, 0, 10, Tick);
  }
  struct Action {
    std::string caption;
    std::function<void(HWND)> act;
  };
  static Action& Pending() {
    static Action a;
    return a;
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
    HWND hFound = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND h, LPARAM l) -> BOOL {
          if (!IsWindowVisible(h) || GetWndString(h) != Pending().caption) return TRUE;
          *reinterpret_cast<HWND*>(l) = h;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&hFound));
    if (hFound == nullptr || !Pending().act) return;
    // Other programs' windows on the shared test screen can hold the
    // activation; the dialog gets it back (and its focus) before we act.
    static int s_nTries = 0;
    if (GetForegroundWindow() != hFound && ++s_nTries < 100) {
      SetForegroundWindow(hFound);
      return;
    }
    s_nTries = 0;
    KillTimer(nullptr, id);
    std::function<void(HWND)> act;
    act.swap(Pending().act);
    act(hFound);
  }
  UINT_PTR timer_ = 0;
  cWndList list_;
};

void Type(HWND hEdit, const char* pText) {
  for (const char* p = pText; *p != '\0'; ++p)
    SendMessageA(hEdit, WM_CHAR, static_cast<unsigned char>(*p), 1);
}

TEST_F(ValueDlgTest, ATypedValueIsKeptWithinTheRange) {
  int32_t n = 10;
  OnDialog("データ数", [](HWND h) {
    HWND hEdit = GetDlgItem(h, 1003);
    EXPECT_EQ(GetWndString(hEdit), "10");
    EXPECT_EQ(GetFocus(), hEdit);
    EXPECT_EQ(SendMessageA(hEdit, EM_GETSEL, 0, 0), MAKELRESULT(0, 2));  // typing replaces it
    Type(hEdit, "1500");
    EXPECT_EQ(GetWndString(hEdit), "999");
    Click(h, 1000);
  });
  EXPECT_EQ(RunValueDlg(nullptr, &list_, &n, 1, 999, "データ数", nullptr, 0), 1);
  EXPECT_EQ(n, 999);

  // Cancel and the close box leave the value.
  OnDialog("データ数", [](HWND h) {
    Type(GetDlgItem(h, 1003), "5");
    Click(h, 1001);
  });
  EXPECT_EQ(RunValueDlg(nullptr, &list_, &n, 1, 999, "データ数", nullptr, 0), 0);
  OnDialog("データ数", [](HWND h) {
    Type(GetDlgItem(h, 1003), "5");
    SendMessageA(h, WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(RunValueDlg(nullptr, &list_, &n, 1, 999, "データ数", nullptr, 0), 0);
  EXPECT_EQ(n, 999);
}

TEST_F(ValueDlgTest, PlacedAtAPositionOrOverItsAnchor) {
  int32_t n = 3;
  RECT rc = {};
  OnDialog("位置", [&](HWND h) {
    GetWindowRect(h, &rc);
    // The up-down control steps within the range.
    HWND hSpin = GetDlgItem(h, 1011);
    RECT r;
    GetClientRect(hSpin, &r);
    SendMessageA(hSpin, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.right / 2, r.bottom / 4));
    SendMessageA(hSpin, WM_LBUTTONUP, 0, MAKELPARAM(r.right / 2, r.bottom / 4));
    Click(h, 1000);
  });
  EXPECT_EQ(RunValueDlgAt(nullptr, &list_, &n, 1, 4, "位置", 40, 30), 1);
  EXPECT_EQ(rc.left, 40);
  EXPECT_EQ(rc.top, 30);
  EXPECT_EQ(n, 4);

  // Centred over a list of a page.
  std::vector<ListRec> src = ListRecs(3);
  ListDlg page(&list_, &src, ListSetup());
  page.script = [&] {
    OnDialog("中央", [&](HWND h) {
      GetWindowRect(h, &rc);
      Click(h, 1000);
    });
    EXPECT_EQ(RunValueDlg(&page, &list_, &n, 1, 999, "中央", &page.List(), 1), 1);
    RECT rcList, rcClient, rcDlg;
    GetWindowRect(page.ListWnd(), &rcList);
    GetClientRect(page.ListWnd(), &rcClient);
    GetClientRect(GetParent(page.ListWnd()), &rcDlg);
    const int nCenterX = rcList.left + rcClient.right / 2;
    EXPECT_NEAR((rc.left + rc.right) / 2, nCenterX, 12);
    Click(page.m_hWnd, 1001);
  };
  page.DoModal(0);
}

TEST_F(ValueDlgTest, TheTextDialogTakesTwelveDoubleByteCharacters) {
  std::string str = "old";
  OnDialog("変数名の入力", [](HWND h) {
    HWND hEdit = GetDlgItem(h, 1003);
    EXPECT_EQ(GetWndString(hEdit), "old");
    SetWindowTextA(hEdit, "");
    for (int i = 0; i < 12; ++i) SendMessageA(hEdit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(A));
    EXPECT_EQ(GetWndString(hEdit), A A A A A A A A A A A A);
    SendMessageA(hEdit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(I));  // the thirteenth
    EXPECT_EQ(GetWndString(hEdit), A A A A A A A A A A A A);
    Click(h, 1000);
  });
  EXPECT_EQ(RunTextDlg(nullptr, &list_, &str, 12, 1, "変数名の入力", nullptr, 0), 1);
  EXPECT_EQ(str, A A A A A A A A A A A A);

  // In byte mode the limit counts bytes: twelve of them.
  OnDialog("名前", [](HWND h) {
    HWND hEdit = GetDlgItem(h, 1003);
    SetWindowTextA(hEdit, "abcdefghijklmnop");
    Click(h, 1000);
  });
  EXPECT_EQ(RunTextDlg(nullptr, &list_, &str, 12, 0, "名前", nullptr, 0), 1);
  EXPECT_EQ(str, "abcdefghijkl");
  OnDialog("名前", [](HWND h) {
    SetWindowTextA(GetDlgItem(h, 1003), "zzz");
    Click(h, 1001);
  });
  EXPECT_EQ(RunTextDlg(nullptr, &list_, &str, 12, 0, "名前", nullptr, 0), 0);
  EXPECT_EQ(str, "abcdefghijkl");
}

TEST_F(ValueDlgTest, TheBusyNoticeDisablesTheListedWindows) {
  std::vector<ListRec> src = ListRecs(3);
  ListDlg* pOther = new ListDlg(&list_, &src, ListSetup());
  ASSERT_EQ(pOther->Create(0, 1), 1);
  ShowBusyDlg(pOther, &list_, "ステージを保存しています...", "ステージの保存", pOther, 1, 1);
  cBusyDlg* pBusy = GetBusyDlg();
  ASSERT_NE(pBusy, nullptr);
  HWND hBusy = pBusy->m_hWnd;
  EXPECT_TRUE(IsWindowVisible(hBusy));
  EXPECT_EQ(GetWndString(hBusy), "ステージの保存");
  EXPECT_EQ(GetWndString(GetDlgItem(hBusy, 1017)), "ステージを保存しています...");
  EXPECT_FALSE(IsWindowEnabled(pOther->m_hWnd));
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_WAIT));
  // Control texts are read whole, not through a fixed buffer.
  const std::string strLong(9000, 'x');
  pBusy->m_Text.SetItemString(strLong);
  std::string str;
  pBusy->m_Text.GetText(str);
  EXPECT_EQ(str, strLong);
  // A second notice replaces the first.
  ShowBusyDlg(pOther, &list_, "2", "ステージの保存", pOther, 1, 0);
  EXPECT_FALSE(IsWindow(hBusy));
  EXPECT_FALSE(IsWindowEnabled(pOther->m_hWnd));
  CloseBusyDlg();
  EXPECT_EQ(GetBusyDlg(), nullptr);
  EXPECT_TRUE(IsWindowEnabled(pOther->m_hWnd));
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
  delete pOther;
  EXPECT_TRUE(list_.m_vWnd.empty());
}

TEST_F(ValueDlgTest, TextFieldsWrapAndUndoByWholeCharacters) {
  std::vector<ListRec> src = ListRecs(1);
  ListDlg page(&list_, &src, ListSetup());
  page.m_strLines = "line1\r\nline2\r\nline3\r\nline4\r\nline5";
  page.m_strOne = A A A A A A A A I;
  page.script = [&] {
    HWND h = page.m_hWnd;
    HWND hLines = GetDlgItem(h, 1200), hOne = GetDlgItem(h, 1201);
    // Set by the program beyond the limits: cut to ten characters and to
    // eight double-byte ones.
    EXPECT_EQ(GetWndString(hLines), "line1\r\nlin");
    EXPECT_EQ(GetWndString(hOne), A A A A A A A A);
    // The eleventh character at the end of line 1 moves to line 2 with
    // the caret.
    SetWindowTextA(hLines, "abcdefghij\r\nk");
    SendMessageA(hLines, EM_SETSEL, 10, 10);
    Type(hLines, "X");
    EXPECT_EQ(GetWndString(hLines), "abcdefghij\r\nXk");
    DWORD dwStart = 0, dwEnd = 0;
    SendMessageA(hLines, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
    EXPECT_EQ(dwStart, 13u);
    // Backspace at the start of line 2 would join a full line: undone.
    SendMessageA(hLines, EM_SETSEL, 12, 12);
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_BACK] = 0x80;
    SetKeyboardState(keys);
    SendMessageA(hLines, WM_CHAR, VK_BACK, 1);
    keys[VK_BACK] = 0;
    SetKeyboardState(keys);
    EXPECT_EQ(GetWndString(hLines), "abcdefghij\r\nXk");
    // A fourth line is undone.
    SendMessageA(hLines, EM_SETSEL, 14, 14);
    Type(hLines, "\r1\r");
    EXPECT_EQ(GetWndString(hLines), "abcdefghij\r\nXk\r\n1");
    // The control base's texts.
    cCtrlTextEdit& name = page.m_vText.At(0);
    name.SetItemString("r");
    name.AppendText("ow ");
    name.AppendTextF("%d%%", 7);
    std::string str;
    name.GetText(str);
    EXPECT_EQ(str, "row 7%");
    name.SetItemString(std::string(300, 'x'));
    name.GetText(str);
    EXPECT_EQ(str, std::string(99, 'x'));  // within the field's read limit
    // The ninth double-byte character is undone.
    SendMessageA(hOne, EM_SETSEL, 16, 16);
    SendMessageA(hOne, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(I));
    EXPECT_EQ(GetWndString(hOne), A A A A A A A A);
    Click(h, 1000);
  };
  EXPECT_EQ(page.DoModal(0), 1);
  EXPECT_EQ(page.m_strLines, "abcdefghij\r\nXk\r\n1");
  EXPECT_EQ(page.m_strOne, A A A A A A A A);
}

}  // namespace
