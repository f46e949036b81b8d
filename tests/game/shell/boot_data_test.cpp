// The drawing-mode choice of start-up and its file "user_data\\Boot.dat".
#include "game/shell/boot_data.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data_model/data_path.h"
#include "framework/program/system_ini.h"
#include "tests/support/hex_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

// Runs the start-up's choice between Direct3D and DirectDraw with a callback in place of the
// dialog. Settings, file and answers meet in Settle, which counts the questions and notes what
// each one proposed, so a test can tell a stored choice from an asked one.
class BootData : public ::testing::Test {
 protected:
  void SetUp() override {
    cSerial::SetSerialVersion(cSerial::kVersion, 1);
    std::filesystem::create_directory("user_data");
    ini_ = SYSTEMINI();
    // 2 leaves the choice to the file and the dialog; a settled start overwrites it with 0 or 1,
    // so a test must set it to 2 again before the next start.
    ini_.Direct3D = 2;
  }

  // Runs the step with a dialog that answers as given (and, on Start,
  // saves as the dialog does); how often it was asked goes to nAsked_.
  bool Settle(cBootData& boot, bool bStart, int32_t nMode = -1, int32_t bNoAsk = -1) {
    // The proposed values are noted before the answer changes them, and -1 keeps a proposal as it
    // is. Cancel returns before the save, so it leaves no file behind.
    return SettleDrawingMode(ini_, boot, g_DataPath[kPathBoot], [&](cBootData& b) {
      ++nAsked_;
      seenMode_ = b.m_nDrawMode;
      seenNoAsk_ = b.m_bNoAsk;
      if (!bStart) return false;
      if (nMode >= 0) b.m_nDrawMode = nMode;
      if (bNoAsk >= 0) b.m_bNoAsk = bNoAsk;
      b.Save(g_DataPath[kPathBoot]);
      return true;
    });
  }

  TempDir dir_;
  SYSTEMINI ini_;
  int nAsked_ = 0;
  // -1 is neither mode nor box state, so it shows that no dialog ran.
  int32_t seenMode_ = -1, seenNoAsk_ = -1;
};

TEST_F(BootData, TheFileHoldsTheChoiceInTwentyBytes) {
  cBootData boot;
  ASSERT_EQ(boot.Save(g_DataPath[kPathBoot]), 1);
  EXPECT_EQ(ReadFileBytes("user_data/Boot.dat"), HexFixture("user_data/Boot_default.dat.hex"));
  boot.m_nDrawMode = 0;
  boot.m_bNoAsk = 1;
  ASSERT_EQ(boot.Save(g_DataPath[kPathBoot]), 1);
  EXPECT_EQ(ReadFileBytes("user_data/Boot.dat"), HexFixture("user_data/Boot_directdraw_no_ask.dat.hex"));
}

TEST_F(BootData, TheFirstStartAsksWithDirect3DAndRemembersTheAnswer) {
  cBootData first;
  ASSERT_TRUE(Settle(first, true, 0));
  EXPECT_EQ(nAsked_, 1);
  EXPECT_EQ(seenMode_, 1);
  EXPECT_EQ(seenNoAsk_, 0);
  EXPECT_EQ(ini_.Direct3D, 0);  // this start runs in DirectDraw

  // The next start asks again, with DirectDraw chosen; now the box is set.
  ini_.Direct3D = 2;
  // A fresh object holds the defaults, so the DirectDraw proposal can only come from the file.
  cBootData second;
  ASSERT_TRUE(Settle(second, true, -1, 1));
  EXPECT_EQ(nAsked_, 2);
  EXPECT_EQ(seenMode_, 0);
  EXPECT_EQ(ReadFileBytes("user_data/Boot.dat"), HexFixture("user_data/Boot_directdraw_no_ask.dat.hex"));

  // From then on nobody is asked.
  ini_.Direct3D = 2;
  cBootData third;
  ASSERT_TRUE(Settle(third, true));
  EXPECT_EQ(nAsked_, 2);
  EXPECT_EQ(ini_.Direct3D, 0);
}

TEST_F(BootData, SystemIniOfZeroOrOneDecidesWithoutTheFile) {
  // This file would give DirectDraw without a question, so the pass with 1 would end at 0 if it
  // were used.
  WriteFileBytes("user_data/Boot.dat", HexFixture("user_data/Boot_directdraw_no_ask.dat.hex"));
  for (int32_t nSet : {0, 1}) {
    ini_.Direct3D = nSet;
    cBootData boot;
    ASSERT_TRUE(Settle(boot, true));
    EXPECT_EQ(ini_.Direct3D, nSet);
    EXPECT_EQ(boot.m_bNoAsk, 0);  // not even read
  }
  EXPECT_EQ(nAsked_, 0);
}

TEST_F(BootData, AnyDrawModeButOneIsDirectDraw) {
  std::string bytes = HexFixture("user_data/Boot_directdraw_no_ask.dat.hex");
  // The draw mode starts at byte 8; 7 is neither mode, and the no-ask flag stays set, so no dialog
  // can correct it.
  bytes[8] = 7;
  WriteFileBytes("user_data/Boot.dat", bytes);
  cBootData boot;
  ASSERT_TRUE(Settle(boot, true));
  EXPECT_EQ(nAsked_, 0);
  EXPECT_EQ(ini_.Direct3D, 0);
}

TEST_F(BootData, AShortOrMissingFileLeavesTheDefaults) {
  // Ten bytes end inside the draw mode and before the no-ask flag at byte 12. The whole file would
  // have suppressed the question.
  WriteFileBytes("user_data/Boot.dat", HexFixture("user_data/Boot_directdraw_no_ask.dat.hex").substr(0, 10));
  cBootData boot;
  ASSERT_TRUE(Settle(boot, true));
  EXPECT_EQ(nAsked_, 1);
  EXPECT_EQ(seenMode_, 1);
  EXPECT_EQ(seenNoAsk_, 0);
  EXPECT_EQ(ini_.Direct3D, 1);

  // The dialog above saved a complete file, which has to go before the missing-file case.
  std::filesystem::remove("user_data/Boot.dat");
  ini_.Direct3D = 2;
  cBootData fresh;
  ASSERT_TRUE(Settle(fresh, true));
  EXPECT_EQ(seenMode_, 1);
  EXPECT_EQ(ini_.Direct3D, 1);
}

TEST_F(BootData, CancelEndsTheStartAndKeepsTheSetting) {
  cBootData boot;
  EXPECT_FALSE(Settle(boot, false));
  EXPECT_EQ(ini_.Direct3D, 2);
  EXPECT_FALSE(std::filesystem::exists("user_data/Boot.dat"));
}

}  // namespace
