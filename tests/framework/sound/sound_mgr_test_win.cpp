// The music manager with its real bindings: on stand-in libraries that log
// their calls the slot's extension picks the player and a play stops the
// other; a missing Ogg library is told once and leaves MIDI playing; on
// our own Vox.dll the sample's music plays, loops and stops by slot.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <memory>

#include "framework/sound/ggs4_win.h"
#include "framework/sound/midi_player_win.h"
#include "framework/sound/midi_records.h"
#include "framework/sound/sound_mgr.h"
#include "framework/sound/vox_player_win.h"
#include "tests/framework/sound/music_libs_win.h"
#include "tests/support/fake_midi_device_win.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;
using Lines = std::vector<std::string>;

std::unique_ptr<cSoundMgr> MakeMgr(const std::wstring& strVox, const std::wstring& strGgs4) {
  return std::unique_ptr<cSoundMgr>(new cSoundMgr(std::unique_ptr<iOggPlayer>(new cVoxPlayer(strVox)),
                                                  std::unique_ptr<iMidiLibPlayer>(new cMidiPlayer(strGgs4)),
                                                  CreateMidiOut));
}

class SoundMgrWinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateDirectoryA("bgm", nullptr);
    for (const char* pName : {"bgm\\a.ogg", "bgm\\b.mid", "bgm\\c.wav"})
      WriteFileBytes(dir_.path() / pName, "x");
    cGGS4::Unload();
    vox_.TakeLog();
    ggs4_.TakeLog();
    TakeShownBoxes();
    TakeCloseRequests();
  }
  void TearDown() override { cGGS4::Unload(); }

  TempDir dir_;
  FakeLib vox_{"fake_vox.dll", "FakeVoxTakeLog"};
  FakeLib ggs4_{"fake_ggs4.dll", "FakeGgs4TakeLog"};
  cMusicSlots slots_ = cMusicSlots::Game();
};

TEST_F(SoundMgrWinTest, TheExtensionPicksThePlayerAndEachStopsTheOther) {
  std::unique_ptr<cSoundMgr> pMgr = MakeMgr(vox_.Path(), ggs4_.Path());
  ASSERT_EQ(pMgr->Init(1, slots_.Ogg(), slots_.Midi(), slots_.Count(), 0), 1);
  EXPECT_EQ(ggs4_.TakeLog(), (Lines{"OpenDevice -1 0"}));
  EXPECT_EQ(vox_.TakeLog(), (Lines{"Create 1"}));

  ASSERT_EQ(pMgr->SetSlot(4, "bgm\\b.MID", 50), 1);
  EXPECT_EQ(pMgr->Play(0, 4, 1, 1), 1);
  EXPECT_EQ(ggs4_.TakeLog(),
            (Lines{"Pause", "AddListFromFileA bgm\\b.mid 0 0", "SetMasterVolume -64", "Play 1 0 0 0 0"}));
  EXPECT_EQ(vox_.TakeLog(), Lines());  // no Ogg played

  ASSERT_EQ(pMgr->SetSlot(0, "bgm\\a.ogg", 100), 1);
  EXPECT_EQ(pMgr->Play(0, 0, 1, 1), 1);
  EXPECT_EQ(vox_.TakeLog(), (Lines{"1 Reset", "1 Open bgm\\a.ogg", "1 Loop 2147483647", "1 Play"}));
  EXPECT_EQ(ggs4_.TakeLog(), (Lines{"Stop 0"}));

  ASSERT_EQ(pMgr->SetSlot(1, "bgm\\c.wav", 30), 0);
  EXPECT_EQ(pMgr->Play(0, 1, 0, 1), 1);
  EXPECT_EQ(vox_.TakeLog(),
            (Lines{"1 Stop", "1 Reset", "1 Open bgm\\c.wav", "1 Volume 0.30", "1 Loop 0", "1 Play"}));
  EXPECT_EQ(ggs4_.TakeLog(), (Lines{"Stop 0"}));

  EXPECT_EQ(pMgr->Play(0, 4, 1, 1), 1);
  EXPECT_EQ(vox_.TakeLog(), (Lines{"1 Stop"}));
  ggs4_.TakeLog();

  // A path without an extension empties the slot: playing it stops all.
  ASSERT_EQ(pMgr->SetSlot(4, "bgm\\b", 100), 0);
  EXPECT_EQ(pMgr->Play(0, 4, 1, 1), 0);
  EXPECT_EQ(ggs4_.TakeLog(), (Lines{"Pause", "Stop 0"}));
  EXPECT_EQ(vox_.TakeLog(), Lines());

  pMgr->Term();
  EXPECT_EQ(vox_.TakeLog(), (Lines{"1 Release"}));
  EXPECT_EQ(ggs4_.TakeLog(), (Lines{"CloseDevice"}));
  EXPECT_TRUE(TakeShownBoxes().empty());
  EXPECT_EQ(TakeCloseRequests(), 0);
}

TEST_F(SoundMgrWinTest, DirectMusicIsAskedForWithTheSetting) {
  std::unique_ptr<cSoundMgr> pMgr = MakeMgr(vox_.Path(), ggs4_.Path());
  ASSERT_EQ(pMgr->Init(1, slots_.Ogg(), slots_.Midi(), slots_.Count(), 1), 1);
  EXPECT_EQ(ggs4_.TakeLog(), (Lines{"OpenDevice -1100 0"}));
}

// The libraries are looked for beside the program only: the tests' folder
// has neither, nor does the project folder count.
TEST_F(SoundMgrWinTest, AMissingOggLibraryIsToldOnceAndMidiStillPlays) {
  CopyFileW(vox_.Path().c_str(), L"Vox.dll", FALSE);
  cSoundMgr mgr(std::unique_ptr<iOggPlayer>(new cVoxPlayer()),
                std::unique_ptr<iMidiLibPlayer>(new cMidiPlayer(ggs4_.Path())), CreateMidiOut);
  EXPECT_EQ(mgr.Init(1, slots_.Ogg(), slots_.Midi(), slots_.Count(), 0), 0);
  std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "oggの初期化に失敗！");
  ggs4_.TakeLog();
  ASSERT_EQ(mgr.SetSlot(0, "bgm\\a.ogg", 100), 1);
  ASSERT_EQ(mgr.SetSlot(1, "bgm\\b.mid", 100), 1);
  EXPECT_EQ(mgr.Play(0, 0, 1, 1), 0);
  EXPECT_EQ(mgr.Play(0, 1, 1, 1), 1);
  mgr.Stop();
  EXPECT_EQ(ggs4_.TakeLog(), (Lines{"Stop 0", "Pause", "AddListFromFileA bgm\\b.mid 0 0", "SetMasterVolume 0",
                                    "Play 1 0 0 0 0", "Stop 0"}));
  mgr.Term();
  EXPECT_TRUE(TakeShownBoxes().empty());
  EXPECT_EQ(TakeCloseRequests(), 0);
  EXPECT_EQ(vox_.TakeLog(), Lines());
}

// Both programs' music: our own Vox.dll plays the sample project's Ogg
// music by slot, looped, and stops it; the own MIDI player plays the
// sample's MIDI music on the MIDI output (a recording device here, which
// every machine has) in its place, loops it, and a stop silences all.
TEST(SoundMgrOwnLibraryTest, PlaysLoopsAndStopsTheSampleMusicBySlot) {
  cGGS4::Unload();
  TempDir dir;  // gives the current folder back afterwards
  ASSERT_TRUE(SetCurrentDirectoryA(QV_SAMPLE_PROJECT));
  for (cMusicSlots slots : {cMusicSlots::Game(), cMusicSlots::Editor()}) {
    cFakeMidiDevice device;
    std::unique_ptr<cSoundMgr> pMgr = MakeMgr(Widen(QV_VOX_DLL), Widen("no\\GuruGuruSMF4.dll"));
    ASSERT_EQ(pMgr->Init(1, slots.Ogg(), slots.Midi(), slots.Count(), 0), 1);
    EXPECT_FALSE(pMgr->UsesMidiLib());
    for (int i = 0; i < slots.Count(); ++i) {
      // The tables' own pieces, of no decided kind: Ogg first.
      EXPECT_EQ(pMgr->Play(0, i, 1, 1), 1) << i;
      EXPECT_EQ(pMgr->ChannelKind(0), cSoundMgr::kOgg);
    }
    ASSERT_EQ(pMgr->SetSlot(0, "bgm\\Stage.ogg", 70), 1);
    EXPECT_EQ(pMgr->Play(0, 0, 1, 1), 1);
    pMgr->Stop();
    EXPECT_TRUE(device.TakeCalls().empty());
    ASSERT_EQ(pMgr->SetSlot(0, "bgm\\Stage.mid", 70), 1);
    EXPECT_EQ(pMgr->Play(0, 0, 1, 1), 1);
    EXPECT_EQ(pMgr->ChannelKind(0), cSoundMgr::kMidi);
    // Looped: the piece's end comes twice.
    EXPECT_TRUE(device.WaitPlayed(midirec::kEndWord, 2));
    pMgr->Stop();
    const size_t nPlayed = device.Played().size();
    Sleep(50);
    EXPECT_EQ(device.Played().size(), nPlayed);
    std::vector<std::string> calls = device.TakeCalls();
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[0], "Open");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Restart"), calls.end());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Stop"),
              std::count(calls.begin(), calls.end(), "Restart"));
    pMgr->Term();
    EXPECT_EQ(device.OpenStreams(), 0);
  }
  EXPECT_TRUE(TakeShownBoxes().empty());
}

}  // namespace
