// The options over the recording sinks and host: the window's rows and
// values, changing with wrap and the effect of each kind, cancel, the name
// entry, the music switch and the saved file when the scene is left.
#include "game/shell/scene_option.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data_model/system_data.h"
#include "framework/windows/menu_cursor.h"
#include "game/records/game_option.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/sound_requests.h"
#include "tests/game/shell/menu_scene_fakes.h"
#include "tests/support/hex_fixture.h"

namespace qvtest {
// Its scene steps and keys are the file's own; the other menu scenes number theirs alike.
namespace scene_option {
namespace {

// Values of the scene's m_nPhase. The tests both compare against them and assign them, so they
// must follow the scene's own numbering.
enum : int32_t { kMain = 1, kLeave = 2 };
// Rows from top to bottom. A row's value is drawn at y = 96 + 16 * row, so kVolume (2) is at 128
// and kName (4) at 160.
enum : int { kColour = 0, kMusic, kVolume, kRankMode, kName, kBack };

class OptionSceneTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    g_SceneMgr.g_nTitleChoice = 5;
  }
  // Runs one idle frame and drops its draws and sounds, so a test sees only what its own input
  // causes.
  void EnterMain() {
    EnterMainOf(scene_);
    Frame(0, 0);
    TakeDraws();
    TakeSounds();
  }
  void Frame(uint16_t wDir, uint16_t wButton) { FrameOf(scene_, wDir, wButton); }
  // Row nRow chosen for a change.
  void ChooseRow(int nRow) {
    // The row is written straight into the top cursor level, so no cursor movement is played. That
    // level must be the row list: while a value is being changed, the value's level is on top
    // instead.
    g_MenuCursor.m_pTop->nRow = nRow;
    Frame(0, 1);
  }
  // Runs the fade-out to its hand-over.
  void LeaveAll() {
    // Needs m_nCurrent to be kSceneOption beforehand, or no frame runs at all. The limit of 5
    // turns a missing hand-over into a failed expectation instead of an endless loop.
    for (int i = 0; i < 5 && g_SceneMgr.m_nCurrent == kSceneOption; ++i) Frame(0, 0);
  }

  cSceneOption scene_;
};

TEST_F(OptionSceneTest, TheWindowShowsEveryRowWithItsValue) {
  g_SystemData.m_bSymbol = 1;
  g_GameOption.m_nRankMode = 2;
  scene_.Enter();
  EXPECT_EQ(TakeHost(), Strings{"load 50 46"});
  EXPECT_EQ(mgr_.host.calls, Strings{"UM_BGM 3"});
  const Strings draws = TakeDraws();
  const Strings want = {"create scene0 640 480 s0",         "frame scene0 f2 1 1 638 478",
                        "text scene0 f2 240 32 オプション", "text scene0 f1 64 96 BGM",
                        "text scene0 f1 208 96 0",          "text scene0 f1 208 112 ON",
                        "text scene0 f1 208 128 7",         "text scene0 f1 208 144 自動登録（登録名入力）",
                        "plain scene0 f1 208 160 aaa"};
  // Each wanted call is looked up on its own, so neither order nor additional draws matter here.
  for (const std::string& s : want) EXPECT_TRUE(Has(draws, s)) << s;

  // Without the font's pictures the name is ordinary text.
  g_SystemData.m_bSymbol = 0;
  scene_.DrawWindow();
  EXPECT_TRUE(Has(TakeDraws(), "text scene0 f1 208 160 aaa"));

  // The frame: the window, then the cursor at the first row.
  sink_.SetSurface(SceneSurface(0), 640, 480);
  // Setting the phase by hand skips the fade-in, which leaves exactly the window copy and the
  // cursor in the frame's draws.
  scene_.m_nPhase = kMain;
  Frame(0, 0);
  EXPECT_EQ(TakeDraws(),
            (Strings{"blt back 0 0 640 480 scene0 0 0 t0", "blt back 48 96 16 16 off50 64 0 t1"}));
}

TEST_F(OptionSceneTest, TheVolumeWrapsAndCancelRestoresIt) {
  // The top of the range 0 to 10, so the first step up has to wrap to 0.
  g_GameOption.m_nVolume = 10;
  EnterMain();
  ChooseRow(kVolume);
  EXPECT_EQ(TakeSounds(), Ints{kSeDecide});
  EXPECT_EQ(g_MenuCursor.Depth(), 2);
  // While a value changes: the row's cursor and the value's.
  Strings draws = TakeDraws();
  // The waiting row cursor comes from x 80 of the cursor picture, the active one from x 64.
  EXPECT_TRUE(Has(draws, "blt back 48 128 16 16 off50 80 0 t1"));
  EXPECT_TRUE(Has(draws, "blt back 192 128 16 16 off50 64 0 t1"));

  Frame(cMenuCursor::kUp, 0);
  EXPECT_EQ(g_GameOption.m_nVolume, 0u);
  EXPECT_EQ(TakeHost(), Strings{"volume -10000"});
  EXPECT_TRUE(Has(TakeDraws(), "text scene0 f1 208 128 0"));
  EXPECT_EQ(TakeSounds(), Ints{kSeCursor});
  Frame(cMenuCursor::kUp, 0);
  // Level 1 gives -3000, while level 0 gave -10000 and level 10 gives 0.
  EXPECT_EQ(TakeHost(), Strings{"volume -3000"});
  TakeSounds();

  Frame(0, 2);
  // The value has moved twice, 10 to 0 to 1, so getting 10 back shows that cancel restores the
  // value from before the change, not just the last step.
  EXPECT_EQ(g_GameOption.m_nVolume, 10u);
  EXPECT_EQ(TakeHost(), Strings{"volume 0"});
  EXPECT_EQ(TakeSounds(), Ints{kSeCancel});
  EXPECT_EQ(g_MenuCursor.Depth(), 1);
  EXPECT_EQ(g_MenuCursor.m_pTop->nRow, kVolume);
  EXPECT_EQ(scene_.m_nValue, 1);
}

TEST_F(OptionSceneTest, TheColourVariantWrapsBothWays) {
  g_GameOption.m_nPalVariation = 23;
  EnterMain();
  ChooseRow(kColour);
  Frame(cMenuCursor::kUp, 0);
  EXPECT_EQ(g_GameOption.m_nPalVariation, 0u);
  Frame(cMenuCursor::kDown, 0);
  EXPECT_EQ(g_GameOption.m_nPalVariation, 23u);
  Frame(cMenuCursor::kDown, 0);
  Frame(0, 1);  // kept
  EXPECT_EQ(g_GameOption.m_nPalVariation, 22u);
  EXPECT_EQ(scene_.m_nValue, 1);
  EXPECT_EQ(g_MenuCursor.Depth(), 1);
}

TEST_F(OptionSceneTest, StoredValuesOutOfRangeAreHeldInRange) {
  g_GameOption.m_nPalVariation = 99;
  g_GameOption.m_bMusic = 7;
  g_GameOption.m_nVolume = 1000;
  // The field is unsigned, so all bits set counts as a huge value and is held at 3, not raised to
  // 0 as -1 would be.
  g_GameOption.m_nRankMode = 0xFFFFFFFFu;
  scene_.Enter();
  EXPECT_EQ(g_GameOption.m_nPalVariation, 23u);
  EXPECT_EQ(g_GameOption.m_bMusic, 1u);
  EXPECT_EQ(g_GameOption.m_nVolume, 10u);
  EXPECT_EQ(g_GameOption.m_nRankMode, 3u);
  const Strings draws = TakeDraws();
  EXPECT_TRUE(Has(draws, "text scene0 f1 208 128 10"));
  EXPECT_TRUE(Has(draws, "text scene0 f1 208 144 自動登録（登録名固定）"));
}

TEST_F(OptionSceneTest, TheNameEntryEditsTheRankingName) {
  host_.strEnteredName = "QV";
  EnterMain();
  ChooseRow(kName);
  // The name row opens the host's entry in the very frame it is chosen, and the scene stays in its
  // main phase.
  EXPECT_EQ(TakeHost(), Strings{"name entry"});
  EXPECT_EQ(g_GameOption.m_strRankName, "QV");
  EXPECT_TRUE(Has(TakeDraws(), "text scene0 f1 208 160 QV"));
  EXPECT_EQ(scene_.m_nPhase, kMain);
}

TEST_F(OptionSceneTest, LeavingSavesTheOptionsAndSwitchesTheMusic) {
  struct Case {
    bool bActive;
    uint32_t bMusic;
    Strings calls;
    int32_t nBgmIndex;
  };
  const Case cases[] = {
      {true, 1, {}, 9},                            // unchanged: the music plays on
      {true, 0, {"music term"}, 0},                // switched off
      {false, 1, {"music term", "music init"}, 0}  // switched on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bMusic);
    // The previous pass ended in kSceneMenu, and LeaveAll only runs while the option scene is
    // current.
    g_SceneMgr.m_nCurrent = kSceneOption;
    host_.bMusic = c.bActive;
    EnterMain();
    // 9 is a marker: it survives if the music is left alone and becomes 0 when it is switched.
    g_SceneMgr.m_nBgmIndex = 9;
    g_GameOption.m_bMusic = c.bMusic;
    ChooseRow(kBack);
    EXPECT_EQ(scene_.m_nPhase, kLeave);
    LeaveAll();
    EXPECT_EQ(TakeHost(), c.calls);
    EXPECT_EQ(g_SceneMgr.m_nBgmIndex, c.nBgmIndex);
    EXPECT_EQ(g_SceneMgr.m_nCurrent, kSceneMenu);
    EXPECT_EQ(g_SceneMgr.m_nPrevious, kSceneOption);
    EXPECT_EQ(TakeDraws().back(), "fill back 0 0 640 480 16");
  }
  // The defaults give the first start's 36 bytes.
  g_GameOption = cGameOption();
  g_SceneMgr.m_nCurrent = kSceneOption;
  EnterMain();
  // Cancel on the row list leaves the scene too, and the file is saved as with the last row.
  Frame(0, 2);
  EXPECT_EQ(TakeSounds(), Ints{kSeCancel});
  LeaveAll();
  EXPECT_EQ(ReadFileBytes("user_data/Option.dat"), HexFixture("user_data/Option_default.dat.hex"));
}

TEST_F(OptionSceneTest, ChangedOptionsAreReadBackAtTheNextStart) {
  g_SceneMgr.m_nCurrent = kSceneOption;
  EnterMain();
  ChooseRow(kVolume);
  Frame(cMenuCursor::kDown, 0);
  // The change must be closed before the next ChooseRow, which would otherwise write its row into
  // the value's cursor level.
  Frame(0, 1);
  ChooseRow(kRankMode);
  Frame(cMenuCursor::kDown, 0);
  Frame(0, 1);
  ChooseRow(kBack);
  LeaveAll();
  // A separate record, so the values checked come from the file and not from g_GameOption.
  cGameOption read;
  ASSERT_EQ(read.Load("user_data\\Option.dat"), 1);
  EXPECT_EQ(read.m_nVolume, 6u);
  // Down lowers a value, so 3, the top of the range, is reached by wrapping from 0.
  EXPECT_EQ(read.m_nRankMode, 3u);
}

}  // namespace
}  // namespace scene_option
}  // namespace qvtest
