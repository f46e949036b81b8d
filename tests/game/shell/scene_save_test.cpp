// The save menu over the recording sinks and host: its commands and total,
// the slot list with its confirmation and the slot file written, the
// auto-save switch with and without a slot, the way back to the map and to
// the title, and the word list's menu boxes it asks with.
#include "game/shell/scene_save.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data_model/system_data.h"
#include "framework/windows/menu_cursor.h"
#include "game/records/save_data.h"
#include "game/records/save_slot.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/sound_requests.h"
#include "game/shell/word_menu.h"
#include "tests/game/shell/menu_scene_fakes.h"

namespace qvtest {
// Its scene steps and keys are the file's own; the other menu scenes number theirs alike.
namespace scene_save {
namespace {

enum : int32_t { kFadeIn = 0, kMain, kSlot, kAutoSave, kBackToMap, kToTitle, kLeave };
enum : uint16_t { kDecide = 1, kCancel = 2 };

// The slot file's record, read back; false when it does not read.
bool ReadSlot(int nSlot, cSaveData& r) {
  return r.Load(SaveSlotName(nSlot).c_str()) == 1;
}

class SaveMenuTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    g_SystemData.m_bStoryTotal = 0;
  }
  // Enter, then phase 1 as the fade-in leaves it.
  void EnterMain() { EnterMainOf(scene_); }
  void Frame(uint16_t wDir, uint16_t wButton) { FrameOf(scene_, wDir, wButton); }
  // From the commands into the phase of command nCommand (default rows).
  void Choose(int nCommand) {
    g_MenuCursor.m_pTop->nRow = nCommand;
    Frame(0, kDecide);
    ASSERT_EQ(scene_.m_nPhase, nCommand + 2);
    TakeSounds();
  }

  cSceneSave scene_;
};

TEST_F(SaveMenuTest, EnterAndTheCommandBoxWithTheTotal) {
  g_SystemData.m_vMapMenu[1].m_bEnable = 0;
  g_SystemData.m_bStoryTotal = 1;
  g_SaveData.m_nTotalScore = 1234;
  scene_.Enter();
  EXPECT_EQ(TakeHost(), Strings{"load 46 50"});
  EXPECT_EQ(mgr_.host.calls, Strings{"UM_BGM 1"});
  ASSERT_EQ(scene_.m_nEntries, 3);
  EXPECT_EQ((Ints{scene_.m_nEntry[0], scene_.m_nEntry[1], scene_.m_nEntry[2]}), (Ints{0, 2, 3}));
  EXPECT_EQ(g_MenuCursor.Depth(), 1);

  // "タイトルへ" is the longest caption (5): a box of 6 characters, 3 rows;
  // "トータルスコア1234": 7 characters and 4 digits, centred on 320.
  scene_.FadeIn();
  const Strings want = {"fill back 0 0 640 480 16",
                        "bltframe back 264 192 96 48 off46 b1 c240",
                        "text back f1 280 192 セーブ",
                        "text back f1 280 208 もどる",
                        "text back f1 280 224 タイトルへ",
                        "frame back f1 232 260 176 16",
                        "text back f1 232 260 トータルスコア1234",
                        "blt back 264 192 16 16 off50 64 0 t1",
                        "fade in 45"};
  EXPECT_EQ(TakeDraws(), want);

  // No total without the setting, nor at 0.
  g_SystemData.m_bStoryTotal = 0;
  scene_.Draw();
  g_SystemData.m_bStoryTotal = 1;
  g_SaveData.m_nTotalScore = 0;
  scene_.Draw();
  for (const std::string& s : TakeDraws()) EXPECT_EQ(s.find("260"), std::string::npos) << s;

  // No command enabled: the single row of command 0.
  for (cCmd& cmd : g_SystemData.m_vMapMenu) cmd.m_bEnable = 0;
  scene_.Enter();
  ASSERT_EQ(scene_.m_nEntries, 1);
  EXPECT_EQ(scene_.m_nEntry[0], 0);
}

TEST_F(SaveMenuTest, RowsLeadToTheirPhasesAndCancelBackToTheMap) {
  g_SystemData.m_vMapMenu[0].m_bEnable = 0;
  EnterMain();
  // Row 0 shows command 1: phase 3, with a level pushed.
  Frame(0, kDecide);
  EXPECT_EQ(scene_.m_nPhase, kAutoSave);
  EXPECT_EQ(g_MenuCursor.Depth(), 2);
  EXPECT_EQ(TakeSounds(), Ints{kSeDecide});

  EnterMain();
  Frame(cMenuCursor::kDown, 0);
  EXPECT_EQ(g_MenuCursor.m_pTop->nY, 208);
  EXPECT_EQ(TakeSounds(), Ints{kSeCursor});
  EXPECT_TRUE(Has(TakeDraws(), "blt back 264 208 16 16 off50 64 0 t1"));
  Frame(0, kCancel);
  EXPECT_EQ(TakeSounds(), Ints{kSeCancel});
  EXPECT_EQ(scene_.m_nPhase, kBackToMap);
  Frame(0, 0);
  EXPECT_EQ(scene_.m_nPhase, kLeave);
  EXPECT_EQ(g_SceneMgr.m_nNext, kSceneWorldMap);

  // The fade-out hands over and arms Enter again; the cursor stack stays.
  g_MenuCursor.Push(0);
  g_SceneMgr.m_nCurrent = kSceneSave;
  Frame(0, 0);
  Frame(0, 0);
  EXPECT_EQ(g_SceneMgr.m_nCurrent, kSceneSave);
  TakeDraws();
  Frame(0, 0);
  EXPECT_EQ(TakeDraws().back(), "fill back 0 0 640 480 16");
  EXPECT_EQ(g_SceneMgr.m_nCurrent, kSceneWorldMap);
  EXPECT_EQ(g_SceneMgr.m_nPrevious, kSceneSave);
  EXPECT_EQ(scene_.m_nPhase, -1);
  EXPECT_EQ(g_MenuCursor.Depth(), 2);
}

TEST_F(SaveMenuTest, TheSlotListOpensOnTheRecordsSlot) {
  struct Case {
    int32_t nSlot;
    int32_t nRow, nTop, nY;
  };
  // A damaged number opens at the top, as no slot does; near the end the
  // list's top stops ten rows before it.
  const Case cases[] = {{5, 5, 5, 160}, {-1, 0, 0, 160}, {250, 0, 0, 160}, {95, 95, 89, 256}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nSlot);
    g_SaveData.m_nSlot = c.nSlot;
    EnterMain();
    Choose(0);
    Frame(0, 0);
    EXPECT_EQ(scene_.m_nValue, 1);
    EXPECT_EQ(scene_.m_nSlotRows, 10);
    EXPECT_EQ(g_MenuCursor.m_pTop->nRow, c.nRow);
    EXPECT_EQ(scene_.m_nSlotTop, c.nTop);
    const Strings draws = TakeDraws();
    EXPECT_EQ(draws.front(), "fill back 0 0 640 480 16");
    EXPECT_TRUE(Has(draws, "frame back f1 152 160 320 160"));
    EXPECT_TRUE(Has(draws, "text back f1 168 160 " + std::to_string(c.nTop + 1)));
    EXPECT_TRUE(Has(draws, "blt back 152 " + std::to_string(c.nY) + " 16 16 off50 64 0 t1"));
  }
  // The list is read from the slot files when it opens.
  g_SaveData.m_nSlot = 2;
  ASSERT_EQ(SaveSlot(2), 1);
  g_vSlotList.assign(cSaveData::kSlotCount, cSlotEntry());
  EnterMain();
  Choose(0);
  Frame(0, 0);
  EXPECT_EQ(g_vSlotList[2].m_bUsed, 1);
  EXPECT_EQ(g_vSlotList[1].m_bUsed, 0);

  // Cancel goes back to the commands with their cursor kept.
  Frame(0, kCancel);
  EXPECT_EQ(scene_.m_nPhase, kMain);
  EXPECT_EQ(scene_.m_nValue, 0);
  EXPECT_EQ(g_MenuCursor.Depth(), 1);
  EXPECT_EQ(g_MenuCursor.m_pTop->nRow, 0);
}

TEST_F(SaveMenuTest, ConfirmingSavesTheRowIntoItsSlot) {
  g_SaveData.m_nSlot = -1;
  g_SaveData.m_nTotalScore = 777;
  EnterMain();
  Choose(0);
  Frame(0, 0);
  Frame(cMenuCursor::kDown, 0);
  Frame(cMenuCursor::kDown, 0);
  Frame(0, kDecide);
  EXPECT_EQ(scene_.m_nValue, 2);
  EXPECT_EQ(g_MenuCursor.m_pTop->nRow, 1);  // "やっぱりやめる" first
  TakeSounds();
  TakeDraws();

  // The question: slot list, the box of words 12 and 13 centred on 320
  // ("やっぱりやめる": 7 characters and the cursor), the row's mark.
  const int x = GetWordMenuLeft(320, 12, 2, 1);
  EXPECT_EQ(x, 320 - 8 * 16 / 2);
  Frame(0, 0);
  const Strings draws = TakeDraws();
  const Strings tail(draws.end() - 5, draws.end());
  const Strings want = {"frame back f1 256 400 128 32", "text back f1 272 400 セーブする",
                        "text back f1 272 416 やっぱりやめる", "blt back 152 192 16 16 off50 80 0 t1",
                        "blt back 256 416 16 16 off50 64 0 t1"};
  EXPECT_EQ(tail, want);

  // "やっぱりやめる" leaves the record and the files as they were.
  Frame(0, kDecide);
  EXPECT_EQ(TakeSounds(), Ints{kSeDecide});
  EXPECT_EQ(scene_.m_nValue, 1);
  EXPECT_EQ(g_MenuCursor.Depth(), 2);
  EXPECT_EQ(g_SaveData.m_nSlot, -1);
  cSaveData saved;
  EXPECT_FALSE(ReadSlot(2, saved));

  // "セーブする": sound 5, the record names the slot, the file holds it.
  Frame(0, kDecide);
  Frame(cMenuCursor::kUp, 0);
  TakeSounds();
  Frame(0, kDecide);
  EXPECT_EQ(TakeSounds(), Ints{kSeSave});
  EXPECT_EQ(scene_.m_nValue, 1);
  EXPECT_EQ(g_SaveData.m_nSlot, 2);
  EXPECT_EQ(g_vSlotList[2].m_bUsed, 1);
  ASSERT_TRUE(ReadSlot(2, saved));
  EXPECT_EQ(saved.m_nSlot, 2);
  EXPECT_EQ(saved.m_nTotalScore, 777);

  // Cancel of the question keeps the list open.
  Frame(0, kDecide);
  TakeSounds();
  Frame(0, kCancel);
  EXPECT_EQ(TakeSounds(), Ints{kSeCancel});
  EXPECT_EQ(scene_.m_nValue, 1);
  EXPECT_EQ(scene_.m_nPhase, kSlot);
}

TEST_F(SaveMenuTest, ASlotThatCannotBeWrittenIsNotCalledSaved) {
  g_SaveData.m_nSlot = 0;
  // A folder where the slot file would go.
  ASSERT_TRUE(std::filesystem::create_directory("user_data/story/Story01.dat"));
  EnterMain();
  Choose(0);
  Frame(0, 0);
  Frame(0, kDecide);
  Frame(cMenuCursor::kUp, 0);
  TakeSounds();
  Frame(0, kDecide);
  EXPECT_EQ(TakeSounds(), Ints{kSeError});
  EXPECT_EQ(g_vSlotList[0].m_bUsed, 0);
}

TEST_F(SaveMenuTest, AutoSaveWithoutASlotShowsWordSixteenAndChangesNothing) {
  for (int32_t nSlot : {-1, 250}) {
    SCOPED_TRACE(nSlot);
    g_SaveData.m_nSlot = nSlot;
    g_SaveData.m_bAutoSave = 0;
    EnterMain();
    Choose(1);
    Frame(0, 0);
    EXPECT_EQ(scene_.m_nValue, 2);
    // "保存先が不明です！一度は「セーブ」して下さい！": 23 characters, no cursor room.
    const int nChars = 23;
    const int x = 320 - nChars * 16 / 2;
    EXPECT_EQ(TakeDraws(),
              (Strings{"fill back 0 0 640 480 16", "frame back f1 " + std::to_string(x) + " 232 368 16",
                       "text back f1 " + std::to_string(x) + " 232 " + MenuWord(16)}));
    for (uint16_t wButton : {kDecide, kCancel}) {
      if (scene_.m_nPhase != kAutoSave) Choose(1);
      Frame(0, wButton);
      EXPECT_EQ(TakeSounds(), Ints{wButton == kDecide ? kSeDecide : kSeCancel});
      EXPECT_EQ(scene_.m_nPhase, kMain);
      EXPECT_EQ(scene_.m_nValue, 0);
      EXPECT_EQ(g_MenuCursor.Depth(), 1);
    }
    EXPECT_EQ(g_SaveData.m_bAutoSave, 0);
    EXPECT_EQ(g_SaveData.m_nSlot, nSlot);
    for (const cSlotEntry& e : g_vSlotList) EXPECT_EQ(e.m_bUsed, 0);
  }
  cSaveData saved;
  EXPECT_FALSE(ReadSlot(0, saved));
}

TEST_F(SaveMenuTest, SwitchingAutoSaveOnSavesIntoTheSlotAtOnce) {
  g_SaveData.m_nSlot = 3;
  g_SaveData.m_bAutoSave = 0;
  g_SaveData.m_nTotalScore = 55;
  EnterMain();
  Choose(1);
  Frame(0, 0);
  EXPECT_EQ(scene_.m_nValue, 1);
  EXPECT_EQ(g_MenuCursor.m_pTop->nRow, 1);  // off now
  const int x = GetWordMenuLeft(320, 14, 2, 1);
  EXPECT_TRUE(Has(TakeDraws(), "text back f1 " + std::to_string(x + 16) + " 224 オートセーブＯＮ"));
  Frame(cMenuCursor::kUp, 0);
  Frame(0, kDecide);
  EXPECT_EQ(scene_.m_nPhase, kMain);
  EXPECT_EQ(g_SaveData.m_bAutoSave, 1);
  cSaveData saved;
  ASSERT_TRUE(ReadSlot(3, saved));
  EXPECT_EQ(saved.m_nTotalScore, 55);
  EXPECT_EQ(saved.m_bAutoSave, 1);
  EXPECT_EQ(g_vSlotList[3].m_bUsed, 1);

  // Off: the flag goes, nothing is written.
  g_SaveData.m_nTotalScore = 66;
  Choose(1);
  Frame(0, 0);
  EXPECT_EQ(g_MenuCursor.m_pTop->nRow, 0);  // on now
  Frame(cMenuCursor::kDown, kDecide);
  EXPECT_EQ(g_SaveData.m_bAutoSave, 0);
  ASSERT_TRUE(ReadSlot(3, saved));
  EXPECT_EQ(saved.m_nTotalScore, 55);
}

TEST_F(SaveMenuTest, TheToTitleMenuDefaultsToStaying) {
  EnterMain();
  Choose(3);
  Frame(0, 0);
  EXPECT_EQ(g_MenuCursor.m_pTop->nRow, 1);
  const int x = GetWordMenuLeft(320, 17, 2, 1);
  EXPECT_TRUE(Has(TakeDraws(), "blt back " + std::to_string(x) + " 240 16 16 off50 64 0 t1"));
  Frame(0, kDecide);
  EXPECT_EQ(TakeSounds(), Ints{kSeDecide});
  EXPECT_EQ(scene_.m_nPhase, kMain);
  EXPECT_EQ(g_MenuCursor.Depth(), 1);
  EXPECT_EQ(g_MenuCursor.m_pTop->nRow, 3);

  Choose(3);
  Frame(0, kCancel);
  EXPECT_EQ(TakeSounds(), Ints{kSeCancel});
  EXPECT_EQ(scene_.m_nPhase, kMain);

  g_SceneMgr.m_nNext = -1;
  Choose(3);
  Frame(cMenuCursor::kUp, kDecide);
  EXPECT_EQ(scene_.m_nPhase, kLeave);
  EXPECT_EQ(g_SceneMgr.m_nNext, kSceneMenu);
}

TEST(WordMenu, BoxesOfTheWordList) {
  g_SystemData = cSystemData();
  g_SystemData.m_strTerm[10] = "はい";
  g_SystemData.m_strTerm[11] = "いいえです";
  struct Case {
    int nCentre, nFirst, nCount, bCursor, nLeft;
  };
  const Case cases[] = {
      {320, 10, 2, 1, 320 - 6 * 16 / 2},  // the longer word and the cursor
      {320, 10, 1, 0, 320 - 2 * 16 / 2},
      {100, 10, 2, 0, 100 - 5 * 16 / 2},
      {320, 40, 2, 1, 320 - 16 / 2},  // outside the list: empty words
  };
  for (const Case& c : cases) EXPECT_EQ(GetWordMenuLeft(c.nCentre, c.nFirst, c.nCount, c.bCursor), c.nLeft);
  EXPECT_EQ(WordBoxLeft(320, 23, 0), 136);

  cRecordingDrawSink sink;
  DrawWordMenu(BackBufferSurface(), 50, 60, 10, 2, 1);
  DrawWordMenu(BackBufferSurface(), 50, 60, 11, 1, 0);
  DrawWordMenu(BackBufferSurface(), 50, 60, 11, 0, 0);
  const Strings want = {"frame back f1 50 60 96 32", "text back f1 66 60 はい",
                        "text back f1 66 76 いいえです", "frame back f1 50 60 80 16",
                        "text back f1 50 60 いいえです"};
  EXPECT_EQ(sink.m_vCall, want);
  g_SystemData = cSystemData();
}

}  // namespace
}  // namespace scene_save
}  // namespace qvtest
