// The editor's sound preview through MCI on Wine's null sound device: WAV
// files open, play from the start and stop, one after the other in slot 0;
// a MIDI file closes every device first and leaves the caller's path as it
// was; other extensions and missing files play nothing; slots outside the
// table are refused; nothing happens until Init and after Term.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/report.h"
#include "framework/sound/mci_sound_win.h"
#include "tests/framework/sound/music_libs_win.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

// A recording MCI for machines without a MIDI output: it opens sequencers
// of its own (when bSequencer), sends everything else on to the system, and
// notes every command.
struct sFakeMci {
  bool bSequencer = true;
  MCIDEVICEID wNext = 0x7F00;
  std::vector<MCIDEVICEID> vSequencers;
  std::vector<std::string> vCalls;
};
sFakeMci g_FakeMci;

bool IsFakeSequencer(MCIDEVICEID wDevice) {
  return std::find(g_FakeMci.vSequencers.begin(), g_FakeMci.vSequencers.end(), wDevice) !=
         g_FakeMci.vSequencers.end();
}

MCIERROR WINAPI FakeMciSend(MCIDEVICEID wDevice, UINT uMsg, DWORD_PTR dwFlags, DWORD_PTR dwParam) {
  if (uMsg == MCI_OPEN) {
    MCI_OPEN_PARMSA* pParms = reinterpret_cast<MCI_OPEN_PARMSA*>(dwParam);
    const std::string strType = pParms->lpstrDeviceType;
    g_FakeMci.vCalls.push_back("open " + strType + " " + pParms->lpstrElementName);
    if (strType != "sequencer") return mciSendCommandA(wDevice, uMsg, dwFlags, dwParam);
    if (!g_FakeMci.bSequencer) return MCIERR_SEQ_NOMIDIPRESENT;
    pParms->wDeviceID = g_FakeMci.wNext++;
    g_FakeMci.vSequencers.push_back(pParms->wDeviceID);
    return 0;
  }
  const bool bSequencer = IsFakeSequencer(wDevice);
  const char* pName = uMsg == MCI_PLAY    ? "play"
                      : uMsg == MCI_STOP  ? "stop"
                      : uMsg == MCI_PAUSE ? "pause"
                      : uMsg == MCI_SEEK  ? "seek"
                      : uMsg == MCI_CLOSE ? "close"
                                          : "other";
  std::string strCall = std::string(pName) + (bSequencer ? " sequencer" : " wave");
  if (uMsg == MCI_PLAY) {
    const MCI_PLAY_PARMS* pParms = reinterpret_cast<const MCI_PLAY_PARMS*>(dwParam);
    if (dwFlags & MCI_NOTIFY) strCall += " notify";
    if (dwFlags & MCI_FROM) strCall += " from " + std::to_string(pParms->dwFrom);
  }
  g_FakeMci.vCalls.push_back(strCall);
  if (!bSequencer) return mciSendCommandA(wDevice, uMsg, dwFlags, dwParam);
  if (uMsg == MCI_CLOSE)
    g_FakeMci.vSequencers.erase(
        std::find(g_FakeMci.vSequencers.begin(), g_FakeMci.vSequencers.end(), wDevice));
  return 0;
}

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
    g_FakeMci = sFakeMci();
  }
  void TearDown() override {
    mci_.Term();
    ErrLogSet(0, "");
  }
  std::string ErrLines() { return ReadTextFile(dir_.path() / "errlog.txt"); }

  TempDir dir_;
  cMciSound mci_{FakeMciSend};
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
// counts as closed). It plays from the start, telling the window when it is
// done; the next sound stops and rewinds it. Without a MIDI output it plays
// nothing.
TEST_F(MciSoundTest, AMidiFileClosesEveryDeviceAndLeavesTheCallersPath) {
  for (bool bOutput : {true, false}) {
    SCOPED_TRACE(bOutput);
    g_FakeMci = sFakeMci();
    g_FakeMci.bSequencer = bOutput;
    mci_.Init();
    const char* const paths[] = {"wave\\free.wav", "wave\\Coin.wav", nullptr};
    ASSERT_TRUE(mci_.Open("waveaudio", paths));
    ASSERT_NE(mci_.DeviceId(1), 0u);
    g_FakeMci.vCalls.clear();
    char szPath[MAX_PATH] = "Title.MID";
    EXPECT_EQ(mci_.PlayFile(nullptr, 0, szPath, 0), bOutput ? 1 : 0);
    EXPECT_STREQ(szPath, "Title.MID");
    EXPECT_EQ(mci_.DeviceId(1), 0u);
    std::vector<std::string> opened = {"close wave", "close wave", "open sequencer Title.mid"};
    if (bOutput) {
      EXPECT_TRUE(IsFakeSequencer(mci_.DeviceId(0)));
      EXPECT_EQ(mci_.PlayingSlot(), 0);
      opened.push_back("play sequencer notify from 0");
    } else {
      EXPECT_EQ(mci_.DeviceId(0), 0u);
      EXPECT_EQ(mci_.PlayingSlot(), -1);
      EXPECT_NE(ErrLines().find("ChangeSound失敗！ Title.mid"), std::string::npos) << ErrLines();
    }
    EXPECT_EQ(g_FakeMci.vCalls, opened);
    // The wave device opens again afterwards; a sequencer that played is
    // stopped and rewound first.
    g_FakeMci.vCalls.clear();
    EXPECT_EQ(mci_.PlayFile(nullptr, 1, "wave\\Coin.wav", 0), 1);
    std::vector<std::string> next = {"open waveaudio wave\\Coin.wav", "play wave from 0"};
    if (bOutput) next.insert(next.begin(), {"stop sequencer", "seek sequencer"});
    EXPECT_EQ(g_FakeMci.vCalls, next);
    mci_.Term();
    EXPECT_TRUE(g_FakeMci.vSequencers.empty());
  }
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
