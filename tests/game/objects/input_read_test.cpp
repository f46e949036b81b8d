// The device readers over scripted devices: the fixed mapping, the reading
// through the key configuration and the joystick retry.
#include <gtest/gtest.h>

#include "game/objects/input.h"
#include "game/objects/key_config.h"
#include "tests/support/hex_fixture.h"
#include "tests/support/scripted_input.h"

namespace qvtest {
namespace {

enum { kVkLeft = 37, kVkUp = 38, kVkRight = 39, kVkDown = 40 };
constexpr uint32_t kLow = 10000;
constexpr uint32_t kHigh = 55535;

class InputReadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KeyConfigDefault(g_KeyConfig);
    in_.InitPadBits();
  }
  void TearDown() override { KeyConfigDefault(g_KeyConfig); }

  // The fixed mapping from joystick 0 and the keyboard, as the game reads.
  void ReadDefault() { ASSERT_EQ(in_.ReadDefaultKeys(dev_, 0, 3, 60), 1); }
  void ReadConfigured() { ASSERT_EQ(in_.ReadConfiguredKeys(dev_, 1, 60), 1); }
  // The configuration with the pad fixture's entries.
  void UsePadConfig() {
    const std::string bytes = HexFixture("user_data/KeyConfig_pad.dat.hex");
    KeyConfigFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), g_KeyConfig);
    ASSERT_EQ(g_KeyConfig.m_bInUse, 1u);
  }

  cScriptedInput dev_;
  cInput in_;
};

TEST_F(InputReadTest, FixedMappingFromTheKeyboard) {
  const struct {
    std::initializer_list<int> keys;
    uint16_t wDir;
    int32_t nCode;
    uint16_t wButton;
  } kCases[] = {
      {{}, 0, 5, 0},
      {{kVkLeft, kVkRight}, 3, 5, 0},
      {{kVkUp, kVkDown}, 12, 5, 0},
      {{kVkLeft, kVkUp}, 5, 1, 0},
      {{kVkRight, kVkDown}, 10, 9, 0},
      {{kVkDown, 'Z', 'F'}, 8, 8, 0x81},
      {{'X', 'C', 'V', 'A', 'S', 'D'}, 0, 5, 0x7E},
  };
  for (const auto& c : kCases) {
    dev_.Hold(c.keys);
    ReadDefault();
    EXPECT_EQ(in_.m_wDir, c.wDir);
    EXPECT_EQ(in_.m_nDirCode, c.nCode);
    EXPECT_EQ(in_.m_wButton, c.wButton);
  }
  // The code of left and right together is not what DirectionCode gives.
  EXPECT_EQ(DirectionCode(3), 4);
}

TEST_F(InputReadTest, AJoystickHidesTheKeysItOverrides) {
  dev_.Hold({kVkLeft, 'Z'});
  // A stick direction hides the arrow keys; its buttons none of the keys.
  dev_.PlugIn(0, kHigh, kLow, 0);
  ReadDefault();
  EXPECT_EQ(in_.m_wDir, kDirBitRight | kDirBitUp);
  EXPECT_EQ(in_.m_nDirCode, 3);
  EXPECT_EQ(in_.m_wButton, 1);
  // Any joystick button hides every button key; a centred stick the arrows
  // of nothing.
  dev_.PlugIn(0, 32767, kHigh + 1, 0x04);
  ReadDefault();
  EXPECT_EQ(in_.m_wDir, kDirBitDown);
  EXPECT_EQ(in_.m_nDirCode, 8);
  EXPECT_EQ(in_.m_wButton, 0x04);
  dev_.PlugIn(0, kLow + 1, kHigh - 1, 0);
  ReadDefault();
  EXPECT_EQ(in_.m_wDir, kDirBitLeft);
  EXPECT_EQ(in_.m_wButton, 1);
  // The button masks decide which joystick button is which.
  in_.m_wPadBit[1] = 0x100;
  dev_.PlugIn(0, kLow, kLow, 0x100);
  dev_.Hold({});
  ReadDefault();
  EXPECT_EQ(in_.m_wDir, kDirBitLeft | kDirBitUp);
  EXPECT_EQ(in_.m_nDirCode, 1);
  EXPECT_EQ(in_.m_wButton, 0x02);
  // Without the joystick the keyboard alone; without the keyboard source
  // the keys are not read.
  dev_.Unplug(0);
  in_.m_bConnected[0] = 0;
  in_.m_nRetry[0] = 0;
  dev_.Hold({kVkDown, 'X'});
  ReadDefault();
  EXPECT_EQ(in_.m_wDir, kDirBitDown);
  EXPECT_EQ(in_.m_wButton, 2);
  dev_.PlugIn(0, kLow, 32767, 0);
  in_.m_nRetry[0] = 0;
  ASSERT_EQ(in_.ReadDefaultKeys(dev_, 0, 1, 60), 1);
  EXPECT_EQ(in_.m_wDir, kDirBitLeft);
  EXPECT_EQ(in_.m_wButton, 0);
}

TEST_F(InputReadTest, ConfiguredEntries) {
  UsePadConfig();
  const struct {
    uint32_t dwX, dwY, dwButtons1, dwButtons0;
    std::initializer_list<int> keys;
    uint16_t wDir;
    int32_t nCode;
    uint16_t wButton;
  } kCases[] = {
      {32767, 32767, 0, 0, {}, 0, 5, 0},
      // Stick left is both direction entry 0 and button 4.
      {kLow, 32767, 0, 0, {}, kDirBitLeft, 4, 0x08},
      {kHigh, kHigh, 0, 0, {}, kDirBitRight | kDirBitDown, 9, 0},
      // The ninth button (bit value 256) counts as stick left too.
      {32767, 32767, 0, 0x100, {}, kDirBitLeft, 4, 0x08},
      {32767, kLow, 0x04, 0, {' '}, kDirBitUp, 2, 0x06},
      {32767, 32767, 0x01, 0x200, {}, kDirBitRight, 6, 0x01},
      // Entries past the count, device 9 and key code 346 never press.
      {32767, 32767, 0, 0, {'Z', 'X', 346}, 0, 5, 0},
  };
  for (const auto& c : kCases) {
    dev_.PlugIn(0, c.dwX, c.dwY, c.dwButtons0);
    dev_.PlugIn(1, 32767, 32767, c.dwButtons1);
    dev_.Hold(c.keys);
    ReadConfigured();
    EXPECT_EQ(in_.m_wDir, c.wDir);
    EXPECT_EQ(in_.m_nDirCode, c.nCode);
    EXPECT_EQ(in_.m_wButton, c.wButton);
  }
  // The entries of a joystick that failed never press; a joystick beyond
  // the number polled is never asked.
  dev_.Unplug(1);
  dev_.PlugIn(2, 32767, 32767, 0xFFFF);
  g_KeyConfig.m_Entry[6] = {2, 1, 0};
  dev_.PlugIn(0, kLow, 32767, 0);
  ReadConfigured();
  EXPECT_EQ(in_.m_wDir, kDirBitLeft);
  EXPECT_EQ(in_.m_wButton, 0x08);
  EXPECT_EQ(dev_.TakePolls(2), 0);
  // Left and right both configured and pressed.
  g_KeyConfig.m_Entry[1] = {cKeyConfig::kKeyboard, kVkRight, 0};
  dev_.Hold({kVkRight});
  ReadConfigured();
  EXPECT_EQ(in_.m_wDir, kDirBitLeft | kDirBitRight);
  EXPECT_EQ(in_.m_nDirCode, 5);
}

TEST_F(InputReadTest, EachReaderLeavesTheOtherModeAlone) {
  dev_.Hold({kVkLeft, 'Z'});
  dev_.PlugIn(0, kLow, kLow, 1);
  in_.m_wDir = 0xAB;
  in_.m_wButton = 0xCD;
  in_.m_nDirCode = 7;
  EXPECT_EQ(in_.ReadConfiguredKeys(dev_, 1, 60), 0);
  UsePadConfig();
  EXPECT_EQ(in_.ReadDefaultKeys(dev_, 0, 3, 60), 0);
  EXPECT_EQ(in_.m_wDir, 0xAB);
  EXPECT_EQ(in_.m_wButton, 0xCD);
  EXPECT_EQ(in_.m_nDirCode, 7);
  EXPECT_EQ(dev_.TakePolls(0), 0);
}

TEST_F(InputReadTest, AFailedJoystickIsPolledAgainAfter2nFrames) {
  ReadDefault();
  EXPECT_EQ(dev_.TakePolls(0), 1);
  EXPECT_EQ(in_.m_bConnected[0], 0);
  EXPECT_EQ(in_.m_nRetry[0], 120);
  // Plugged in meanwhile, it is still not asked for 120 frames.
  dev_.PlugIn(0, kLow, 32767, 0);
  dev_.Hold({kVkRight});
  for (int f = 0; f < 120; ++f) {
    ReadDefault();
    ASSERT_EQ(in_.m_wDir, kDirBitRight) << f;
  }
  EXPECT_EQ(dev_.TakePolls(0), 0);
  ReadDefault();
  EXPECT_EQ(dev_.TakePolls(0), 1);
  EXPECT_EQ(in_.m_bConnected[0], 1);
  EXPECT_EQ(in_.m_wDir, kDirBitLeft);
  // A connected joystick is asked every frame.
  for (int f = 0; f < 5; ++f) ReadDefault();
  EXPECT_EQ(dev_.TakePolls(0), 5);
}

TEST_F(InputReadTest, AMissingJoystickDoesNotHoldBackAnother) {
  UsePadConfig();
  dev_.PlugIn(0, kLow, 32767, 0);
  for (int f = 0; f < 10; ++f) {
    ReadConfigured();
    ASSERT_EQ(in_.m_wDir, kDirBitLeft) << f;
  }
  EXPECT_EQ(dev_.TakePolls(0), 10);
  EXPECT_EQ(dev_.TakePolls(1), 1);
  EXPECT_EQ(in_.m_nRetry[1], 111);
}

}  // namespace
}  // namespace qvtest
