// Sound effects on DirectSound under Wine, with ALSA's null device: the
// table made from WAV files written here, playing in turn and from the
// start, volumes, the cursor sound and the refusal of bad files.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "base/report.h"
#include "game/graphics/ds_sound_win.h"
#include "game/records/game_option.h"
#include "tests/data_model/record_bytes.h"
#include "tests/support/hang_time.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

// A PCM WAV file of nBytes of a square wave.
std::string Wav(uint16_t nChannels, uint16_t nBits, uint32_t nRate, size_t nBytes) {
  const uint16_t nAlign = static_cast<uint16_t>(nChannels * nBits / 8);
  std::string fmt = std::string("\x01\x00", 2) + std::string{char(nChannels), 0} + U32(nRate) +
                    U32(nRate * nAlign) + std::string{char(nAlign), 0, char(nBits), 0};
  std::string data(nBytes, '\0');
  for (size_t i = 0; i < nBytes; ++i) data[i] = (i / 50) % 2 ? char(0xC0) : char(0x40);
  const std::string inner = "WAVE" + std::string("fmt ") + U32(16) + fmt + "data" + U32(nBytes) + data;
  return "RIFF" + U32(inner.size()) + inner;
}

DSSOUNDDESC Desc(const char* pFile, int nCount, int nVolume = 0) {
  DSSOUNDDESC d = {};
  std::snprintf(d.szFile, sizeof(d.szFile), "%s", pFile);
  d.nCount = nCount;
  d.nVolume = nVolume;
  return d;
}

DWORD PlayPosition(IDirectSoundBuffer* p) {
  DWORD nPlay = 0, nWrite = 0;
  p->GetCurrentPosition(&nPlay, &nWrite);
  return nPlay;
}

class DsSound : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ReportCreate("Report_Game.txt"), 1);
    hWnd_ = CreateWindowA("STATIC", "sound", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hWnd_, nullptr);
    // Two seconds of 8-bit mono at 22050 Hz, a short 16-bit stereo effect.
    WriteFileBytes("long.wav", Wav(1, 8, 22050, 44100));
    WriteFileBytes("stereo.wav", Wav(2, 16, 44100, 4000));
    std::string extensible = Wav(1, 8, 22050, 100);
    extensible.replace(16, 4, U32(40));
    extensible.insert(36, std::string(24, '\0'));
    WriteFileBytes("ext.wav", extensible);
  }
  void TearDown() override {
    DSRelease();
    g_vSound.clear();
    DestroyWindow(hWnd_);
  }

  // DirectSound and a table of these descriptions.
  void Create(const std::vector<DSSOUNDDESC>& vDesc) {
    ASSERT_TRUE(DS_Init(hWnd_, 22050, 8, 1));
    g_vSound.assign(vDesc.size(), DSSOUNDDATA());
    EXPECT_EQ(DSCreate(g_vSound, vDesc, 0), 1);
  }

  std::string Report() const { return ReadFileBytes(dir_.path() / "Report_Game.txt"); }

  TempDir dir_;
  HWND hWnd_ = nullptr;
};

TEST_F(DsSound, TheTableFromItsFiles) {
  std::vector<DSSOUNDDESC> vDesc = {Desc("long.wav", 1), Desc("wave\\missing.wav", 1),
                                    Desc("stereo.wav", 0, -800), Desc("ext.wav", 1), Desc("stereo.wav", 3)};
  ASSERT_NO_FATAL_FAILURE(Create(vDesc));
  ASSERT_NE(g_lpDSPrimary, nullptr);

  EXPECT_EQ(g_vSound[0].nCount, 1);
  EXPECT_STREQ(g_vSound[0].szName, "long.wav");
  ASSERT_NE(g_vSound[0].ppBuffer[0], nullptr);
  // Count 0 makes one buffer, at the description's volume.
  EXPECT_EQ(g_vSound[2].nCount, 1);
  EXPECT_EQ(DSGetVolume(&g_vSound[2], 0), -800);
  EXPECT_EQ(g_vSound[4].nCount, 3);
  for (int i = 0; i < 3; ++i) EXPECT_NE(g_vSound[4].ppBuffer[i], nullptr);

  // Files that fail leave silent entries and their report lines.
  for (int n : {1, 3}) {
    SCOPED_TRACE(n);
    ASSERT_NE(g_vSound[n].ppBuffer, nullptr);
    EXPECT_EQ(g_vSound[n].ppBuffer[0], nullptr);
    EXPECT_EQ(g_vSound[n].nCount, 0);
    DSPlay(&g_vSound[n], 0);
    EXPECT_EQ(DSSetVolume(&g_vSound[n], 0, -100, 0), 0);
    EXPECT_EQ(DSGetVolume(&g_vSound[n], 0), 0);
  }
  const std::string strReport = Report();
  EXPECT_NE(strReport.find("wave\\missing.wav の読み込みに失敗しました！\r\n"), std::string::npos);
  EXPECT_NE(
      strReport.find("ext.wav の読み込みに失敗しました…\r\n対応していない形式か、不正なwavファイルです。\r\n"
                     "本ソフトではPCM形式のみ再生できます。\r\n"),
      std::string::npos);
  EXPECT_NE(strReport.find("ext.wav の読み込みに失敗しました！\r\n"), std::string::npos);

  // A second call makes only the entries added since; failed ones stay.
  vDesc.push_back(Desc("long.wav", 2));
  g_vSound.resize(vDesc.size(), DSSOUNDDATA());
  IDirectSoundBuffer* pFirst = g_vSound[0].ppBuffer[0];
  DSCreate(g_vSound, vDesc, -300);
  EXPECT_EQ(g_vSound[0].ppBuffer[0], pFirst);
  EXPECT_EQ(g_vSound[1].nCount, 0);
  EXPECT_EQ(Report(), strReport);
  EXPECT_EQ(DSGetVolume(&g_vSound[5], 0), -300);
  EXPECT_EQ(DSGetVolume(&g_vSound[5], 1), -300);

  // Released: every entry without buffers.
  DSRelease();
  EXPECT_EQ(g_lpDS, nullptr);
  for (const DSSOUNDDATA& e : g_vSound) EXPECT_EQ(e.ppBuffer, nullptr);
}

TEST_F(DsSound, PlaysInTurnAndFromTheStart) {
  ASSERT_NO_FATAL_FAILURE(Create({Desc("long.wav", 1), Desc("stereo.wav", 3)}));
  DSSOUNDDATA& one = g_vSound[0];
  IDirectSoundBuffer* pBuffer = one.ppBuffer[0];

  DSPlay(&one, 0);
  DWORD nStatus = 0;
  pBuffer->GetStatus(&nStatus);
  EXPECT_NE(nStatus & DSBSTATUS_PLAYING, 0u);
  EXPECT_EQ(one.nNext, 0);
  // Once it has played half of its two seconds, a second play starts it
  // again: it is behind where it was, however late this thread gets on.
  const DWORD nStart = GetTickCount();
  while (PlayPosition(pBuffer) < 22050 && GetTickCount() - nStart < kHangMs) Sleep(5);
  const DWORD nPlayed = PlayPosition(pBuffer);
  ASSERT_GE(nPlayed, 22050u);
  DSPlay(&one, 0);
  EXPECT_LT(PlayPosition(pBuffer), nPlayed);
  pBuffer->GetStatus(&nStatus);
  EXPECT_NE(nStatus & DSBSTATUS_PLAYING, 0u);

  // Three buffers in turn; the cursor sound plays once per direction pair
  // whose mask bit is set.
  DSSOUNDDATA& three = g_vSound[1];
  DSPlay(&three, 0);
  EXPECT_EQ(three.nNext, 1);
  PlayCursorSE(0x1 | 0x8, 3, 1);  // both pairs: twice
  EXPECT_EQ(three.nNext, 0);
  PlayCursorSE(0x2 | 0x4, 1, 1);  // only the first pair's mask
  EXPECT_EQ(three.nNext, 1);
  PlayCursorSE(0x4, 1, 1);  // the second pair, masked off
  PlayCursorSE(0x0, 3, 1);  // nothing pressed
  PlayCursorSE(0xF, 3, 2);  // no such entry
  PlayCursorSE(0xF, 3, -1);
  EXPECT_EQ(three.nNext, 1);
  // Calls on what is not there do nothing.
  DSPlay(nullptr, 0);
  EXPECT_EQ(DSSetVolume(&three, 3, -100, 0), 0);
  EXPECT_EQ(DSSetVolume(&three, -1, -100, 0), 0);
  EXPECT_EQ(DSGetVolume(nullptr, 0), 0);
}

TEST_F(DsSound, Volumes) {
  ASSERT_NO_FATAL_FAILURE(Create({Desc("long.wav", 1), Desc("stereo.wav", 2)}));
  DSSOUNDDATA& e = g_vSound[0];
  EXPECT_EQ(DSSetVolume(&e, 0, -9000, 0), -9000);
  EXPECT_EQ(DSSetVolume(&e, 0, -5000, 1), -10000);
  EXPECT_EQ(DSGetVolume(&e, 0), -10000);
  EXPECT_EQ(DSSetVolume(&e, 0, 3000, 1), -7000);
  EXPECT_EQ(DSSetVolume(&e, 0, 500, 0), 0);
  // Every step of the options' volume on buffer 0 of every entry.
  for (int nStep = 0; nStep < static_cast<int>(cGameOption::kVolumeSteps); ++nStep) {
    for (DSSOUNDDATA& entry : g_vSound) {
      SCOPED_TRACE(nStep);
      DSSetVolume(&entry, 0, g_SeVolumeTable[nStep], 0);
      EXPECT_EQ(DSGetVolume(&entry, 0), g_SeVolumeTable[nStep]);
    }
  }
}

TEST_F(DsSound, WithoutDirectSoundNothingHappens) {
  DSRelease();
  DSSOUNDDATA e = {};
  EXPECT_TRUE(DSCreateBuffer(&e, "long.wav", 1, 0));
  EXPECT_EQ(e.ppBuffer, nullptr);
  DSPlay(&e, 0);
  EXPECT_EQ(DSSetVolume(&e, 0, -100, 0), 0);
  DSReleaseBuffer(&e);
  // LoadWav needs no device: the file's sound, or false for a missing one.
  WAVDATA wav;
  ASSERT_TRUE(LoadWav("stereo.wav", wav));
  EXPECT_EQ(wav.Format.nBlockAlign, 4);
  EXPECT_EQ(wav.vData.size(), 4000u);
  FreeWav(wav);
  EXPECT_TRUE(wav.vData.empty());
  EXPECT_FALSE(LoadWav("none.wav", wav));
  EXPECT_EQ(Report(), "");
}

}  // namespace
