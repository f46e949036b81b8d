// The editor's sound preview through MCI on Wine's null sound device: WAV
// files open, play from the start and stop, one after the other in slot 0;
// a MIDI file closes every device first and leaves the caller's path as it
// was; other extensions and missing files play nothing; slots outside the
// table are refused; nothing happens until Init and after Term.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "framework/mci_sound_win.h"
#include "framework/report.h"
#include "tests/framework/music_libs_win.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

class MciSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateDirectoryA("wave", nullptr);
    for (const char* pName : {"free.wav", "Coin.wav", "Jump.wav"}) {
      const std::string strFrom = SampleFile((std::string("wave/") + pName).c_str());
      ASSERT_TRUE(CopyFileA(strFrom.c_str(), (std::string("wave\\") + pName).c_str(), FALSE)) << pName;
    }
    CopyFileA(SampleFile("bgm/Title.mid").c_str(), "Title.MID", FALSE);
    ErrLogSet(1, "errlog.txt");
    TakeCloseRequests();
  }
  void TearDown() override {
    mci_.Term();
    ErrLogSet(0, "");
  }
  std::string ErrLines() { return ReadTextFile(dir_.path() / "errlog.txt"); }

  TempDir dir_;
  cMciSound mci_;
};

TEST_F(MciSoundTest, PlaysWavFilesOneAfterTheOther) {
  mci_.Init();
  const char* const paths[] = {"wave\\free.wav", nullptr};
  ASSERT_TRUE(mci_.Open("waveaudio", paths));
  ASSERT_EQ(mci_.SlotCount(), 1);
  EXPECT_NE(mci_.DeviceId(0), 0u);
  EXPECT_EQ(mci_.PlayingSlot(), -1);

  EXPECT_EQ(mci_.PlayFile(nullptr, 0, "wave\\Coin.wav", 0), 1);
  EXPECT_EQ(mci_.PlayingSlot(), 0);
  const MCIDEVICEID wFirst = mci_.DeviceId(0);
  EXPECT_NE(wFirst, 0u);
  EXPECT_EQ(mci_.PlayFile(nullptr, 0, "wave\\Jump.WAV", 0), 1);  // the extension in capitals too
  EXPECT_NE(mci_.DeviceId(0), 0u);
  EXPECT_EQ(mci_.PlayingSlot(), 0);
  // The first was stopped before its device closed.
  EXPECT_NE(ErrLines().find("Stop成功！ mr =        0 stop =0"), std::string::npos) << ErrLines();
  mci_.Stop(1);
  EXPECT_EQ(mci_.PlayingSlot(), -1);
  mci_.Play(nullptr, 0, 0, 1, 0);
  EXPECT_EQ(mci_.PlayingSlot(), 0);
  mci_.Stop(0);
  EXPECT_EQ(mci_.PlayingSlot(), -1);
  EXPECT_EQ(ErrLines().find("失敗"), std::string::npos) << ErrLines();
}

TEST_F(MciSoundTest, RefusesWhatItCannotPlay) {
  mci_.Init();
  const char* const paths[] = {"wave\\free.wav", "wave\\missing.wav", nullptr};
  ASSERT_TRUE(mci_.Open("waveaudio", paths));
  ASSERT_EQ(mci_.SlotCount(), 2);
  EXPECT_EQ(mci_.DeviceId(1), 0u);  // its file did not open
  const MCIDEVICEID wDevice = mci_.DeviceId(0);
  for (const char* pPath : {"wave\\Coin.ogg", "wave\\Coin", "wave.d\\Coin"}) {
    EXPECT_EQ(mci_.PlayFile(nullptr, 0, pPath, 0), 0) << pPath;
    EXPECT_EQ(mci_.DeviceId(0), wDevice) << pPath;  // untouched
  }
  EXPECT_EQ(mci_.PlayFile(nullptr, 0, "wave\\missing.wav", 0), 0);
  EXPECT_EQ(mci_.DeviceId(0), 0u);
  EXPECT_EQ(mci_.PlayingSlot(), -1);
  EXPECT_NE(ErrLines().find("ChangeSound失敗！ wave\\missing.wav"), std::string::npos) << ErrLines();
  // Slots outside the table are reported.
  EXPECT_EQ(mci_.PlayFile(nullptr, 2, "wave\\Coin.wav", 0), 0);
  EXPECT_FALSE(mci_.ChangeSound(-1, "waveaudio", "wave\\Coin.wav"));
  EXPECT_EQ(TakeCloseRequests(), 2);
  EXPECT_EQ(mci_.PlayFile(nullptr, 1, "wave\\Coin.wav", 0), 1);
  EXPECT_NE(mci_.DeviceId(1), 0u);
}

// A MIDI file takes the one sequencer: every device is closed first (and
// counts as closed). Without a MIDI output it plays nothing.
TEST_F(MciSoundTest, AMidiFileClosesEveryDeviceAndLeavesTheCallersPath) {
  mci_.Init();
  const char* const paths[] = {"wave\\free.wav", "wave\\Coin.wav", nullptr};
  ASSERT_TRUE(mci_.Open("waveaudio", paths));
  ASSERT_NE(mci_.DeviceId(1), 0u);
  char szPath[MAX_PATH] = "Title.MID";
  const int nPlayed = mci_.PlayFile(nullptr, 0, szPath, 0);
  EXPECT_STREQ(szPath, "Title.MID");
  EXPECT_EQ(mci_.DeviceId(1), 0u);
  if (nPlayed == 1) {
    EXPECT_NE(mci_.DeviceId(0), 0u);
    EXPECT_EQ(mci_.PlayingSlot(), 0);
  } else {
    EXPECT_EQ(mci_.DeviceId(0), 0u);
    EXPECT_NE(ErrLines().find("ChangeSound失敗！ Title.mid"), std::string::npos) << ErrLines();
  }
  // The wave device opens again afterwards.
  EXPECT_EQ(mci_.PlayFile(nullptr, 1, "wave\\Coin.wav", 0), 1);
}

TEST_F(MciSoundTest, DoesNothingUntilInitAndAfterTerm) {
  const char* const paths[] = {"wave\\free.wav", nullptr};
  EXPECT_TRUE(mci_.Open("waveaudio", paths));
  EXPECT_EQ(mci_.SlotCount(), 0);
  EXPECT_EQ(mci_.PlayFile(nullptr, 0, "wave\\Coin.wav", 0), 1);
  EXPECT_FALSE(mci_.ChangeSound(0, "waveaudio", "wave\\Coin.wav"));
  mci_.Stop(0);
  mci_.Init();
  ASSERT_TRUE(mci_.Open("waveaudio", paths));
  mci_.Stop(0);  // nothing plays: nothing written
  EXPECT_EQ(ErrLines(), "");
  mci_.Term();
  EXPECT_FALSE(mci_.IsEnabled());
  EXPECT_EQ(mci_.SlotCount(), 0);
  EXPECT_EQ(mci_.PlayFile(nullptr, 0, "wave\\Coin.wav", 0), 1);
  EXPECT_EQ(TakeCloseRequests(), 0);
}

}  // namespace
