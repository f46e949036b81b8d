// The screen effects over a recording draw sink with the real effect
// states of a small ScrEffect database: each kind's frames as drawing
// calls, their timelines from start to end, freeze, the end switching the
// virtual back buffer off, and damaged parameters kept in range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "data_model/database.h"
#include "data_model/ed_stage.h"
#include "game/objects/player.h"
#include "game/objects/stage_objects.h"
#include "game/shell/scene_stage.h"
#include "game/shell/scr_effect_proc.h"
#include "game/shell/scr_effect_values.h"
#include "game/shell/stage_load.h"
#include "tests/game/shell/scene_fakes.h"
#include "tests/support/recording_draw_sink.h"

namespace qvtest {
namespace {

using Log = std::vector<std::string>;

// The stage's other drawing steps stand aside: the backgrounds are noted,
// the rest draws nothing.
class EffectScene : public cSceneStage {
 public:
  explicit EffectScene(Log& log) : log_(log) {}
  void DrawBacks(int nPass) override { log_.push_back("DrawBacks " + std::to_string(nPass)); }
  void ScrollBacks() override {}
  void DrawPictures(int, int) override {}
  void DrawBlockLayer(int) override {}
  void DrawCharaMarks() override {}
  void BandCharaPictures() override {}
  void DrawSightMask() override {}
  void DrawStatusDisplay() override {}
  void DrawTimeCount(int) override {}
  void DrawScreenColor(int) override {}

 private:
  Log& log_;
};

const char kCopyA[] = "blt off68 0 0 640 480 back 0 0 t0";
const char kCopyB[] = "blt off69 0 0 640 480 back 0 0 t0";
const char kFill[] = "fill back 0 0 640 480 16";

class ScrEffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_PlayerList.clear();
    sink_.m_bVirtualBack = 1;
  }
  void TearDown() override {
    g_PlayerList.clear();
    g_Database.m_vScrEffect.clear();
    MakeEffectWorkCopies();
    BuildScrEffectStates(g_ScrEffectFwd, g_ScrEffectRev);
  }

  // Record 1 of the database is this effect; it is started forward.
  void Start(uint32_t nKind, std::vector<int32_t> vParam, int nRunType = 0, int bLoop = 0) {
    g_Database.m_vScrEffect.assign(2, cScrEffect());
    g_Database.m_vScrEffect[1].m_nKind = nKind;
    for (size_t i = 0; i < vParam.size(); ++i) g_Database.m_vScrEffect[1].m_nParam[i] = vParam[i];
    MakeEffectWorkCopies();
    BuildScrEffectStates(g_ScrEffectFwd, g_ScrEffectRev);
    scene_.m_ScrEffect.Start(1, nRunType, bLoop);
  }
  // The hero's cell (32 x 32) centred on (cx, cy).
  void PutHero(int cx, int cy) {
    g_PlayerList.emplace_back();
    cPlayer& hero = g_PlayerList.back();
    hero.m_nCellW = 32;
    hero.m_nCellH = 32;
    hero.m_rcScreen.nLeft = cx - 16;
    hero.m_rcScreen.nTop = cy - 16;
  }
  // One frame's calls.
  Log Frame(int bFreeze = 0) {
    sink_.m_vCall.clear();
    scene_.RunScrEffect(bFreeze);
    return sink_.m_vCall;
  }
  // Every frame's calls until the effect ends (at most nMax frames).
  std::vector<Log> Run(int nMax = 1000) {
    std::vector<Log> v;
    while (scene_.m_ScrEffect.m_nNo != 0 && static_cast<int>(v.size()) < nMax) v.push_back(Frame());
    return v;
  }
  // The first call of a frame that starts with the prefix.
  static std::string Find(const Log& log, const std::string& strPrefix) {
    for (const std::string& s : log)
      if (s.rfind(strPrefix, 0) == 0) return s;
    return "";
  }
  // The number after the word's first letters in a call ("a1440").
  static int Field(const std::string& strCall, int nWord) {
    size_t at = 0;
    for (int i = 0; i < nWord; ++i) at = strCall.find(' ', at) + 1;
    while (at < strCall.size() && (strCall[at] < '0' || strCall[at] > '9') && strCall[at] != '-') ++at;
    return std::stoi(strCall.substr(at));
  }

  cRecordingDrawSink sink_;
  EffectScene scene_{sink_.m_vCall};
};

// The stage's drawing switches to the virtual back buffer while an effect
// runs; the effect runs after everything of the stage but the status and
// the screen colour, and its end switches back.
TEST_F(ScrEffectTest, TheStageDrawsThroughTheVirtualBackBufferWhileAnEffectRuns) {
  ResetStageRecords();
  g_RunStage = cEdStage();
  sink_.m_bVirtualBack = 0;
  scene_.Draw(0, 0, 0, 0);
  EXPECT_EQ(std::count(sink_.m_vCall.begin(), sink_.m_vCall.end(), "virback 1"), 0);

  Start(9, {1, 0, 360});
  int nFrames = 0;
  while (scene_.m_ScrEffect.m_nNo != 0 && nFrames < 20) {
    sink_.m_vCall.clear();
    scene_.Draw(0, 0, 0, 0);
    ++nFrames;
    ASSERT_FALSE(sink_.m_vCall.empty());
    EXPECT_EQ(sink_.m_vCall.front(), "virback 1");
    EXPECT_EQ(sink_.m_vCall[1], "DrawBacks 0");
    EXPECT_NE(Find(sink_.m_vCall, "rotate back"), "");
    EXPECT_EQ(sink_.m_bVirtualBack, scene_.m_ScrEffect.m_nNo != 0 ? 1 : 0);
  }
  EXPECT_GE(nFrames, 6);
  EXPECT_EQ(sink_.m_vCall.back(), "virback 0");
  // Drawn without an effect again, the stage stays on the back buffer.
  sink_.m_vCall.clear();
  scene_.Draw(0, 0, 0, 0);
  EXPECT_EQ(Find(sink_.m_vCall, "virback"), "");
}

TEST_F(ScrEffectTest, NoEffectDrawsNothing) {
  Start(1, {10, 0, 0, 640, 0});
  scene_.m_ScrEffect.m_nNo = 0;
  EXPECT_EQ(Frame(), Log{});
  // Kind 0 never ends and only leaves the virtual back buffer in Direct3D.
  Start(0, {10});
  EXPECT_EQ(Frame(), Log{"virback 0"});
  EXPECT_EQ(Frame(), Log{});
  sink_.m_Mode.bDirect3D = 0;
  sink_.m_bVirtualBack = 1;
  EXPECT_EQ(Frame(), Log{});
  EXPECT_EQ(scene_.m_ScrEffect.m_nNo, 1);
}

TEST_F(ScrEffectTest, AMoveSlidesThePictureOutToTheRightInOneSecond) {
  Start(1, {10, 0, 0, 640, 0});
  const std::vector<Log> v = Run();
  ASSERT_GE(v.size(), 61u);
  ASSERT_LE(v.size(), 62u);
  EXPECT_EQ(v[0], (Log{kCopyA, kFill, "filter 1", "blt back 0 0 640 480 off68 0 0 t0", "filter reset"}));
  EXPECT_NEAR(Field(v[30][3], 2), 320, 1);
  EXPECT_NEAR(Field(v[60][3], 2), 640, 1);
  // The end: the number cleared and the virtual back buffer off.
  EXPECT_EQ(v.back().back(), "virback 0");
  EXPECT_EQ(scene_.m_ScrEffect.m_nNo, 0);
  EXPECT_EQ(sink_.m_bVirtualBack, 0);
  EXPECT_EQ(Frame(), Log{});

  // Reversed, it comes in from the right.
  Start(1, {10, 0, 0, 640, 0}, 1);
  EXPECT_EQ(Frame()[3], "blt back 640 0 640 480 off68 0 0 t0");
}

TEST_F(ScrEffectTest, AHorizontalShakeSwingsFourTimesBetweenItsBounds) {
  Start(2, {10, 4, 4});
  const std::vector<Log> v = Run();
  ASSERT_GE(v.size(), 60u);
  ASSERT_LE(v.size(), 62u);
  std::vector<int> x;
  for (const Log& f : v) x.push_back(Field(Find(f, "blt back"), 2));
  EXPECT_EQ(*std::max_element(x.begin(), x.end()), 4);
  EXPECT_EQ(*std::min_element(x.begin(), x.end()), -4);
  int nTurnsAtTop = 0;
  for (size_t i = 1; i + 1 < x.size(); ++i) nTurnsAtTop += x[i] >= 3 && x[i + 1] < x[i] && x[i] >= x[i - 1];
  EXPECT_EQ(nTurnsAtTop, 4);
  // Only the strip the picture leaves open is filled.
  for (size_t i = 0; i < v.size(); ++i) {
    const std::string strFill = Find(v[i], "fill");
    std::string strWant;
    if (x[i] > 0) strWant = "fill back 0 0 " + std::to_string(x[i] + 1) + " 480 16";
    if (x[i] < 0)
      strWant = "fill back " + std::to_string(639 + x[i]) + " 0 " + std::to_string(1 - x[i]) + " 480 16";
    EXPECT_EQ(strFill, strWant);
  }
  EXPECT_EQ(ShakeUncovered(-700).w, 641);

  // Vertically: the whole screen is filled, the picture moves down and up.
  Start(3, {10, 4, 4});
  Frame();
  const Log f = Frame();
  EXPECT_EQ(f[1], kFill);
  EXPECT_EQ(f[3], "blt back 0 1 640 480 off68 0 0 t0");
}

TEST_F(ScrEffectTest, ARotationTurnsFourTimes) {
  Start(9, {10, 0, 1440});
  const std::vector<Log> v = Run();
  ASSERT_GE(v.size(), 60u);
  EXPECT_EQ(v[0], (Log{kCopyB, kFill, "filter 1", "rotate back 320 240 640 480 320 240 a0 off69 0 0 t0",
                       "filter reset"}));
  int nLast = 0;
  for (const Log& f : v) {
    const int a = Field(f[3], 8);
    EXPECT_GE(a, nLast);
    nLast = a;
  }
  EXPECT_GE(nLast, 1416);
  EXPECT_LE(nLast, 1440);
}

TEST_F(ScrEffectTest, AZoomMagnifiesAroundTheHeroOrShrinksTowardTheCentre) {
  PutHero(400, 300);
  Start(11, {10, 640, 1280});
  std::vector<Log> v = Run();
  EXPECT_EQ(v[0][3], "stretch back 0 0 640 480 off68 0 0 640 480 t0");
  // About twice at the end: the 320 x 240 around the hero.
  const std::string strLast = v.back()[3];
  EXPECT_NEAR(Field(strLast, 9), 320, 4) << strLast;
  EXPECT_NEAR(Field(strLast, 7) + Field(strLast, 9) / 2, 400, 1) << strLast;
  Start(11, {10, 1280, 1280});
  EXPECT_EQ(Frame()[3], "stretch back 0 0 640 480 off68 240 180 320 240 t0");

  // Near a corner the rectangle stays inside the screen.
  g_PlayerList.clear();
  PutHero(20, 470);
  Start(11, {10, 1280, 1280});
  EXPECT_EQ(Frame()[3], "stretch back 0 0 640 480 off68 0 240 320 240 t0");

  // Half the width: the whole picture in the centred half.
  Start(11, {10, 320, 320});
  EXPECT_EQ(Frame(), (Log{kCopyA, kFill, "filter 1", "stretch back 160 120 320 240 off68 0 0 640 480 t0",
                          "filter reset"}));
  // Width 0 leaves only the colour behind.
  Start(11, {10, 0, 0});
  EXPECT_EQ(Frame(), (Log{kCopyA, kFill, "filter 1", "filter reset"}));
}

TEST_F(ScrEffectTest, SplitsWavesCirclesAndMosaics) {
  PutHero(100, 200);
  Start(4, {10, 0, 640, 15});
  EXPECT_EQ(Frame()[3], "interlace back 0 0 640 480 s32 o0 off68 0 0 t0");
  Start(5, {10, 480, 0, 7});
  EXPECT_EQ(Frame()[3], "interlace back 0 0 640 480 s92 o480 off68 0 0 t0 vert");

  // The wave's phase counts frames and wraps at 360.
  Start(6, {10, 0, 640, 4, 8});
  EXPECT_EQ(Frame()[3], "wave back 0 0 640 480 n4 a0 ph0 s8 off68 0 0 t0");
  EXPECT_EQ(Frame()[3], "wave back 0 0 640 480 n4 a10.6667 ph1 s8 off68 0 0 t0");
  scene_.m_ScrEffect.m_nCount = 359;
  Frame();
  EXPECT_EQ(scene_.m_ScrEffect.m_nCount, 0);
  Start(7, {10, 0, 480, 4, 10});
  EXPECT_EQ(Frame()[3], "wave back 0 0 640 480 n4 a0 ph0 s10 off68 0 0 t0 vert");

  // The circle reaches the farther edges from the hero.
  Start(10, {10, 640, 0, 8});
  EXPECT_EQ(Frame(), (Log{kCopyA, kFill, "filter 1",
                          "bltcircle back 100 200 540 280 r640 s8 off68 100 200 t0", "filter reset"}));

  Start(13, {10, 1, 60});
  EXPECT_EQ(Frame(),
            (Log{kCopyB, kFill, "filter 1", "mosaic back 0 0 640 480 c1 off69 0 0 t0", "filter reset"}));
}

TEST_F(ScrEffectTest, TheLensCentresOnTheHeroPlusItsOffsets) {
  PutHero(100, 200);
  Start(12, {10, 1500, 5, 20, -40});
  // Centre (120, 160): the farthest edge is 520 away, radius 735.
  EXPECT_EQ(Frame(), (Log{"fill off69 0 0 640 480 0", kCopyB, kFill, "filter 1",
                          "radial back 120 160 r735 d1500 off69 120 160 t0", "filter reset"}));
  // The square of a 16-bit screen is twice as large; both are cut to the
  // surface.
  sink_.SetSurface(OffScreenSurface(69), 1024, 1024);
  EXPECT_EQ(Frame()[0], "fill off69 0 0 1024 1024 0");
  EXPECT_EQ(LensClearSide(100, 16), 400);
  EXPECT_EQ(LensClearSide(100, 32), 200);
  EXPECT_EQ(LensRadius(320, 240), 452);
  EXPECT_EQ(LensRadius(1e300, 0), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(LensClearSide(std::numeric_limits<int32_t>::max(), 16), std::numeric_limits<int32_t>::max());
}

TEST_F(ScrEffectTest, BlinkShowsOnlyTheBackgroundsEveryOtherInterval) {
  Start(8, {10, 3});
  std::vector<int> vHidden;
  for (int i = 0; i < 12; ++i) {
    const Log f = Frame();
    vHidden.push_back(f == Log{"DrawBacks 0", "DrawBacks 1"} ? 1 : f.empty() ? 0 : -1);
  }
  EXPECT_EQ(vHidden, (std::vector<int>{1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0}));
  // It ends with its time.
  EXPECT_GE(Run().size(), 47u);
  EXPECT_EQ(scene_.m_ScrEffect.m_nNo, 0);
}

TEST_F(ScrEffectTest, FreezeKeepsEveryEffectAtItsFrame) {
  PutHero(300, 200);
  const std::vector<std::pair<uint32_t, std::vector<int32_t>>> kEffects = {
      {1, {10, 0, 0, 640, 0}}, {2, {10, 4, 4}},         {3, {10, 4, 4}},          {4, {10, 0, 640, 15}},
      {5, {10, 0, 480, 20}},   {6, {10, 0, 640, 4, 8}}, {7, {10, 0, 480, 4, 10}}, {8, {10, 2}},
      {9, {10, 0, 1440}},      {10, {10, 640, 0, 8}},   {11, {10, 640, 1280}},    {12, {10, 1500, 5, 0, 0}},
      {13, {10, 1, 60}}};
  for (const auto& e : kEffects) {
    SCOPED_TRACE(e.first);
    Start(e.first, e.second);
    for (int i = 0; i < 3; ++i) Frame();
    const Log frozen = Frame(1);
    const cScrEffectState kept = scene_.m_ScrEffect;
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Frame(1), frozen);
    EXPECT_EQ(scene_.m_ScrEffect.m_dValue, kept.m_dValue);
    EXPECT_EQ(scene_.m_ScrEffect.m_dValue2, kept.m_dValue2);
    EXPECT_EQ(scene_.m_ScrEffect.m_dElapsed, kept.m_dElapsed);
    EXPECT_EQ(scene_.m_ScrEffect.m_nCount, kept.m_nCount);
    EXPECT_EQ(scene_.m_ScrEffect.m_bToggle, kept.m_bToggle);
    EXPECT_EQ(scene_.m_ScrEffect.m_nNo, 1);
    // Unfrozen it goes on.
    Frame();
    EXPECT_TRUE(scene_.m_ScrEffect.m_dValue != kept.m_dValue ||
                scene_.m_ScrEffect.m_dElapsed != kept.m_dElapsed);
  }
}

TEST_F(ScrEffectTest, DamagedParametersAreKeptInRange) {
  PutHero(320, 240);
  // Time 0 lasts one tenth of a second.
  Start(9, {0, 0, 360});
  EXPECT_LE(Run().size(), 7u);
  // 分割数 0 gives two stripes.
  Start(4, {10, 0, 640, 0});
  EXPECT_EQ(Find(Frame(), "interlace"), "interlace back 0 0 640 480 s240 o0 off68 0 0 t0");
  Start(5, {10, 0, 480, -5});
  EXPECT_EQ(Find(Frame(), "interlace"), "interlace back 0 0 640 480 s320 o0 off68 0 0 t0 vert");
  // Waves and roughness 0: two waves, lines one by one.
  Start(6, {10, 0, 640, 0, 0});
  EXPECT_EQ(Find(Frame(), "wave"), "wave back 0 0 640 480 n2 a0 ph0 s1 off68 0 0 t0");
  // A circle of roughness 0 and a radius beyond the range.
  Start(10, {10, 5000, 0, 0});
  EXPECT_EQ(Find(Frame(), "bltcircle"), "bltcircle back 320 240 320 240 r640 s1 off68 320 240 t0");
  // Strength 0 is 1; a shake of amplitude 0 and count 0 still swings by 1.
  Start(13, {10, 0, 0});
  EXPECT_EQ(Find(Frame(), "mosaic"), "mosaic back 0 0 640 480 c1 off69 0 0 t0");
  Start(2, {10, 0, 0});
  const std::vector<Log> v = Run();
  int nMax = 0;
  for (const Log& f : v) nMax = std::max(nMax, Field(Find(f, "blt back"), 2));
  EXPECT_EQ(nMax, 1);
  // A huge step folds into one swing; a blink interval of 0 flips every frame.
  cScrEffectState s;
  s.m_nKind = 2;
  s.m_nParam[0] = 1;
  s.m_nParam[1] = 640;
  s.m_nParam[2] = 9999;
  for (int i = 0; i < 10; ++i) {
    ShakeStep(s);
    EXPECT_LE(std::abs(s.m_dValue2), 640.0);
  }
  Start(8, {10, 0});
  EXPECT_EQ(Frame().size(), 2u);
  EXPECT_EQ(Frame().size(), 0u);
  // A zoom rectangle of an extreme width stays a pixel large.
  cScrRect src;
  cScrRect dst;
  ZoomRects(1e12, 320, 240, src, dst);
  EXPECT_EQ(src, (cScrRect{319, 239, 1, 1}));
  EXPECT_EQ(SatInt(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(SatInt(-1e20), std::numeric_limits<int32_t>::min());
}

TEST_F(ScrEffectTest, ALoopingEffectStartsAgain) {
  Start(1, {1, 0, 0, 60, 0}, 0, 1);
  std::vector<int> x;
  for (int i = 0; i < 16; ++i) x.push_back(Field(Frame()[3], 2));
  EXPECT_EQ(scene_.m_ScrEffect.m_nNo, 1);
  EXPECT_EQ(x[0], 0);
  EXPECT_NEAR(x[6], 60, 1);
  EXPECT_EQ(std::count(x.begin(), x.end(), 0), 3);
}

}  // namespace
}  // namespace qvtest
