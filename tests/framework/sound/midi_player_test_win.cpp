// The outside MIDI library's binding and front end on a stand-in
// GuruGuruSMF4.dll that logs its calls: the device asked for, the calls of
// a play with the master volume of the slot's volume, "MID" refused by
// case, stopping and pausing, missing entries, and unloading.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "framework/sound/ggs4_win.h"
#include "framework/sound/midi_player_win.h"
#include "tests/framework/sound/music_libs_win.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;
using Lines = std::vector<std::string>;

// The volume of 100 here does not set the master volume: Play takes its own as an argument, and 50
// there gives -64 with this same slot.
sMidiSlot Slot(const char* pPath) {
  sMidiSlot slot = {};
  std::strcpy(slot.strPath, pPath);
  slot.nVolume = 100;
  return slot;
}

class MidiPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The binding's state is static and outlives a test. Unloading may log a CloseDevice, which
    // the TakeLog below throws away.
    cGGS4::Unload();
    WriteFileBytes(dir_.path() / "a.mid", "stand-in");
    WriteFileBytes(dir_.path() / "b.MID", "stand-in");
    fake_.TakeLog();
  }
  void TearDown() override {
    cGGS4::Unload();
    typedef void (*PFN_Clear)();
    // Forced results live in the library, not in the fixture, and could otherwise carry over into
    // the next test.
    fake_.Export<PFN_Clear>("FakeGgs4ClearResults")();
  }
  void SetResult(const char* pEntry, int nResult) {
    typedef void (*PFN_Set)(const char*, int);
    fake_.Export<PFN_Set>("FakeGgs4SetResult")(pEntry, nResult);
  }
  TempDir dir_;
  // The fixture has its own hold on the library, so the log can still be read after cGGS4 has
  // unloaded it.
  FakeLib fake_{"fake_ggs4.dll", "FakeGgs4TakeLog"};
};

TEST_F(MidiPlayerTest, OpensTheDeviceTheDirectMusicSettingAsksFor) {
  cMidiPlayer player(fake_.Path());
  EXPECT_EQ(player.Open(0), 1);
  EXPECT_EQ(fake_.TakeLog(), (Lines{"OpenDevice -1 0"}));
  cGGS4::Unload();
  EXPECT_EQ(fake_.TakeLog(), (Lines{"CloseDevice"}));
  EXPECT_EQ(player.Open(1), 1);
  EXPECT_EQ(fake_.TakeLog(), (Lines{"OpenDevice -1100 0"}));
  EXPECT_EQ(player.m_nListId, 0);
  EXPECT_EQ(player.m_nMasterVolume, 0);
  // Every entry is looked up; only those called need be there.
  for (int i = 0; i < cGGS4::kEntries; ++i) {
    const std::string strName = cGGS4::kEntryNames[i];
    const bool bThere = strName == "GGS4OpenDevice" || strName == "GGS4CloseDevice" ||
                        strName == "GGS4Play" || strName == "GGS4Stop" || strName == "GGS4Pause" ||
                        strName == "GGS4SetMasterVolume" || strName == "GGS4AddListFromFileA" ||
                        strName == "GGS4GetPlayerStatus";
    EXPECT_EQ(cGGS4::Entry(i) != nullptr, bThere) << strName;
  }
}

TEST_F(MidiPlayerTest, PlaysWithTheMasterVolumeOfTheSlotsVolume) {
  cMidiPlayer player(fake_.Path());
  ASSERT_EQ(player.Open(0), 1);
  fake_.TakeLog();
  // The rows fit nVolume * 127 / 100 - 127 in whole numbers: 50 gives 63 - 127 = -64, and 99 gives
  // 125 - 127 = -2. Above 100 the result stays at 0.
  const struct {
    uint32_t nVolume;
    int32_t nMaster;
  } cases[] = {{100, 0}, {50, -64}, {99, -2}, {0, -127}, {1, -126}, {250, 0}};
  for (const auto& c : cases) {
    sMidiSlot slot = Slot("a.mid");
    EXPECT_EQ(player.Play(2, &slot, 1, c.nVolume), 1);
    EXPECT_EQ(player.m_nMasterVolume, c.nMaster);
    // Pause silences the old song first; the file must be in the list under the slot's number
    // before Play can name it.
    EXPECT_EQ(fake_.TakeLog(), (Lines{"Pause", "AddListFromFileA a.mid 0 2",
                                      "SetMasterVolume " + std::to_string(c.nMaster), "Play 1 2 0 0 0"}))
        << c.nVolume;
  }
  EXPECT_EQ(player.m_nListId, 2);
  sMidiSlot once = Slot("a.mid");
  EXPECT_EQ(player.Play(0, &once, 0, 100), 1);
  EXPECT_EQ(fake_.TakeLog().back(), "Play 0 0 0 0 0");
  // A nonzero argument pauses, and 0 stops.
  player.Stop(1);
  player.Stop(0);
  EXPECT_EQ(fake_.TakeLog(), (Lines{"Pause", "Stop 0"}));
}

TEST_F(MidiPlayerTest, RefusesWhatTheLibraryCannotTakeAfterPausing) {
  cMidiPlayer player(fake_.Path());
  ASSERT_EQ(player.Open(0), 1);
  fake_.TakeLog();
  // The extension by case: the music manager stores "mid".
  for (const char* pPath : {"b.MID", "a", "a.midi", "dir.mid\\a"}) {
    // "dir.mid\\a" has its dot in the folder, so the file itself has no extension. "b.MID" exists,
    // so it is refused for its name and not for a missing file.
    sMidiSlot slot = Slot(pPath);
    EXPECT_EQ(player.Play(0, &slot, 1, 100), 0) << pPath;
    EXPECT_EQ(fake_.TakeLog(), (Lines{"Pause"})) << pPath;
  }
  // The extension passes, so the library is asked. Its failure ends the play before any volume is
  // set.
  sMidiSlot missing = Slot("missing.mid");
  EXPECT_EQ(player.Play(0, &missing, 1, 100), 0);
  EXPECT_EQ(fake_.TakeLog(), (Lines{"Pause", "AddListFromFileA missing.mid 0 0"}));
  EXPECT_EQ(player.Play(0, nullptr, 1, 100), 0);
  fake_.TakeLog();
}

TEST_F(MidiPlayerTest, ADeviceThatDoesNotOpenLeavesTheLibraryLoaded) {
  // Any result but 0 counts as a failure to open.
  SetResult("OpenDevice", 3);
  cMidiPlayer player(fake_.Path());
  EXPECT_EQ(player.Open(0), 0);
  EXPECT_TRUE(cGGS4::IsLoaded());
  EXPECT_EQ(cGGS4::Load(), 0);  // loaded already, from wherever
}

TEST_F(MidiPlayerTest, WithoutTheLibraryEveryCallIsHarmless) {
  cMidiPlayer missing(Widen("no\\such.dll"));
  EXPECT_EQ(missing.Open(0), 0);
  EXPECT_EQ(cGGS4::Load(), 1);  // not beside the tests either
  EXPECT_FALSE(cGGS4::IsLoaded());
  EXPECT_EQ(cGGS4::OpenDevice(-1, 0), cGGS4::kMissing);
  EXPECT_EQ(cGGS4::AddListFromFileA("a.mid", 0, 0), cGGS4::kMissing);
  EXPECT_EQ(cGGS4::Play(1, 0, 0, 0, 0), cGGS4::kMissing);
  // Entries without a result have no kMissing to return; they must simply do nothing.
  cGGS4::SetMasterVolume(0);
  cGGS4::Stop(0);
  cGGS4::Pause();
  cGGS4::CloseDevice();
  sMidiSlot slot = Slot("a.mid");
  EXPECT_EQ(missing.Play(0, &slot, 1, 100), 0);
  cGGS4::Unload();
  cGGS4::Unload();
  // The fixture's library was there all along, but no call may have reached it.
  EXPECT_EQ(fake_.TakeLog(), Lines());
}

TEST_F(MidiPlayerTest, MissingEntriesFailOrDoNothing) {
  // A second library with a log of its own, apart from fake_. Of the GGS4 entries it has only
  // OpenDevice and CloseDevice.
  FakeLib partial("fake_ggs4_partial.dll", "FakeGgs4TakeLog");
  cMidiPlayer player(partial.Path());
  ASSERT_EQ(player.Open(0), 1);
  sMidiSlot slot = Slot("a.mid");
  // The missing Pause is passed over, but without AddListFromFileA the play fails.
  EXPECT_EQ(player.Play(0, &slot, 1, 50), 0);
  EXPECT_EQ(cGGS4::Play(1, 0, 0, 0, 0), cGGS4::kMissing);
  player.Stop(0);
  // Done here and not left to TearDown, so that CloseDevice is in the log read next and partial
  // still exists.
  cGGS4::Unload();
  EXPECT_EQ(partial.TakeLog(), (Lines{"OpenDevice -1 0", "CloseDevice"}));
}

}  // namespace
