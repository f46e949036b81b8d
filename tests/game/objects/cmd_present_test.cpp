// The presentation commands through the dispatch table, and the effect and
// picture objects they make.
#include <gtest/gtest.h>

#include <memory>

#include "data_model/database.h"
#include "data_model/effect.h"
#include "data_model/media.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/cmd_table.h"
#include "game/objects/msg_obj.h"
#include "game/objects/play_digest.h"
#include "game/objects/seq_tables.h"
#include "game/objects/stage_world.h"
#include "tests/game/objects/flow_fixture.h"
#include "tests/game/objects/objects_fixture.h"
#include "tests/support/platform_host.h"
#include "tests/support/recording_draw_sink.h"

namespace qvtest {
namespace {

// Fixture that feeds hand-built commands straight to the dispatch table, without running a flow.
// Results are read from three places: the fields of the objects placed in the stage's lists, the
// call strings the fake stage logs, and the call strings the recording sink logs.
class CmdPresentTest : public ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    for (int n = 0; n < 72; ++n) sink_.SetSurface(OffScreenSurface(n), 1280, 960);
    // Effect 1: 32 x 24 cells, three frames of a tenth, enlarging.
    cEffect& fx = g_Database.m_vEffect[1];
    fx.m_nWidth = 32;
    fx.m_nHeight = 24;
    fx.m_bEnlarge = 1;
    fx.m_vFrame.assign(3, cEffectFrame());
    for (uint32_t i = 0; i < 3; ++i) fx.m_vFrame[i].m_nCell = i;
    // The sequence list is built from the database, so this has to come after the frames above are
    // filled in.
    BuildEffectSeqList(g_EffectSeqList);
    // A 64 x 48 surface holds two 32 x 24 cells across and two down, so cell 2 starts the second
    // row at source point (0, 24).
    sink_.SetSurface(EffectSurface(1, 0), 64, 48);
    sink_.SetSurface(EffectSurface(1, 1), 64, 48);
    g_Database.m_vPicture[1].m_strPath = "bmp\\picture\\a.bmp";
    // The copy lands at index 2, which the next line relies on, so the vector must hold exactly
    // two entries before this.
    g_Database.m_vPicture.push_back(g_Database.m_vPicture[1]);
    g_Database.m_vPicture[2].m_strPath = "bmp\\picture\\b.bmp";
    sink_.SetPictureSize("bmp\\picture\\a.bmp", 200, 100);
    chara_ = stage_.Charas()[1];
    stage_.m_ScrollX.m_dPos = 100;
    stage_.m_ScrollY.m_dPos = 50;
    // The scroll must be set before the screen rectangles are refreshed, because the expected
    // positions below are worked out from those rectangles.
    chara_->UpdateScreenRect();
    stage_.Hero()->UpdateScreenRect();
  }
  void TearDown() override {
    // The database and the sequence list are globals and the close requests and shown boxes pile
    // up outside the fixture, so all of them are emptied here to keep one test from changing the
    // counts of the next.
    g_Database = cDatabase();
    g_EffectSeqList.clear();
    TakeCloseRequests();
    TakeShownBoxes();
    ObjectsTest::TearDown();
  }
  // Runs a character command of the kind with the parameters.
  void Run(int nKind, std::vector<int32_t> vParam) {
    cEdCmd cmd = Cmd(nKind, 0, false, std::move(vParam));
    cCmdRun run;
    // The run points at the local command, so both are valid just for the length of this call; a
    // handler must not be expected to find the command afterwards.
    run.m_pCmd = &cmd;
    CharaCmdTable[nKind](*chara_, run);
  }
  // "エフェクトの実行" with position kind, x, y, offsets, scale, pause, unit.
  void Effect(int nEffect, int nPos, int x, int y, int ox, int oy, int nScale = 100, int bPause = 0,
              int bDots = 0) {
    Run(kCmdEffect, {nEffect, nPos, x, y, ox, oy, nScale, bPause, bDots});
  }
  // "ピクチャーの表示" with show, position, picture, scale, mode, time, pause,
  // and an ID when nId is 1 or more.
  void Picture(int bShow, int nPos, int nPicture, int nScale = 100, int nMode = 1, int nTime = 0,
               int bPause = 0, int nId = 0) {
    // The order of these sixteen values is the command's parameter layout. The ID takes two
    // places, a flag at index 12 and the number at index 13, so nId 0 means a picture without an
    // ID.
    Run(kCmdPicture,
        {bShow, nPos, nPicture, 0, 0, 0, 0, nScale, nMode, nTime, bPause, 0, nId > 0, nId, 0, 0});
  }

  static constexpr int kCmdEffect = 29;
  static constexpr int kCmdPicture = 32;
  cRecordingDrawSink sink_;
  cFakeStage stage_{{"P.........", "....E.....", ".........."}};
  cTestChara* chara_ = nullptr;
};

TEST_F(CmdPresentTest, EffectPositionsAndSizes) {
  const cDotRect& rc = chara_->m_rcScreen;
  const cDotRect& hero = stage_.Hero()->m_rcScreen;
  struct Case {
    int nPos, x, y, bDots, nScale;
    double dX, dY;
    int w, h;
  };
  // Positions are stage dots: screen-based kinds add the scroll (100, 50), stage-based kinds add
  // the 320-dot margin instead. Kind 0 centres on a 640 x 480 screen, so x is 100 + 320 - 16 + 3 =
  // 407. Kinds 3 and 5 place the top-left corner. Kinds 4 and 6 subtract half the effect's size,
  // and in block units kind 4 also adds 16 to reach the block's centre.
  const Case cases[] = {
      {0, 0, 0, 0, 100, 100 + 320 - 16 + 3, 50 + 240 - 12 + 4, 32, 24},
      {1, 0, 0, 0, 100, rc.nLeft + 16 + 100 - 16 + 3.0, rc.nTop + 16 + 50 - 12 + 4.0, 32, 24},
      {2, 0, 0, 0, 100, hero.nLeft + 16 + 100 - 16 + 3.0, hero.nTop + 16 + 50 - 12 + 4.0, 32, 24},
      {3, 2, 1, 0, 100, 100 + 64 + 3, 50 + 32 + 4, 32, 24},
      {3, 2, 1, 1, 100, 100 + 2 + 3, 50 + 1 + 4, 32, 24},
      {4, 2, 1, 0, 100, 100 + 64 - 16 + 16 + 3, 50 + 32 - 12 + 16 + 4, 32, 24},
      {5, 2, 1, 0, 100, 320 + 64 + 3, 320 + 32 + 4, 32, 24},
      {6, 2, 1, 1, 100, 320 + 2 - 16 + 3, 320 + 1 - 12 + 4, 32, 24},
      {3, 0, 0, 1, 150, 100 + 3, 50 + 4, 48, 36},
      {3, 0, 0, 1, 0, 100 + 3, 50 + 4, 0, 0},              // scale 0 draws nothing
      {3, 0, 0, 1, 1000000, 100 + 3, 50 + 4, 4096, 4096},  // sizes stop at 4096
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nPos);
    // Each case needs an empty list, since the size check expects one effect and the last one is
    // inspected.
    stage_.m_Effects.Clear();
    Effect(1, c.nPos, c.x, c.y, 3, 4, c.nScale, 0, c.bDots);
    ASSERT_EQ(stage_.m_Effects.Size(), 1u);
    const cEffectObj& fx = TimedBack<cEffectObj>(stage_.m_Effects);
    EXPECT_DOUBLE_EQ(fx.m_dX, c.dX);
    EXPECT_DOUBLE_EQ(fx.m_dY, c.dY);
    EXPECT_EQ(fx.m_nWidth, c.w);
    EXPECT_EQ(fx.m_nHeight, c.h);
  }
}

TEST_F(CmdPresentTest, AnEffectPlaysItsFramesAndEnds) {
  Effect(1, 5, 0, 0, 0, 0);
  cEffectObj& fx = TimedBack<cEffectObj>(stage_.m_Effects);
  std::vector<std::string> vFrames;
  int nFrames = 0;
  // Update returns nonzero once the effect is over, and that call is not counted. The limit of 100
  // keeps a never-ending effect from hanging the test.
  while (!fx.Update(BackBufferSurface(), 0) && nFrames < 100) {
    ++nFrames;
    vFrames.push_back(sink_.m_vCall.back());
  }
  EXPECT_EQ(nFrames, 17);  // three frames of six, the end mark in the 18th
  // The effect sits at stage dot (320, 320), and taking off the scroll (100, 50) gives the drawn
  // point (220, 270).
  EXPECT_EQ(vFrames[0], "blt back 220 270 32 24 eff2 0 0 t1");
  EXPECT_EQ(vFrames[6], "blt back 220 270 32 24 eff2 32 0 t1");
  EXPECT_EQ(vFrames[12], "blt back 220 270 32 24 eff2 0 24 t1");
  EXPECT_EQ(fx.Update(BackBufferSurface(), 0), 1);  // and stays over

  // Paused, it holds its frame unless it pauses the game itself; scaled,
  // it stretches from the second surface.
  Effect(1, 5, 0, 0, 0, 0, 200);
  cEffectObj& big = TimedBack<cEffectObj>(stage_.m_Effects);
  // Thirty updates are more than the 18 that end a running effect, so a return of 0 throughout and
  // a source still at (0, 0) show that the pause holds the first frame.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(big.Update(BackBufferSurface(), 1), 0);
  EXPECT_EQ(sink_.m_vCall.back(), "stretch back 220 270 64 48 eff3 0 0 32 24 t1");
}

TEST_F(CmdPresentTest, EffectZeroRemovesEveryEffectAndPauseWaitsForTheLength) {
  stage_.m_nPauseResult = 1;
  // The pausing command owns its effect: the nested loop's frames play it
  // to its end, neither their sweep nor effect 0 frees it; the command
  // removes it afterwards.
  int nSeen = 0;
  stage_.m_fnPause = [&] {
    // A failed ASSERT leaves just this lambda, not the test. nSeen is set on the last line so that
    // the check after the command also catches a callback that never ran or gave up early.
    ASSERT_EQ(stage_.m_Effects.Size(), 1u);
    const cSceneObj& fx = *stage_.m_Effects.Objects().front();
    for (int i = 0; i < 18; ++i) stage_.m_Effects.DrawAll(BackBufferSurface(), 1, 1);
    EXPECT_EQ(fx.m_bFinished, 1);
    // This is a second command issued while the first is still inside its pause, so the removal
    // must pass over an effect that has an owner.
    Effect(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(stage_.m_Effects.Size(), 1u);
    nSeen = 1;
  };
  Effect(1, 0, 0, 0, 0, 0, 100, 1);
  stage_.m_fnPause = nullptr;
  EXPECT_EQ(nSeen, 1);
  EXPECT_TRUE(stage_.m_Effects.Empty());
  // The last number is the length of the wait: three frames of one tenth at 6 game frames a tenth
  // make 18.
  EXPECT_EQ(stage_.m_vCall.back(), "PauseFrameLoop 2 0 0 18");
  Effect(1, 0, 0, 0, 0, 0);
  Effect(1, 0, 0, 0, 0, 0);
  EXPECT_EQ(stage_.m_Effects.Size(), 2u);
  Effect(0, 0, 0, 0, 0, 0);
  EXPECT_TRUE(stage_.m_Effects.Empty());
}

TEST_F(CmdPresentTest, TheHitEffectIsTheSameForTheSameSeed) {
  cHitBox a;
  a.dLeft = 100;
  a.dTop = 100;
  a.dRight = 131;
  a.dBottom = 131;
  cHitBox b = a;
  b.dLeft = 120;
  b.dRight = 151;
  const auto make = [&](uint32_t nSeed) {
    // Reseeding puts the stage's generator back to the same start, so the second run must repeat
    // all sixteen coordinates exactly, not just nearly.
    stage_.m_Rand.Seed(nSeed);
    std::vector<double> v;
    for (int i = 0; i < 8; ++i) {
      cEffectObj fx;
      fx.CreateAtContact(1, a, b, 2);
      v.push_back(fx.m_dX);
      v.push_back(fx.m_dY);
      EXPECT_EQ(fx.m_nWidth, 64);
      // Centre (125.5, 115.5), moved by at most 8 dots, less half the size.
      EXPECT_GE(fx.m_dX, 125.5 - 8 - 32);
      // The size is doubled to 64, so half of it is 32 and the left edge has to lie between 85.5
      // and 101.5.
      EXPECT_LE(fx.m_dX, 125.5 + 8 - 32);
    }
    return v;
  };
  EXPECT_EQ(make(77), make(77));
  g_Database.m_vEffect[1].m_bEnlarge = 0;
  cEffectObj fx;
  // With enlarging switched off in the record, the factor 3 is ignored and the cell keeps its own
  // 32 dots.
  fx.CreateAtContact(1, a, b, 3);
  EXPECT_EQ(fx.m_nWidth, 32);
  EXPECT_EQ(fx.m_bScaled, 0);
}

TEST_F(CmdPresentTest, GraphicAnimationsAndEffectsOfTheCharacter) {
  Run(26, {4, 7, -2});
  EXPECT_EQ(chara_->m_Entry.m_byGraphicKind, 4);
  EXPECT_EQ(chara_->m_nGraphic, 7);
  EXPECT_EQ(chara_->m_Entry.m_wGraphicNo, 7);
  EXPECT_EQ(chara_->m_Entry.m_sGraphicShift, -2);

  // A bad AnimeSet index is reported and the first record is used.
  Run(27, {5});
  // Taking the requests also resets their count, so the check after the valid index 0 sees new
  // requests alone.
  EXPECT_EQ(TakeCloseRequests(), 1);
  EXPECT_EQ(chara_->m_Anime.Seq.Sequences().size(), 4u);
  Run(27, {0});
  EXPECT_EQ(TakeCloseRequests(), 0);

  Run(28, {1, 0});
  Run(28, {0, 0});
  ASSERT_EQ(chara_->m_lAnime.size(), 2u);
  EXPECT_EQ(chara_->m_lAnime.front().nAnime, 0);  // the newest first
  EXPECT_EQ(chara_->m_lAnime.front().bCue, 0);
  EXPECT_EQ(chara_->m_lAnime.front().nSerial, -1);
  cActiveAnime cue;
  cue.nAnime = 1;
  cue.bCue = 1;
  // The list now reads 0, 1, cue 1. Ending animation 1 must take out the middle entry and leave
  // the cue with the same number at the back.
  chara_->m_lAnime.push_back(cue);
  Run(28, {1, 1});  // ends only this command's animation 1
  ASSERT_EQ(chara_->m_lAnime.size(), 2u);
  EXPECT_EQ(chara_->m_lAnime.back().bCue, 1);

  g_Database.m_vCharaEffect[1].m_nKind = 6;
  // The tables depend on the effect kind set on the line before, so they are prepared after that
  // edit.
  PrepareCharaEffectTables();
  Run(30, {1, 2, 1});
  EXPECT_EQ(chara_->m_Effect.m_nNo, 1);
  EXPECT_EQ(chara_->m_Effect.m_nRunType, 2);
  EXPECT_EQ(chara_->m_Effect.m_bLoop, 1);
  Run(30, {0, 0, 0});
  EXPECT_EQ(chara_->m_Effect.m_nNo, 0);
  // TearDown does not empty these global tables, so the test that filled them does it.
  g_CharaEffectWork.clear();
  g_CharaEffectFwd.clear();
  g_CharaEffectRev.clear();
}

TEST_F(CmdPresentTest, ScreenSoundAndMusicGoToTheScene) {
  sink_.m_bVirtualBack = 1;
  Run(31, {3, 1, 0});
  Run(31, {0, 0, 0});
  sink_.m_Mode.bDirect3D = 0;
  // The earlier effect 0 switched the virtual back buffer off, so it is turned on again to show
  // that without Direct3D the same command leaves it alone.
  sink_.m_bVirtualBack = 1;
  Run(31, {0, 0, 0});
  Run(33, {10, 20, 30, 50, 0, 5, 1, 2});
  // With two layers the accepted numbers are 1 and 2. Layers 0 and 3 are dropped without a call,
  // which is why the log holds a single SetBackShown.
  stage_.m_nBackLayers = 2;
  Run(34, {0, 1});
  Run(34, {2, 2});
  Run(34, {3, 0});
  Run(35, {4});
  stage_.m_ScrollX.m_dPos = 5000;  // the character is off the screen
  Run(35, {5});
  // Built by hand because Run gives no access to the sound flag. With the flag off, sound 6 plays
  // although the character is off the screen, while sound 5 above stays silent.
  cEdCmd cmd = Cmd(35, 0, false, {6});
  cmd.m_bSoundInScreen = 0;
  cCmdRun run;
  run.m_pCmd = &cmd;
  CharaCmdTable[35](*chara_, run);
  Run(36, {3, 1});
  Run(36, {0, 0});
  EXPECT_EQ(stage_.m_vCall,
            (std::vector<std::string>{"StartScrEffect 3 1 0", "StartScrEffect 0 0 0", "StartScrEffect 0 0 0",
                                      "SetScreenColor 10 20 30 50 0 5 1 2", "SetBackShown 2 2", "PlayDbSE 4",
                                      "PlayDbSE 6", "BgmCommand 3 1", "BgmCommand 0 0"}));
  // The virtual back buffer went off with effect 0 under Direct3D only.
  EXPECT_EQ(std::count(sink_.m_vCall.begin(), sink_.m_vCall.end(), "virback 0"), 1);
}

TEST_F(CmdPresentTest, PicturesShowReplaceAndErase) {
  Picture(1, 0, 1, 50, 1, 0, 0, 3);
  ASSERT_EQ(stage_.m_Pictures.Size(), 1u);
  EXPECT_EQ(TimedFront<cPictureObj>(stage_.m_Pictures).m_nWidth, 100);
  EXPECT_EQ(TimedFront<cPictureObj>(stage_.m_Pictures).m_nHeight, 50);
  EXPECT_EQ(sink_.m_vCall.back(),
            "load pic0 bmp\\picture\\a.bmp s1");  // scaled under Direct3D: system memory
  // The same ID and file: the surface is reused in place.
  sink_.m_vCall.clear();
  // The scale changes from 50 to 100 here, yet nothing is loaded again: the file decides whether a
  // surface is reused, not the scale.
  Picture(1, 3, 1, 100, 1, 0, 0, 3);
  EXPECT_TRUE(sink_.m_vCall.empty());
  ASSERT_EQ(stage_.m_Pictures.Size(), 1u);
  EXPECT_EQ(TimedFront<cPictureObj>(stage_.m_Pictures).m_nPos, 3);
  // Another file: released and loaded into the same slot.
  Picture(1, 3, 2, 100, 1, 0, 0, 3);
  EXPECT_EQ(sink_.m_vCall, (std::vector<std::string>{"release pic0", "load pic0 bmp\\picture\\b.bmp s0"}));
  Picture(1, 0, 1, 100, 1, 0, 0, 4);
  // Without an ID a picture replaces nothing and takes the next free slot, so slots 0, 1 and 2 are
  // now in use.
  Picture(1, 0, 1);
  EXPECT_EQ(stage_.m_Pictures.Size(), 3u);
  EXPECT_EQ(stage_.m_PictureSlots.Count(), 3);

  // Erase by ID, a missing ID, then all.
  sink_.m_vCall.clear();
  Picture(0, 0, 0, 100, 1, 0, 0, 4);
  // No picture has ID 9. The command must do nothing here and not fall back to erasing all, which
  // is what an erase without an ID does.
  Picture(0, 0, 0, 100, 1, 0, 0, 9);
  EXPECT_EQ(sink_.m_vCall, (std::vector<std::string>{"release pic1"}));
  EXPECT_EQ(stage_.m_Pictures.Size(), 2u);
  Picture(0, 0, 0);
  EXPECT_TRUE(stage_.m_Pictures.Empty());
  EXPECT_FALSE(stage_.m_PictureSlots.InUse(0));
  EXPECT_FALSE(stage_.m_PictureSlots.InUse(2));
}

TEST_F(CmdPresentTest, PicturesGoToSystemMemoryWhenScaledOrShortOfVideoMemory) {
  struct Case {
    int bDirect3D, bLow, nScale;
    const char* want;
  };
  const Case cases[] = {
      {1, 0, 100, "s0"},
      {1, 0, 99, "s1"},
      {1, 1, 100, "s1"},
      {0, 1, 50, "s0"},
  };
  for (const Case& c : cases) {
    sink_.m_Mode.bDirect3D = c.bDirect3D;
    sink_.m_bVideoMemoryLow = c.bLow;
    Picture(1, 0, 1, c.nScale);
    // These pictures have no ID and pile up, so the slot number in the log differs from case to
    // case. Comparing the last two characters leaves just the memory flag.
    EXPECT_EQ(sink_.m_vCall.back().substr(sink_.m_vCall.back().size() - 2), c.want)
        << c.bDirect3D << c.bLow << c.nScale;
  }
}

TEST_F(CmdPresentTest, APictureThatCannotBeLoadedClosesTheGame) {
  sink_.m_bLoadFails = 1;
  Picture(1, 0, 2);
  EXPECT_TRUE(stage_.m_Pictures.Empty());
  const std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "bmp\\picture\\b.bmp 読み込み失敗！");
  EXPECT_EQ(TakeCloseRequests(), 1);
  // A failed load has to give its slot back as well as drop the object, or the slot would stay
  // taken with no picture to release it.
  EXPECT_FALSE(stage_.m_PictureSlots.InUse(0));
}

TEST_F(CmdPresentTest, APausingPictureGoesWithThePause) {
  // The nested loop draws the picture past its time and sweeps: the
  // command still holds it, and removes it after the pause.
  int nSeen = 0;
  stage_.m_fnPause = [&] {
    ASSERT_EQ(stage_.m_Pictures.Size(), 1u);
    cPictureObj& pic = TimedFront<cPictureObj>(stage_.m_Pictures);
    EXPECT_NE(pic.m_pOwner, nullptr);
    // Time 3 is 18 frames, so 20 draws run past the end. The picture advances even though the game
    // is paused, because it is the one doing the pausing.
    for (int i = 0; i < 20; ++i) stage_.m_Pictures.DrawAll(BackBufferSurface(), 1, 0);
    stage_.m_Pictures.Sweep();
    RemoveAllPictures();
    EXPECT_EQ(stage_.m_Pictures.Size(), 1u);
    // Reading through the reference is valid because the owned picture survived both the sweep and
    // the removal above.
    EXPECT_EQ(pic.m_bFinished, 1);
    nSeen = 1;
  };
  Picture(1, 0, 1, 100, 2, 3, 1);
  stage_.m_fnPause = nullptr;
  EXPECT_EQ(nSeen, 1);
  EXPECT_EQ(stage_.m_vCall.back(), "PauseFrameLoop 3 0 0 18");
  EXPECT_TRUE(stage_.m_Pictures.Empty());
  EXPECT_FALSE(stage_.m_PictureSlots.InUse(0));
  // Mode 0 with no time asks for a different wait: the third number becomes 1 and the length 0.
  Picture(1, 0, 1, 100, 0, 0, 1);
  EXPECT_EQ(stage_.m_vCall.back(), "PauseFrameLoop 3 0 1 0");
}

TEST_F(CmdPresentTest, AnchoredPicturesStayOrFollowByTheSwitch) {
  Picture(1, 1, 1);  // on this character's centre: 200 x 100
  cPictureObj& pic = TimedBack<cPictureObj>(stage_.m_Pictures);
  // A copy, not a reference, because the character's rectangle is moved below and the expected
  // values need the old one.
  const cDotRect rc = chara_->m_rcScreen;
  pic.Update(BackBufferSurface(), 0);
  EXPECT_EQ(pic.m_nDrawX, rc.nLeft + 16 - 100);
  EXPECT_EQ(pic.m_nDrawY, rc.nTop + 16 - 50);
  EXPECT_EQ(sink_.m_vCall.back(), "blt back " + std::to_string(pic.m_nDrawX) + " " +
                                      std::to_string(pic.m_nDrawY) + " 200 100 pic0 0 0 t1");
  chara_->m_rcScreen.nLeft += 40;
  pic.Update(BackBufferSurface(), 0);
  EXPECT_EQ(pic.m_nDrawX, rc.nLeft + 16 - 100);
  // With the older behaviour switched on, the picture is placed from the character's current
  // rectangle, so the 40-dot move shows up at once.
  g_SystemData.m_bOld817to832 = 1;
  pic.Update(BackBufferSurface(), 0);
  EXPECT_EQ(pic.m_nDrawX, rc.nLeft + 40 + 16 - 100);
  // The scroll moves a stage-anchored picture on the screen.
  g_SystemData.m_bOld817to832 = 0;
  stage_.m_ScrollX.m_dPos += 10;
  pic.Update(BackBufferSurface(), 0);
  // The anchor is again the point fixed at creation, without the 40 dots, and a scroll of 10 to
  // the right draws it 10 further left.
  EXPECT_EQ(pic.m_nDrawX, rc.nLeft + 16 - 100 - 10);
}

TEST_F(CmdPresentTest, TimedObjectsJoinTheDigestAndGoAtTheEnd) {
  const auto digest = [&] {
    // A fresh digest for each call, so two values differ only when the world itself does.
    cPlayDigest d;
    DigestWorld(stage_, d);
    return d.Value();
  };
  const uint64_t nEmpty = digest();
  Effect(1, 0, 0, 0, 0, 0);
  const uint64_t nOne = digest();
  EXPECT_NE(nOne, nEmpty);
  stage_.m_Effects.DrawAll(BackBufferSurface(), 0, 1);
  EXPECT_NE(digest(), nOne);  // its frame moved on
  // The item popup and the message box below share the overlay list, which accounts for the size
  // of 2.
  ShowItemPopup(*chara_, 2, 1, 0);
  Picture(1, 0, 1);
  cMsgSetup s;
  s.strText = "x";
  auto pMsg = std::make_unique<cMsgObj>();
  pMsg->Init(s);
  stage_.m_Overlays.Add(std::move(pMsg));
  EXPECT_EQ(stage_.m_Overlays.Size(), 2u);
  stage_.ClearTimedObjects();
  // Equal to the value taken before anything was shown, so clearing must leave no trace of
  // effects, pictures or overlays in the digest.
  EXPECT_EQ(digest(), nEmpty);
  EXPECT_FALSE(stage_.m_MsgSlots.InUse(0));
  EXPECT_FALSE(stage_.m_PictureSlots.InUse(0));
  // A finished effect leaves its list.
  Effect(1, 0, 0, 0, 0, 0);
  // The 18th draw reaches the end mark, and that same call takes the finished effect out of the
  // list, since no separate sweep follows.
  for (int i = 0; i < 18; ++i) stage_.m_Effects.DrawAll(BackBufferSurface(), 0, 1);
  EXPECT_TRUE(stage_.m_Effects.Empty());
}

}  // namespace
}  // namespace qvtest
