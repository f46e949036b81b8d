// The framework's window properties: set on the window and read back from
// the process, several names on one window, replaced and removed.
#include <gtest/gtest.h>

#include "framework/windows/wnd_prop_win.h"

namespace {

TEST(WndProp, SetReadReplacedAndRemovedAsTheWindowsOwn) {
  HWND hWnd = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(hWnd, nullptr);
  int a = 0, b = 0, c = 0;
  // Names match by their text, not by where the text is stored.
  const char szOther[] = "QV_B";
  SetWndProp(hWnd, "QV_A", &a);
  SetWndProp(hWnd, "QV_B", &b);
  EXPECT_EQ(GetWndProp(hWnd, "QV_A"), &a);
  EXPECT_EQ(GetWndProp(hWnd, szOther), &b);
  EXPECT_EQ(GetPropA(hWnd, "QV_B"), &b);
  EXPECT_EQ(GetWndProp(hWnd, "QV_C"), nullptr);
  EXPECT_EQ(GetWndProp(nullptr, "QV_A"), nullptr);

  SetWndProp(hWnd, szOther, &c);
  EXPECT_EQ(GetWndProp(hWnd, "QV_B"), &c);
  RemoveWndProp(hWnd, "QV_A");
  EXPECT_EQ(GetWndProp(hWnd, "QV_A"), nullptr);
  EXPECT_EQ(GetPropA(hWnd, "QV_A"), nullptr);
  EXPECT_EQ(GetWndProp(hWnd, "QV_B"), &c);
  RemoveWndProp(hWnd, "QV_B");
  EXPECT_EQ(GetWndProp(hWnd, "QV_B"), nullptr);
  DestroyWindow(hWnd);
}

}  // namespace
