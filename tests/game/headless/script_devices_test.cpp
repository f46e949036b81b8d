// The script's devices read through the game's own reader give back exactly
// the words of the step: with the fixed mapping, and with a configuration
// of keyboard keys and joystick sticks and buttons.
#include <gtest/gtest.h>

#include "game/headless/run_script.h"
#include "game/objects/input.h"
#include "game/objects/key_config.h"

namespace {

const uint16_t kDirs[] = {0,
                          kDirBitLeft,
                          kDirBitRight,
                          kDirBitUp,
                          kDirBitDown,
                          kDirBitLeft | kDirBitUp,
                          kDirBitRight | kDirBitDown,
                          kDirBitLeft | kDirBitRight};
const uint16_t kButtons[] = {0, 1, 2, 0x80, 0x55, 0xFF};

class ScriptDevicesTest : public ::testing::Test {
 protected:
  void SetUp() override { KeyConfigDefault(g_KeyConfig); }
  void TearDown() override { KeyConfigDefault(g_KeyConfig); }

  // Reads every word pair of the tables as the frame step does.
  void ExpectWordsBack() {
    cRunScript script;
    cScriptDevices dev(script, g_KeyConfig);
    cInput in;
    in.InitPadBits();
    for (uint16_t wDir : kDirs) {
      for (uint16_t wButton : kButtons) {
        dev.SetStep(0, wDir, wButton);
        if (g_KeyConfig.m_bInUse)
          in.ReadConfiguredKeys(dev, 1, 60);
        else
          in.ReadDefaultKeys(dev, 0, 3, 60);
        EXPECT_EQ(in.m_wDir, wDir) << wButton;
        EXPECT_EQ(in.m_wButton, wButton) << wDir;
      }
    }
  }
};

TEST_F(ScriptDevicesTest, FixedMapping) {
  ExpectWordsBack();
}

TEST_F(ScriptDevicesTest, KeyConfiguration) {
  cKeyConfig& cfg = g_KeyConfig;
  cfg.m_bInUse = 1;
  cfg.m_nJoysticks = 2;
  // Left and up on joystick 1's stick, right on its button 1, down on the
  // keyboard's S; buttons on keys and on both joysticks' buttons.
  cfg.m_Entry[0] = {1, cKeyConfig::kStickLeft, 0};
  cfg.m_Entry[1] = {1, 1, 0};
  cfg.m_Entry[2] = {1, cKeyConfig::kStickUp, 0};
  cfg.m_Entry[3] = {cKeyConfig::kKeyboard, 'S', 0};
  cfg.m_Entry[4] = {0, 4, 0};
  cfg.m_Entry[5] = {cKeyConfig::kKeyboard, 'Q', 0};
  cfg.m_Entry[6] = {1, 8, 0};
  cfg.m_Entry[7] = {0, 0x20, 0};
  cfg.m_Entry[8] = {cKeyConfig::kKeyboard, 13, 0};
  cfg.m_Entry[9] = {1, 2, 0};
  cfg.m_Entry[10] = {cKeyConfig::kKeyboard, 'W', 0};
  cfg.m_Entry[11] = {0, 0x100, 0};
  ExpectWordsBack();
}

// The script's own keys are down on their frames, besides the words.
TEST_F(ScriptDevicesTest, ScriptKeys) {
  cRunScript script;
  script.vKeys.push_back({113, 5, 2});
  cScriptDevices dev(script, g_KeyConfig);
  dev.SetStep(4, kDirBitLeft, 0);
  EXPECT_EQ(dev.AsyncKeyState(113), 0);
  EXPECT_NE(dev.AsyncKeyState(37) & 0x8000, 0);
  dev.SetStep(6, 0, 0);
  EXPECT_NE(dev.AsyncKeyState(113) & 0x8000, 0);
  EXPECT_EQ(dev.AsyncKeyState(37), 0);
  cJoyPos pos;
  EXPECT_FALSE(dev.PollJoystick(0, pos));  // the fixed mapping reads keys only
}

}  // namespace
