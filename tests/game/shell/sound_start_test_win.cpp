// The start-up steps of the sound and what the main window plays for the
// game threads: the table made from the system data and the Sound
// database, the options' volume, and UM_PLAYSE sent by PlaySE on thGame.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>

#include "data_model/database.h"
#include "data_model/system_data.h"
#include "framework/program/system_ini.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/ds_sound_win.h"
#include "game/records/game_option.h"
#include "game/shell/game_init.h"
#include "game/shell/sound_requests.h"
#include "game/shell/sound_start_win.h"
#include "tests/game/shell/game_window_fixture_win.h"

namespace {

using namespace qvtest;

std::string U32(uint32_t n) {
  return std::string{char(n), char(n >> 8), char(n >> 16), char(n >> 24)};
}

// One second of 8-bit mono at 22050 Hz.
std::string Wav() {
  const std::string fmt =
      std::string("\x01\x00\x01\x00", 4) + U32(22050) + U32(22050) + std::string("\x01\x00\x08\x00", 4);
  const std::string inner = "WAVEfmt " + U32(16) + fmt + "data" + U32(22050) + std::string(22050, '\x60');
  return "RIFF" + U32(inner.size()) + inner;
}

class SoundStart : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    SetGameWndHost(nullptr);
    WriteFileBytes("se.wav", Wav());
    g_SystemData.m_strSound.assign(17, "se.wav");
    g_Database.m_vSound.assign(3, cSound());
    g_Database.m_vSound[2].m_strPath = "se.wav";
    args_.hWnd = hWnd_;
  }
  void TearDown() override {
    ReleaseSoundEffects();
    EndMusic();
    g_vSound.clear();
    g_GameOption = cGameOption();
    GameWindowTest::TearDown();
  }

  bool StartSound() { return LoadPlayerOptions(args_) && BuildSoundTable(args_) && InitSoundEffects(args_); }

  static bool Playing(int n) {
    DWORD nStatus = 0;
    g_vSound[n].ppBuffer[0]->GetStatus(&nStatus);
    return (nStatus & DSBSTATUS_PLAYING) != 0;
  }

  cStartArgs args_;
  TestLoop loop_;
};

TEST_F(SoundStart, GameThreadsPlayThroughTheMainWindow) {
  g_GameOption.m_bMusic = 0;
  ASSERT_TRUE(StartMusic(args_));
  EXPECT_EQ(GameMusic(), nullptr);
  ASSERT_TRUE(StartSound());
  // The built-in sounds, then database entries 1 (no file) and 2.
  ASSERT_EQ(SoundEffectCount(), 19);
  EXPECT_EQ(g_vSound[17].nCount, 0);
  EXPECT_NE(ReportText().find(" の読み込みに失敗しました！"), std::string::npos);
  ASSERT_EQ(g_vSound[18].nCount, 1);
  EXPECT_FALSE(Playing(1));

  std::atomic<int> bSent{0};
  loop_.onFrame = [&](TestLoop&) {
    if (bSent) return;
    PlaySE(kSeDecide);
    PlayDbSE(2);
    bSent = 1;
  };
  StartLoop(loop_);
  ASSERT_TRUE(Pump([&] { return bSent.load() != 0; }));
  EXPECT_TRUE(Playing(kSeDecide));
  EXPECT_TRUE(Playing(18));
  EXPECT_FALSE(Playing(kSeCancel));

  // Released with the rest at the end: the sink goes with DirectSound.
  ReleaseSoundEffects();
  EXPECT_EQ(g_pSoundSink, nullptr);
  EXPECT_EQ(g_lpDS, nullptr);
  EXPECT_EQ(g_vSound[1].ppBuffer, nullptr);
}

TEST_F(SoundStart, TheOptionsVolumeStep) {
  struct Case {
    uint32_t nStep;   // in "Option.dat"
    int32_t nVolume;  // of every buffer
  };
  // Full volume leaves each buffer at its own; a step past the table is
  // taken as the default on loading.
  for (const Case& c : {Case{0, -10000}, Case{4, -800}, Case{10, 0}, Case{40, g_SeVolumeTable[7]}}) {
    SCOPED_TRACE(c.nStep);
    cGameOption option;
    option.m_bMusic = 0;
    option.m_nVolume = c.nStep;
    ASSERT_EQ(option.Save("user_data\\Option.dat"), 1);
    ASSERT_TRUE(StartSound());
    EXPECT_LT(g_GameOption.m_nVolume, cGameOption::kVolumeSteps);
    EXPECT_EQ(DSGetVolume(&g_vSound[0], 0), c.nVolume);
    EXPECT_EQ(DSGetVolume(&g_vSound[18], 0), c.nVolume);
    ReleaseSoundEffects();
  }
}

TEST_F(SoundStart, NoDirectMusicInFullScreen) {
  const int32_t nOldMode = g_nDDWindowMode;
  g_SystemIni.Midi_DirectMusic = 1;
  g_nDDWindowMode = 1;
  ASSERT_TRUE(ChooseMidiDevice(args_));
  EXPECT_EQ(g_SystemIni.Midi_DirectMusic, 1);
  g_nDDWindowMode = 0;
  ASSERT_TRUE(ChooseMidiDevice(args_));
  EXPECT_EQ(g_SystemIni.Midi_DirectMusic, 0);
  g_nDDWindowMode = nOldMode;
}

}  // namespace
