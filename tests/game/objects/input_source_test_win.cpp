// The real input devices under Wine: a machine without a joystick is asked
// once and then left alone for 2n frames, and a key sent to the focused
// window reads as its button through the fixed mapping.
#include <gtest/gtest.h>

#include "game/objects/input.h"
#include "game/objects/input_source_win.h"
#include "game/objects/key_config.h"
#include "tests/support/input_win.h"

namespace qvtest {
namespace {

// The real devices, with the joystick polls counted.
class cCountedDevices : public IInputSource {
 public:
  int16_t AsyncKeyState(int nVk) override { return m_Real.AsyncKeyState(nVk); }
  bool PollJoystick(int nJoy, cJoyPos& pos) override {
    ++m_nPolls;
    return m_Real.PollJoystick(nJoy, pos);
  }
  cInputSourceWin m_Real;
  int m_nPolls = 0;
};

class InputSourceWinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KeyConfigDefault(g_KeyConfig);
    in_.InitPadBits();
  }
  cCountedDevices dev_;
  cInput in_;
};

TEST_F(InputSourceWinTest, AnAbsentJoystickIsAskedOnceIn120Frames) {
  ASSERT_EQ(in_.ReadDefaultKeys(dev_, 0, 3, 60), 1);
  EXPECT_EQ(dev_.m_nPolls, 1);
  EXPECT_EQ(in_.m_bConnected[0], 0);
  EXPECT_EQ(in_.m_nRetry[0], 120);
  for (int f = 0; f < 120; ++f) in_.ReadDefaultKeys(dev_, 0, 3, 60);
  EXPECT_EQ(dev_.m_nPolls, 1);
  in_.ReadDefaultKeys(dev_, 0, 3, 60);
  EXPECT_EQ(dev_.m_nPolls, 2);
}

TEST_F(InputSourceWinTest, ZSentToTheFocusedWindowIsButton1) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "QvTestInputWnd";
  RegisterClassA(&wc);
  HWND hWnd = CreateWindowExA(0, "QvTestInputWnd", "", WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 100, 200, 100,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(hWnd, nullptr);
  uint16_t wDown = 0;
  uint16_t wUp = 0xFFFF;
  EXPECT_TRUE(WithFocus(hWnd, hWnd, [&] {
    SendKeys({'Z'});
    PumpUntil([&] {
      in_.ReadDefaultKeys(dev_, 0, 3, 60);
      wDown = in_.m_wButton;
      return wDown != 0;
    });
    SendKeys({-'Z'});
    PumpUntil([&] {
      in_.ReadDefaultKeys(dev_, 0, 3, 60);
      wUp = in_.m_wButton;
      return wUp == 0;
    });
  }));
  EXPECT_EQ(wDown, 1);
  EXPECT_EQ(wUp, 0);
  EXPECT_EQ(in_.m_wDir, 0);
  DestroyWindow(hWnd);
}

}  // namespace
}  // namespace qvtest
