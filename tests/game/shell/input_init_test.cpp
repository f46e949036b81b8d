// The start-up steps of the input records, the key configuration and the
// player's options.
#include <gtest/gtest.h>

#include "game/objects/input.h"
#include "game/objects/key_config.h"
#include "game/records/game_option.h"
#include "game/shell/game_init.h"
#include "tests/support/hex_fixture.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

// The records are global, so they are saved and put back. Two of them are used to show that the
// steps fill more than the first.
TEST(InputInitTest, RecordsGetRepeatAndPadBits) {
  const std::vector<cInput> vSaved = g_vInput;
  g_vInput.assign(2, cInput());
  cStartArgs args;
  ASSERT_TRUE(InitInputRepeat(args));
  ASSERT_TRUE(ResetInputRecords(args));
  for (const cInput& in : g_vInput) {
    EXPECT_EQ(in.m_dwRepeatDelay, 18u);
    EXPECT_EQ(in.m_dwRepeatInterval, 6u);
    // Button 7 has bit 7: 1 << 7 is 0x80.
    EXPECT_EQ(in.m_wPadBit[7], 0x80);
  }
  g_vInput = vSaved;
}

TEST(InputInitTest, KeyConfigurationFromThePlayersFileOrTheDefaults) {
  TempDir dir;
  cStartArgs args;
  // Neither the 12 of the defaults nor the 10 of the file, so a load that leaves the count alone
  // is noticed.
  g_KeyConfig.m_nCount = 5;
  ASSERT_TRUE(LoadKeyConfiguration(args));
  EXPECT_EQ(g_KeyConfig.m_nCount, 12u);
  EXPECT_EQ(g_KeyConfig.m_Entry[4].wCode, 'Z');

  std::filesystem::create_directory("user_data");
  WriteFileBytes("user_data/KeyConfig.dat", HexFixture("user_data/KeyConfig_pad.dat.hex"));
  ASSERT_TRUE(LoadKeyConfiguration(args));
  EXPECT_EQ(g_KeyConfig.m_nCount, 10u);
  EXPECT_EQ(g_KeyConfig.m_bInUse, 1u);
  KeyConfigDefault(g_KeyConfig);
}

// Three loads in a row on one global: no file gives volume 7, a good file 10, and a damaged one
// must keep that 10 instead of going back to 7.
TEST(InputInitTest, OptionsFromThePlayersFileOrTheDefaults) {
  TempDir dir;
  cStartArgs args;
  ASSERT_TRUE(LoadPlayerOptions(args));
  EXPECT_EQ(g_GameOption.m_nVolume, 7u);
  std::filesystem::create_directory("user_data");
  WriteFileBytes("user_data/Option.dat", HexFixture("user_data/Option_165.dat.hex"));
  ASSERT_TRUE(LoadPlayerOptions(args));
  EXPECT_EQ(g_GameOption.m_nVolume, 10u);
  EXPECT_EQ(g_GameOption.m_nRankMode, 3u);
  // A damaged file changes nothing and stops nothing.
  WriteFileBytes("user_data/Option.dat", std::string("\x80\x03\x00\x00\x04", 5));
  // Still true, because a false answer would report the start-up step as failed.
  ASSERT_TRUE(LoadPlayerOptions(args));
  EXPECT_EQ(g_GameOption.m_nVolume, 10u);
  // The options outlive the test, so the defaults are put back for the next one.
  g_GameOption = cGameOption();
}

}  // namespace
}  // namespace qvtest
