// The Ogg player binding on a stand-in Vox.dll that logs its objects'
// calls: the order of a play (stop, reset, open, volume only below 100,
// loop, start), what a failed open and an empty slot do, channels outside
// the objects, and loading, making and releasing the objects; on our own
// Vox.dll a piece plays through it.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "base/report.h"
#include "framework/sound/vox_player_win.h"
#include "tests/framework/sound/music_libs_win.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;
using Lines = std::vector<std::string>;

sOggSlot Slot(const char* pPath, uint32_t nVolume) {
  sOggSlot slot = {};
  std::strcpy(slot.strPath, pPath);
  slot.nVolume = nVolume;
  return slot;
}

class VoxPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReportCreate("report.txt");
    WriteFileBytes(dir_.path() / "a.ogg", "stand-in");
    TakeShownBoxes();
    TakeCloseRequests();
  }
  // The library loaded and nCount objects made, playing "a.ogg" on channel
  // 0 when bPlaying.
  void Ready(int nCount, bool bPlaying) {
    ASSERT_EQ(player_.Load(), 1);
    ASSERT_EQ(player_.Create(nCount), 1);
    if (!bPlaying) return;
    sOggSlot a = Slot("a.ogg", 100);
    ASSERT_EQ(player_.Play(0, &a, 0, 100), 1);
    fake_.TakeLog();
  }
  TempDir dir_;
  FakeLib fake_{"fake_vox.dll", "FakeVoxTakeLog"};
  cVoxPlayer player_{fake_.Path()};
};

TEST_F(VoxPlayerTest, PlaysInTheOrderTheLibraryExpects) {
  Ready(2, false);
  EXPECT_EQ(fake_.TakeLog(), (Lines{"Create 1", "Create 2"}));

  sOggSlot half = Slot("a.ogg", 50);
  EXPECT_EQ(player_.Play(1, &half, 1, half.nVolume), 1);
  EXPECT_EQ(player_.PlayingChannel(), 1);
  EXPECT_EQ(fake_.TakeLog(),
            (Lines{"2 Reset", "2 Open a.ogg", "2 Volume 0.50", "2 Loop 2147483647", "2 Play"}));

  // Full volume never sets it: the reset did.
  sOggSlot full = Slot("a.ogg", 100);
  EXPECT_EQ(player_.Play(0, &full, 0, full.nVolume), 1);
  EXPECT_EQ(fake_.TakeLog(), (Lines{"2 Stop", "1 Reset", "1 Open a.ogg", "1 Loop 0", "1 Play"}));

  sOggSlot silent = Slot("a.ogg", 0);
  EXPECT_EQ(player_.Play(0, &silent, 0, silent.nVolume), 1);
  EXPECT_EQ(fake_.TakeLog(),
            (Lines{"1 Stop", "1 Reset", "1 Open a.ogg", "1 Volume 0.00", "1 Loop 0", "1 Play"}));

  EXPECT_EQ(player_.SetVolume(0, 0.25f), 1);
  player_.Stop();
  player_.Stop();  // nothing plays any more
  EXPECT_EQ(fake_.TakeLog(), (Lines{"1 Volume 0.25", "1 Stop"}));
  EXPECT_EQ(player_.PlayingChannel(), -1);
  EXPECT_TRUE(TakeShownBoxes().empty());
}

TEST_F(VoxPlayerTest, AFileThatFailsStopsTheMusicAndAnEmptySlotChangesNothing) {
  Ready(1, true);

  sOggSlot empty = Slot("", 100);
  EXPECT_EQ(player_.Play(0, &empty, 1, 100), 0);
  EXPECT_EQ(player_.Play(0, nullptr, 1, 100), 0);
  EXPECT_EQ(player_.PlayingChannel(), 0);
  EXPECT_EQ(fake_.TakeLog(), Lines());

  sOggSlot missing = Slot("missing.ogg", 100);
  EXPECT_EQ(player_.Play(0, &missing, 1, 100), 0);
  EXPECT_EQ(player_.PlayingChannel(), -1);
  EXPECT_EQ(fake_.TakeLog(), (Lines{"1 Stop", "1 Reset", "1 Open missing.ogg"}));
  // The report names the file that could not be played.
  EXPECT_NE(ReadFileBytes("report.txt").find("missing.ogg : oggの読み込みに失敗"), std::string::npos);
}

// A channel outside the objects is refused and reported; what plays goes
// on.
TEST_F(VoxPlayerTest, AChannelOutsideTheObjectsIsRefused) {
  Ready(1, true);
  TakeCloseRequests();
  sOggSlot a = Slot("a.ogg", 100);
  EXPECT_EQ(player_.Play(1, &a, 0, 100), 0);
  EXPECT_EQ(player_.Play(-1, &a, 0, 100), 0);
  EXPECT_EQ(player_.SetVolume(3, 0.5f), 0);
  EXPECT_EQ(fake_.TakeLog(), Lines());
  EXPECT_EQ(player_.PlayingChannel(), 0);
  EXPECT_EQ(TakeCloseRequests(), 3);
}

TEST_F(VoxPlayerTest, CreateReleasesTheObjectsItHeldAndReleaseEndsAll) {
  typedef int (*PFN_Live)();
  const PFN_Live pfnLive = fake_.Export<PFN_Live>("FakeVoxLive");
  ASSERT_NE(pfnLive, nullptr);
  {
    cVoxPlayer player(fake_.Path());
    ASSERT_EQ(player.Load(), 1);
    ASSERT_EQ(player.Load(), 1);  // loaded already
    ASSERT_EQ(player.Create(2), 1);
    ASSERT_EQ(player.Create(3), 1);
    EXPECT_EQ(pfnLive(), 3);
    EXPECT_EQ(player.Count(), 3);
    player.Release();
    EXPECT_EQ(pfnLive(), 0);
    EXPECT_FALSE(player.IsLoaded());
    player.Release();
    ASSERT_EQ(player.Load(), 1);
    ASSERT_EQ(player.Create(1), 1);
  }
  EXPECT_EQ(pfnLive(), 0);  // the destructor released it
}

// An object the library cannot make is out of memory.
TEST_F(VoxPlayerTest, AnObjectThatCannotBeMadeEndsTheProgram) {
  typedef void (*PFN_Fail)(int);
  const PFN_Fail pfnFail = fake_.Export<PFN_Fail>("FakeVoxFailCreate");
  ASSERT_EQ(player_.Load(), 1);
  pfnFail(1);
  EXPECT_EQ(player_.Create(2), 0);
  pfnFail(0);
  std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "メモリが不足しています！");
  EXPECT_EQ(TakeCloseRequests(), 1);
}

// Vox.dll is taken from the program's folder: the tests' folder has none.
TEST_F(VoxPlayerTest, AMissingLibraryIsToldOnce) {
  for (cVoxPlayer* pPlayer : {new cVoxPlayer(), new cVoxPlayer(Widen("no\\such\\Vox.dll")),
                              new cVoxPlayer(Widen(std::string(QV_FAKE_LIBS) + "/fake_ggs4.dll"))}) {
    EXPECT_EQ(pPlayer->Load(), 0);
    EXPECT_EQ(pPlayer->Create(1), 0);
    sOggSlot a = Slot("a.ogg", 100);
    EXPECT_EQ(pPlayer->Play(0, &a, 1, 100), 0);
    pPlayer->Stop();
    delete pPlayer;
    std::vector<ShownBox> boxes = TakeShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "oggの初期化に失敗！");
    EXPECT_EQ(boxes[0].caption, "エラー");
  }
  EXPECT_EQ(TakeCloseRequests(), 0);
}

// Our own library plays the sample's music through the binding.
TEST(VoxPlayerOwnLibraryTest, PlaysTheSampleMusic) {
  cVoxPlayer player(Widen(QV_VOX_DLL));
  ASSERT_EQ(player.Load(), 1);
  ASSERT_EQ(player.Create(1), 1);
  const std::string strPath = SampleFile("bgm/Title.ogg");
  sOggSlot slot = Slot(strPath.c_str(), 60);
  EXPECT_EQ(player.Play(0, &slot, 1, 60), 1);
  sOggSlot midi = Slot(SampleFile("bgm/Title.mid").c_str(), 100);
  EXPECT_EQ(player.Play(0, &midi, 1, 100), 0);
  EXPECT_EQ(player.Play(0, &slot, 0, 100), 1);
  player.Stop();
  player.Release();
}

}  // namespace
