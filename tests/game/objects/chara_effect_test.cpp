// Characters drawn with their animations and character effects: each
// effect kind's blit, stepping, pausing and hiding, the end of an effect,
// the animation choice, the frame base, the dying display and the HP and SP
// bars.
#include <gtest/gtest.h>

#include "data_model/anime.h"
#include "data_model/database.h"
#include "game/objects/chara_base.h"
#include "game/objects/chara_effect_draw.h"
#include "game/objects/graphic_cell.h"
#include "game/objects/seq_tables.h"
#include "game/objects/status_gauge.h"
#include "tests/game/objects/objects_fixture.h"
#include "tests/support/platform_host.h"
#include "tests/support/recording_draw_sink.h"

namespace qvtest {
namespace {

cCharaEffect Fx(uint32_t nKind, std::initializer_list<int32_t> params) {
  cCharaEffect r;
  r.m_nKind = nKind;
  int i = 0;
  for (int32_t n : params) r.m_nParam[i++] = n;
  return r;
}

class CharaEffectTest : public ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    for (int n = 0; n < 72; ++n) sink_.SetSurface(OffScreenSurface(n), 1280, 960);
    // Record k has kind k: time 1 (6 frames), the value from 10 to 16 and
    // the kind's further values.
    g_Database.m_vCharaEffect.clear();
    for (uint32_t k = 0; k < kCharaEffectKindCount; ++k)
      g_Database.m_vCharaEffect.push_back(Fx(k, {1, 10, 16, 3, 2}));
    g_Database.m_vCharaEffect[6] = Fx(6, {1, 2});
    g_Database.m_vCharaEffect[14] = Fx(14, {1, 2});
    g_Database.m_vCharaEffect.push_back(Fx(11, {0, 32, 64}));  // 17: time 0
    PrepareCharaEffectTables();
    chara_ = stage_.Charas()[0];
    chara_->UpdateScreenRect();
  }
  void TearDown() override {
    g_Database = cDatabase();
    g_CharaEffectWork.clear();
    g_CharaEffectFwd.clear();
    g_CharaEffectRev.clear();
    TakeCloseRequests();
    ObjectsTest::TearDown();
  }
  // The character's cell rectangle as the sink writes it.
  std::string Rect() const {
    const cDotRect& rc = chara_->m_rcScreen;
    return std::to_string(rc.nLeft) + " " + std::to_string(rc.nTop) + " 32 32";
  }

  cRecordingDrawSink sink_;
  cFakeStage stage_{{"....", ".E..", "...."}};
  cTestChara* chara_ = nullptr;
};

TEST_F(CharaEffectTest, EachKindDrawsThroughItsBlit) {
  struct Case {
    int nKind;
    std::string strFirst;  // the first drawing call, "R" standing for the cell rectangle
  };
  const Case cases[] = {
      {0, "blt back R off4 0 32 t1"},
      {1, "fx 1 back R off4 0 32 32 32 v10 p 3 2 0"},
      {2, "fx 2 back R off4 0 32 32 32 v10 p 3 2 0"},
      {3, "fx 2 back R off4 0 32 32 32 v10 p 3 2 0 vert"},
      {4, "fx 3 back R off4 0 32 32 32 v10 p 3 2 0"},
      {5, "fx 3 back R off4 0 32 32 32 v10 p 3 2 0 vert"},
      {7, "fx 4 back R off4 0 32 32 32 v10 p 0 0 0"},
      {8, "fx 4 back R off4 0 32 32 32 v10 p 0 0 0"},
      {9, "fx 5 back R off4 0 32 32 32 v10 p 3 2 0"},
      {10, "fx 6 back R off4 0 32 32 32 v10 p 3 2 0"},
      {11, "stretch back X off4 0 32 32 32 t1"},
      {13, "fx 8 back R off4 0 32 32 32 v10 p 3 0 0"},
      {14, "fx 9 back R off4 0 32 32 32 v2 p 0 0 0"},
      {15, "fx 10 back R off4 0 32 32 32 v10 p 3 2 0"},
      {16, "fx 11 back R off4 0 32 32 32 v10 p 3 2 0"},
  };
  const cDotRect& rc = chara_->m_rcScreen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nKind);
    chara_->StartEffect(c.nKind, 0, 0);
    sink_.m_vCall.clear();
    chara_->Draw(BackBufferSurface(), 0);
    ASSERT_FALSE(sink_.m_vCall.empty());
    std::string strWant = c.strFirst;
    if (strWant.find(" R ") != std::string::npos) strWant.replace(strWant.find(" R "), 3, " " + Rect() + " ");
    // 拡大 at 10: 22 dots smaller, centred.
    if (strWant.find(" X ") != std::string::npos)
      strWant.replace(strWant.find(" X "), 3,
                      " " + std::to_string(rc.nLeft + 11) + " " + std::to_string(rc.nTop + 11) + " 10 10 ");
    EXPECT_EQ(sink_.m_vCall[0], strWant);
  }
}

TEST_F(CharaEffectTest, TheLensDrawsIntoTheWorkSurfaceFirst) {
  chara_->StartEffect(12, 0, 0);
  chara_->Draw(BackBufferSurface(), 0);
  ASSERT_EQ(sink_.m_vCall.size(), 3u);
  EXPECT_EQ(sink_.m_vCall[0], "fill off71 0 0 32 32 0");
  EXPECT_EQ(sink_.m_vCall[1], "stretch off71 0 0 32 32 off4 0 32 32 32 t1");
  // Centre (16 + 3, 16 + 2), radius sqrt 2 x (3 + 16).
  EXPECT_EQ(sink_.m_vCall[2], "fx 7 back " + Rect() + " off71 0 0 32 32 v10 p 19 18 26");
}

TEST_F(CharaEffectTest, AScaledRotationUsesTheWorkSurface) {
  chara_->SetScale(2, 1, 1);
  chara_->UpdateScreenRect();
  const cDotRect& rc = chara_->m_rcScreen;
  chara_->StartEffect(8, 0, 0);
  chara_->Draw(BackBufferSurface(), 0);
  ASSERT_EQ(sink_.m_vCall.size(), 3u);
  EXPECT_EQ(sink_.m_vCall[0], "fill off71 0 0 64 64 0");
  EXPECT_EQ(sink_.m_vCall[2], "fx 4 back " + std::to_string(rc.nLeft) + " " + std::to_string(rc.nTop) +
                                  " 64 64 off71 0 0 64 64 v10 p 0 0 0");
  // Kind 7 without Direct3D: rotated at the cell size into a square of
  // 45 dots, stretched to 91 over the scaled cell.
  sink_.m_Mode.bDirect3D = 0;
  chara_->StartEffect(7, 0, 0);
  sink_.m_vCall.clear();
  chara_->Draw(BackBufferSurface(), 0);
  ASSERT_EQ(sink_.m_vCall.size(), 3u);
  EXPECT_EQ(sink_.m_vCall[0], "fill off71 0 0 45 45 0");
  EXPECT_EQ(sink_.m_vCall[1], "fx 4 off71 6 6 32 32 off4 0 32 32 32 v10 p 0 0 0");
  EXPECT_EQ(sink_.m_vCall[2], "stretch back " + std::to_string(rc.nLeft + 32 - 45) + " " +
                                  std::to_string(rc.nTop + 32 - 45) + " 91 91 off71 0 0 45 45 t1");
}

TEST_F(CharaEffectTest, StepsUnlessPausedAndEndsToNumberZero) {
  chara_->StartEffect(1, 0, 0);
  chara_->Draw(BackBufferSurface(), 1);
  EXPECT_DOUBLE_EQ(chara_->m_Effect.m_dValue, 10.0);  // paused: drawn, not stepped
  int nFrames = 0;
  while (chara_->m_Effect.m_nNo != 0 && nFrames < 100) {
    chara_->Draw(BackBufferSurface(), 0);
    ++nFrames;
  }
  EXPECT_EQ(nFrames, 7);  // past 16 after 7 steps of 1
  EXPECT_EQ(chara_->m_Effect.m_nKind, 0);
  sink_.m_vCall.clear();
  chara_->Draw(BackBufferSurface(), 0);
  EXPECT_EQ(sink_.m_vCall, (std::vector<std::string>{"blt back " + Rect() + " off4 0 32 t1"}));

  // A hidden character steps without drawing.
  chara_->StartEffect(1, 0, 0);
  sink_.m_vCall.clear();
  chara_->RunEffectHidden(0);
  chara_->m_Entry.m_bTransparent = 1;
  chara_->Draw(BackBufferSurface(), 0);
  EXPECT_TRUE(sink_.m_vCall.empty());
  EXPECT_DOUBLE_EQ(chara_->m_Effect.m_dValue, 12.0);
}

TEST_F(CharaEffectTest, ATimeOfZeroReachesTheEndInOneStep) {
  chara_->StartEffect(17, 0, 0);
  EXPECT_DOUBLE_EQ(chara_->m_Effect.m_dStep, 32.0);
  EXPECT_EQ(chara_->m_Effect.Step(), 0);
  EXPECT_DOUBLE_EQ(chara_->m_Effect.m_dValue, 64.0);
  EXPECT_EQ(chara_->m_Effect.Step(), 1);
  // A value that does not move: the plain sprite for the time (6 frames),
  // then over.
  g_Database.m_vCharaEffect[2] = Fx(2, {1, 20, 20});
  PrepareCharaEffectTables();
  chara_->StartEffect(2, 0, 0);
  EXPECT_EQ(chara_->m_Effect.m_nKind, 0);
  int nFrames = 0;
  while (chara_->m_Effect.m_nNo != 0 && nFrames < 100) {
    sink_.m_vCall.clear();
    chara_->Draw(BackBufferSurface(), 0);
    ++nFrames;
  }
  EXPECT_EQ(nFrames, 7);
  EXPECT_EQ(sink_.m_vCall, (std::vector<std::string>{"blt back " + Rect() + " off4 0 32 t1"}));
  // A blink of time 0 is a timer that ends at once.
  g_Database.m_vCharaEffect[6] = Fx(6, {0, 2});
  PrepareCharaEffectTables();
  chara_->StartEffect(6, 0, 0);
  EXPECT_EQ(chara_->m_Effect.Step(), 1);
}

TEST_F(CharaEffectTest, BlinkingFlipsAtItsInterval) {
  chara_->StartEffect(6, 0, 1);
  std::string strDrawn;
  for (int i = 0; i < 8; ++i) {
    sink_.m_vCall.clear();
    chara_->Draw(BackBufferSurface(), i == 3);  // a paused frame counts nothing
    strDrawn += sink_.m_vCall.empty() ? '.' : '#';
  }
  EXPECT_EQ(strDrawn, "..###..#");  // the paused frame holds the flag
}

TEST_F(CharaEffectTest, AnimeStepChoosesTheCueThatHasReachedItsMark) {
  // Timelines whose cell tells them apart: cell 10 + i for entry i.
  const auto anime = [](int nCell, int nLeadIn, int bCue, int bPaused = 0) {
    cActiveAnime a;
    a.nAnime = nCell;
    a.bCue = bCue;
    a.nLeadIn = nLeadIn;
    a.bPaused = bPaused;
    a.Seq.Load({{FrameEntry(nCell, 100, 0), {kSeqEnd, 0, 0}}});
    return a;
  };
  struct Case {
    const char* name;
    std::vector<cActiveAnime> v;
    int32_t nWant;
  };
  const Case cases[] = {
      {"the smallest lead-in", {anime(1, 5, 1), anime(2, 3, 1), anime(3, 9, 1)}, 2},
      {"a reached cue replaced by a later reached one", {anime(1, 0, 1), anime(2, -2, 1), anime(3, 1, 1)}, 3},
      {"only by a greater lead-in", {anime(1, 0, 1), anime(2, -2, 1), anime(3, -5, 1)}, 2},
      {"the run command only when nothing is taken", {anime(1, 0, 0), anime(2, 4, 1)}, 1},
      {"a cue before it wins", {anime(2, 4, 1), anime(1, 0, 0)}, 2},
      {"paused entries are skipped", {anime(1, 0, 1, 1), anime(2, 8, 1)}, 2},
      {"nothing: the basic animation", {anime(1, 0, 1, 1)}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chara_->m_lAnime.assign(c.v.begin(), c.v.end());
    EXPECT_EQ(chara_->AnimeStep(0), c.nWant);
  }
  // An entry at its end mark is removed.
  chara_->m_lAnime.clear();
  cActiveAnime a = anime(4, 0, 0);
  a.Seq.Load({{FrameEntry(4, 0, 0), {kSeqEnd, 0, 0}}});
  chara_->m_lAnime.push_back(a);
  chara_->AnimeStep(0);
  EXPECT_TRUE(chara_->m_lAnime.empty());
}

TEST_F(CharaEffectTest, SetAnimeSetBuildsTheFourBasicAnimations) {
  cAnimeSet set;
  set.m_vAnime.assign(kAnimeSlotCount, cAnime());
  cAnimeFrame f;
  f.m_nCell = 5;
  f.m_nTime = 2;
  set.m_vAnime[kAnimeStand].m_vFrame = {f};
  f.m_nCell = 6;
  set.m_vAnime[kAnimeStand].m_vFrame.push_back(f);
  g_Database.m_vAnimeSet.push_back(set);
  chara_->SetAnimeSet(1, 0);
  const cAnimeSeq::SequenceList& v = chara_->m_Anime.Seq.Sequences();
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[kAnimeStand], (cAnimeSeq::Sequence{{5, 12, 0}, {6, 12, 0}, {cAnimeSeq::kRestart, 0, 1}}));
  EXPECT_EQ(chara_->AnimeStep(0), 5);

  // A bad index is reported and takes record 0.
  chara_->SetAnimeSet(9, 0);
  EXPECT_EQ(TakeCloseRequests(), 1);
  EXPECT_EQ(chara_->m_Anime.Seq.Sequences()[kAnimeStand].size(),
            g_Database.m_vAnimeSet[0].m_vAnime[kAnimeStand].m_vFrame.size() + 1);
}

TEST_F(CharaEffectTest, FrameOffsetSumsTheSetsOffsets) {
  cAnimeSet& set = g_Database.m_vAnimeSet[0];
  set.m_nFlyShift = 1;
  set.m_nBlockShift = 10;
  set.m_nInvincibleShift = 100;
  chara_->m_Entry.m_sGraphicShift = 1000;
  GraphicCell cell;
  EXPECT_EQ(chara_->FrameOffset(cell), 1000);
  chara_->m_bFly = 1;
  chara_->m_Entry.m_bBlock = 1;
  EXPECT_EQ(chara_->FrameOffset(cell), 1011);
  chara_->m_nInvulnerable = 5;
  EXPECT_EQ(chara_->FrameOffset(cell), 1111);
  EXPECT_EQ(cell.m_bColorMod, 0);
  g_SystemData.m_bInvincibleEffect = 1;
  chara_->m_Entry.m_byInvincibleColor = 1;
  EXPECT_EQ(chara_->FrameOffset(cell), 1111);
  EXPECT_EQ(cell.m_bColorMod, 1);
  EXPECT_EQ(static_cast<uint32_t>(cell.m_nModColor), 0xFF8080FFu);
  // The modulation goes with the plain drawing.
  chara_->m_bFly = 0;
  chara_->m_Entry.m_bBlock = 0;
  chara_->m_Entry.m_sGraphicShift = 0;
  set.m_nInvincibleShift = 0;
  chara_->Draw(BackBufferSurface(), 0);
  EXPECT_EQ(sink_.m_vCall.back(), "fx 0 back " + Rect() + " off4 0 32 32 32 v0 p 0 0 0 mod FF8080FF");
}

TEST_F(CharaEffectTest, DyingEndsWithTheEffectOrASecondLater) {
  // An enemy: done when the effect has ended.
  chara_->StartEffect(1, 0, 0);
  int nFrames = 1;
  while (!chara_->DrawDying(BackBufferSurface(), 0) && nFrames < 100) ++nFrames;
  EXPECT_EQ(nFrames, 7);
  cTestChara* pNone = stage_.AddChara(FakeEntry(1, 1), 2, 2);
  EXPECT_EQ(pNone->DrawDying(BackBufferSurface(), 0), 1);  // no effect

  // The player: the effect, then 60 unpaused frames; paused ones do not
  // count.
  cTestChara* pHero = stage_.AddChara(FakeEntry(0, 0), 3, 2);
  pHero->StartEffect(1, 0, 0);
  nFrames = 0;
  int nPaused = 0;
  for (;;) {
    const int bPaused = nFrames % 10 == 9;
    nPaused += bPaused;
    ++nFrames;
    if (pHero->DrawDying(BackBufferSurface(), bPaused) || nFrames > 200) break;
  }
  EXPECT_EQ(nFrames - nPaused, 7 + 61);
}

TEST_F(CharaEffectTest, GaugesShowTheChangeAndWarn) {
  g_SystemData.m_vStatus.assign(5, cSysParam());
  g_SystemData.m_vStatus[kStatusHP].m_nBarLimit = 3;
  g_SystemData.m_vStatus[kStatusSP].m_nBarLimit = 50;
  g_SystemData.m_vStatus[kStatusSP].m_nBarUnit = 1;
  EXPECT_EQ(IsStatusWarning(kStatusHP, 3, 10), 1);
  EXPECT_EQ(IsStatusWarning(kStatusHP, 4, 10), 0);
  EXPECT_EQ(IsStatusWarning(kStatusSP, 5, 10), 1);
  EXPECT_EQ(IsStatusWarning(kStatusSP, 6, 10), 0);
  EXPECT_EQ(IsStatusWarning(kStatusSP, 0, 0), 0);  // no maximum, no warning
  EXPECT_EQ(IsStatusWarning(9, 0, 10), 0);

  chara_->m_Entry.m_nHP = 10;
  chara_->m_nHP = 10;
  chara_->ChangeHP(-8, 1, 1);  // 2 left: 10 dots, 40 lost
  const cDotRect& rc = chara_->m_rcScreen;
  const std::string strAt = std::to_string(rc.nLeft - 9) + " " + std::to_string(rc.nTop - 3);
  const std::string strLostAt = std::to_string(rc.nLeft - 9 + 10) + " " + std::to_string(rc.nTop - 3);
  chara_->DrawHpGauge(BackBufferSurface());
  EXPECT_EQ(sink_.m_vCall, (std::vector<std::string>{"blt back " + strAt + " 50 2 off50 0 208 t1",
                                                     "blt back " + strAt + " 10 2 off50 0 212 t1",
                                                     "blt back " + strLostAt + " 40 2 off50 0 214 t1"}));
  // The lost part shrinks by 40 / 60 a frame while the timer is 60 or
  // more, then is gone.
  for (int i = 0; i < 29; ++i) chara_->DrawHpGauge(BackBufferSurface());
  sink_.m_vCall.clear();
  chara_->DrawHpGauge(BackBufferSurface());  // timer 90
  ASSERT_EQ(sink_.m_vCall.size(), 3u);
  EXPECT_EQ(sink_.m_vCall[2], "blt back " + strLostAt + " 20 2 off50 0 214 t1");
  for (int i = 0; i < 30; ++i) chara_->DrawHpGauge(BackBufferSurface());
  sink_.m_vCall.clear();
  chara_->DrawHpGauge(BackBufferSurface());  // timer 59
  EXPECT_EQ(sink_.m_vCall.size(), 2u);
  for (int i = 0; i < 59; ++i) chara_->DrawHpGauge(BackBufferSurface());
  sink_.m_vCall.clear();
  chara_->DrawHpGauge(BackBufferSurface());
  EXPECT_TRUE(sink_.m_vCall.empty());  // the timer ran out

  // A gain: the gained part over the end of the value bar, in the normal
  // row once above the threshold.
  chara_->ChangeHP(4, 1, 1);  // 6: 30 dots, 20 gained
  sink_.m_vCall.clear();
  chara_->DrawHpGauge(BackBufferSurface());
  EXPECT_EQ(sink_.m_vCall, (std::vector<std::string>{"blt back " + strAt + " 50 2 off50 0 208 t1",
                                                     "blt back " + strAt + " 30 2 off50 0 210 t1",
                                                     "blt back " + strLostAt + " 20 2 off50 0 216 t1"}));

  // No maximum: no bar at all.
  sink_.m_vCall.clear();
  chara_->m_Entry.m_nSP = 0;
  chara_->m_SPBar.nFrames = 120;
  chara_->DrawSpGauge(BackBufferSurface());
  EXPECT_TRUE(sink_.m_vCall.empty());
}

}  // namespace
}  // namespace qvtest
