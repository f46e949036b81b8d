// The keyboard hook under Wine, with keys sent through SendInput: copies of
// the keys reach the active dialog while a control has the focus,
// navigation keys as UM_HOOKKEY, Tab never, Ctrl in a modeless dialog
// stops the copies, and Escape is swallowed in windows without a cHook
// unless a dropped list has the focus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/windows/hook_win.h"
#include "tests/support/input_win.h"

namespace {

using namespace qvtest;

struct Seen {
  UINT uMsg;
  WPARAM wKey;
};
std::vector<Seen> g_seen;

LRESULT CALLBACK RecordProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_KEYDOWN || m == WM_KEYUP || m == UM_HOOKKEY) g_seen.push_back({m, w});
  return DefWindowProcA(h, m, w, l);
}

class HookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RecordProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "QvTestHookDlg";
    RegisterClassA(&wc);
    hDlg_ = CreateWindowExA(0, "QvTestHookDlg", "", WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 100, 200, 100,
                            nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    hEdit_ = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, hDlg_, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
  }
  void TearDown() override {
    DestroyWindow(hDlg_);
    cHook::Remove();
  }
  // The messages the dialog window got for the keys, once they are all in,
  // the focus on hFocus throughout.
  std::vector<Seen> Run(std::initializer_list<int> keys, size_t nExpected, HWND hFocus = nullptr) {
    if (hFocus == nullptr) hFocus = hEdit_;
    EXPECT_TRUE(WithFocus(hDlg_, hFocus, [&] {
      g_seen.clear();
      SendKeys(keys);
      PumpUntil([&] { return g_seen.size() >= nExpected; });
      PumpUntil([] { return false; }, 50);
    }));
    return g_seen;
  }
  HWND hDlg_ = nullptr;
  HWND hEdit_ = nullptr;
};

bool operator==(const Seen& a, const Seen& b) {
  return a.uMsg == b.uMsg && a.wKey == b.wKey;
}

void PrintTo(const Seen& s, std::ostream* os) {
  *os << "{" << s.uMsg << "," << s.wKey << "}";
}

TEST_F(HookTest, ModalDialogGetsCopiesOfTheKeys) {
  cHook hook;
  EXPECT_FALSE(cHook::IsInstalled());
  ASSERT_EQ(hook.Install(hDlg_, 0), 1);
  EXPECT_TRUE(cHook::IsInstalled());
  EXPECT_EQ(GetPropA(hDlg_, "cHook"), &hook);

  using V = std::vector<Seen>;
  // Navigation keys come as UM_HOOKKEY, their release as a plain copy.
  EXPECT_EQ(Run({VK_LEFT, -VK_LEFT}, 2), (V{{UM_HOOKKEY, VK_LEFT}, {WM_KEYUP, VK_LEFT}}));
  EXPECT_EQ(Run({VK_F8, -VK_F8}, 2), (V{{UM_HOOKKEY, VK_F8}, {WM_KEYUP, VK_F8}}));
  // Other keys, Enter without a composition, as plain copies.
  EXPECT_EQ(Run({'A', -'A'}, 2), (V{{WM_KEYDOWN, 'A'}, {WM_KEYUP, 'A'}}));
  EXPECT_EQ(Run({VK_RETURN, -VK_RETURN}, 2), (V{{WM_KEYDOWN, VK_RETURN}, {WM_KEYUP, VK_RETURN}}));
  // Tab going down is never copied.
  EXPECT_EQ(Run({VK_TAB, -VK_TAB}, 1), (V{{WM_KEYUP, VK_TAB}}));
  // In a modal dialog Ctrl+C is copied.
  EXPECT_EQ(Run({VK_CONTROL, 'C', -'C', -VK_CONTROL}, 4),
            (V{{WM_KEYDOWN, VK_CONTROL}, {WM_KEYDOWN, 'C'}, {WM_KEYUP, 'C'}, {WM_KEYUP, VK_CONTROL}}));
  EXPECT_EQ(cHook::IsCtrlDown(), 0);

  // The key itself still reaches the focused control.
  std::string strText;
  EXPECT_TRUE(WithFocus(hDlg_, hEdit_, [&] {
    SetWindowTextA(hEdit_, "");
    g_seen.clear();
    SendKeys({'Q', -'Q'});
    PumpUntil([] { return g_seen.size() >= 2; });
    char szText[16] = {};
    GetWindowTextA(hEdit_, szText, sizeof(szText));
    strText = szText;
  }));
  EXPECT_EQ(strText, "q");
}

TEST_F(HookTest, ModelessDialogGetsNoCopiesWhileCtrlIsDown) {
  cHook hook;
  ASSERT_EQ(hook.Install(hDlg_, 1), 1);
  using V = std::vector<Seen>;
  // Ctrl+C: no copy of the C key; the arrows still come through, and the
  // release of Ctrl is copied once the flag is down again.
  EXPECT_EQ(Run({VK_CONTROL, 'C', -'C', VK_RIGHT, -VK_RIGHT, -VK_CONTROL}, 2),
            (V{{UM_HOOKKEY, VK_RIGHT}, {WM_KEYUP, VK_CONTROL}}));
  EXPECT_EQ(Run({'B', -'B'}, 2), (V{{WM_KEYDOWN, 'B'}, {WM_KEYUP, 'B'}}));
}

// A key pressed with Alt belongs to a menu or a mnemonic: no copy of its
// press reaches the dialog, a navigation key's neither (Alt+F7 and
// Alt+Space would otherwise reach the stage editor as F7 and Space); the
// releases are copied as always.
TEST_F(HookTest, KeysPressedWithAltAreNotCopied) {
  cHook hook;
  ASSERT_EQ(hook.Install(hDlg_, 1), 1);
  using V = std::vector<Seen>;
  for (int vk : {VK_F7, VK_SPACE, VK_LEFT, int{'X'}}) {
    SCOPED_TRACE(vk);
    EXPECT_EQ(Run({VK_MENU, vk, -vk, -VK_MENU}, 2),
              (V{{WM_KEYUP, static_cast<WPARAM>(vk)}, {WM_KEYUP, VK_MENU}}));
  }
  EXPECT_EQ(Run({VK_F7, -VK_F7}, 2), (V{{UM_HOOKKEY, VK_F7}, {WM_KEYUP, VK_F7}}));
}

// Ctrl let go while a window without a cHook is active (a message box, a
// file dialog): the modeless dialog gets its copies again afterwards.
TEST_F(HookTest, CtrlLetGoInAnotherWindowEndsTheCtrlState) {
  HWND hOther = CreateWindowExA(0, "QvTestHookDlg", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  cHook hook;
  ASSERT_EQ(hook.Install(hDlg_, 1), 1);
  EXPECT_TRUE(WithFocus(hDlg_, hEdit_, [] {
    SendKeys({VK_CONTROL});
    PumpUntil([] { return cHook::IsCtrlDown() != 0; });
  }));
  ASSERT_EQ(cHook::IsCtrlDown(), 1);
  EXPECT_TRUE(WithFocus(hOther, hOther, [] {
    SendKeys({-VK_CONTROL});
    PumpUntil([] { return (GetAsyncKeyState(VK_CONTROL) & 0x8000) == 0; });
    PumpUntil([] { return false; }, 50);
  }));
  EXPECT_EQ(cHook::IsCtrlDown(), 0);
  using V = std::vector<Seen>;
  EXPECT_EQ(Run({'B', -'B'}, 2), (V{{WM_KEYDOWN, 'B'}, {WM_KEYUP, 'B'}}));
  DestroyWindow(hOther);
}

TEST_F(HookTest, EscapeIsSwallowedInAWindowWithoutAHook) {
  // Another dialog's hook is installed, but this window has no cHook.
  HWND hOther = CreateWindowExA(0, "QvTestHookDlg", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  cHook hook;
  ASSERT_EQ(hook.Install(hOther, 0), 1);
  using V = std::vector<Seen>;
  EXPECT_EQ(Run({VK_ESCAPE, -VK_ESCAPE, 'D', -'D'}, 2, hDlg_), (V{{WM_KEYDOWN, 'D'}, {WM_KEYUP, 'D'}}));
  // Once the hook is removed, Escape arrives.
  cHook::Remove();
  EXPECT_FALSE(cHook::IsInstalled());
  EXPECT_EQ(Run({VK_ESCAPE, -VK_ESCAPE}, 2, hDlg_), (V{{WM_KEYDOWN, VK_ESCAPE}, {WM_KEYUP, VK_ESCAPE}}));
  DestroyWindow(hOther);
}

// A dropped list in a window without a cHook (a property sheet's page) still
// closes on Escape; the window itself gets no Escape.
TEST_F(HookTest, EscapeClosesADroppedListInAWindowWithoutAHook) {
  HWND hOther = CreateWindowExA(0, "QvTestHookDlg", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  cHook hook;
  ASSERT_EQ(hook.Install(hOther, 0), 1);
  HWND hCombo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 0, 30, 100, 100,
                                hDlg_, nullptr, GetModuleHandleA(nullptr), nullptr);
  SendMessageA(hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("a"));
  SendMessageA(hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("b"));
  bool bClosed = false;
  EXPECT_TRUE(WithFocus(hDlg_, hCombo, [&] {
    SendMessageA(hCombo, CB_SHOWDROPDOWN, TRUE, 0);
    if (SendMessageA(hCombo, CB_GETDROPPEDSTATE, 0, 0) == 0) return;
    g_seen.clear();
    SendKeys({VK_ESCAPE, -VK_ESCAPE});
    bClosed = PumpUntil([&] { return SendMessageA(hCombo, CB_GETDROPPEDSTATE, 0, 0) == 0; });
  }));
  EXPECT_TRUE(bClosed);
  for (const Seen& s : g_seen) EXPECT_NE(s.wKey, static_cast<WPARAM>(VK_ESCAPE));
  DestroyWindow(hCombo);
  DestroyWindow(hOther);
}

}  // namespace
