// The stage's screen colour: the command's record, the per-frame alphas of
// the fade, the restore and the flashes, and its drawing on each back end
// over the recording draw sink and a recording palette host.
#include "game/shell/screen_color.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/graphics/palette_ops.h"
#include "game/shell/palette_host.h"
#include "game/shell/scene_stage.h"
#include "tests/support/recording_draw_sink.h"

namespace qvtest {
namespace {

using Params = std::vector<int32_t>;

// r, g, b, percent, restore, time (1/10 s), flash, flash count.
Params Colour(int32_t r, int32_t g, int32_t b, int32_t nPercent, int32_t nTime) {
  return {r, g, b, nPercent, 0, nTime, 0, 1};
}
Params Restore(int32_t nTime) {
  return {0, 0, 0, 0, 1, nTime, 0, 1};
}
Params Flash(int32_t nPercent, int32_t nTime, int32_t nCount) {
  return {255, 0, 0, nPercent, 0, nTime, 1, nCount};
}

TEST(ScreenColorAlpha, FadeRestoreAndPaletteFactor) {
  struct Fade {
    int32_t t, T, nPercent, nWant;
  } fades[] = {
      {0, 30, 100, 255}, {15, 30, 100, 127}, {30, 30, 100, 0},
      {30, 30, 50, 127}, {30, 30, 0, 255},   {0, 0, 100, 0},  // no time: the whole fade at once
      {30, 30, 150, 0},  {30, 30, -20, 255}, {40, 30, 100, 0},
  };
  for (const Fade& f : fades)
    EXPECT_EQ(ScreenFadeAlpha(f.t, f.T, f.nPercent), f.nWant) << f.t << "/" << f.T << " " << f.nPercent;

  EXPECT_EQ(ScreenRestoreAlpha(0, 30, 0), 0);
  EXPECT_EQ(ScreenRestoreAlpha(15, 30, 0), 127);
  EXPECT_EQ(ScreenRestoreAlpha(30, 30, 0), 255);
  EXPECT_EQ(ScreenRestoreAlpha(0, 30, 127), 127);
  EXPECT_EQ(ScreenRestoreAlpha(5, 0, 0), 255);
  EXPECT_EQ(ScreenRestoreAlpha(0, 30, -400), 0);
  EXPECT_EQ(ScreenRestoreAlpha(0, 30, 999), 255);

  EXPECT_EQ(ScreenPaletteFactor(255), 256);
  EXPECT_EQ(ScreenPaletteFactor(0), 0);
  EXPECT_EQ(ScreenPaletteFactor(128), 129);
  EXPECT_EQ(ScreenPaletteFactor(-5), 0);
  EXPECT_EQ(ScreenPaletteFactor(300), 256);
}

TEST(ScreenColorRecord, TheCommandKeepsThePreviousColour) {
  cScreenColor c;
  c.m_nPrevAlpha = 255;
  // A restore while nothing is active: refused in Direct3D.
  c.SetFromCmd(Restore(5), 1, 32);
  EXPECT_EQ(c.m_bActive, 0);
  EXPECT_EQ(c.m_nPrevAlpha, 255);

  c.SetFromCmd({10, 20, 30, 40, 0, 7, 0, 2}, 1, 32);
  EXPECT_EQ(c.m_bActive, 1);
  EXPECT_EQ(c.m_byRed, 10);
  EXPECT_EQ(c.m_byGreen, 20);
  EXPECT_EQ(c.m_byBlue, 30);
  EXPECT_EQ(c.m_nPercent, 40);
  EXPECT_EQ(c.m_nTime, 42);
  EXPECT_EQ(c.m_nFlashCount, 2);
  EXPECT_EQ(c.m_nAlpha, 0);
  EXPECT_EQ(c.m_nPrevAlpha, 0);
  EXPECT_EQ(c.m_bDDUsed, 1);
  c.m_nAlpha = 90;  // as a frame left it
  c.m_nFrame = 12;

  // The restore takes back the colour shown and fades from its alpha.
  c.SetFromCmd({1, 2, 3, 4, 1, 5, 0, 1}, 1, 32);
  EXPECT_EQ(c.m_bRestore, 1);
  EXPECT_EQ(c.m_byRed, 10);
  EXPECT_EQ(c.m_byPrevGreen, 20);
  EXPECT_EQ(c.m_nPercent, 40);
  EXPECT_EQ(c.m_nPrevAlpha, 90);
  EXPECT_EQ(c.m_nAlpha, 90);
  EXPECT_EQ(c.m_nTime, 30);
  EXPECT_EQ(c.m_nFrame, 0);

  // Damaged values: bytes held at their ends, percent at 0-100, a negative
  // time at 0, a flash count below 1 at 1, a huge time without overflow;
  // missing parameters count as 0.
  c.SetFromCmd({300, -4, 255, 150, 0, -9, 1, 0}, 1, 32);
  EXPECT_EQ(c.m_byRed, 255);
  EXPECT_EQ(c.m_byGreen, 0);
  EXPECT_EQ(c.m_nPercent, 100);
  EXPECT_EQ(c.m_nTime, 0);
  EXPECT_EQ(c.m_nFlashCount, 1);
  c.SetFromCmd({0, 0, 0, 0, 0, 0x7FFFFFFF}, 1, 32);
  EXPECT_EQ(c.m_nTime, 0x7FFFFFFF);
  EXPECT_EQ(c.m_nFlashCount, 1);

  // 8-bit DirectDraw refuses a restore before any colour was set, even
  // while the record says active; other depths take it.
  cScreenColor d;
  d.m_bActive = 1;
  d.SetFromCmd(Restore(5), 0, 8);
  EXPECT_EQ(d.m_bRestore, 0);
  d.SetFromCmd(Restore(5), 0, 16);
  EXPECT_EQ(d.m_bRestore, 1);
}

// A stage scene drawing only its screen colour, frame by frame.
class ScreenColorTest : public ::testing::Test {
 protected:
  void Set(const Params& v) { scene_.SetScreenColor(v); }
  // One frame; the alpha drawn (255 when nothing was drawn).
  int Frame(int bFreeze = 0) {
    sink_.m_vCall.clear();
    scene_.DrawScreenColor(bFreeze);
    int nAlpha = 255;
    for (const std::string& s : sink_.m_vCall) {
      const size_t at = s.find(" a");
      if (at != std::string::npos) nAlpha = std::stoi(s.substr(at + 2));
    }
    return nAlpha;
  }
  std::vector<int> Frames(int n, int bFreeze = 0) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(Frame(bFreeze));
    return v;
  }
  bool Active() const { return scene_.m_ScreenColor.m_bActive != 0; }

  cRecordingDrawSink sink_;
  cSceneStage scene_;
};

TEST_F(ScreenColorTest, FullColourAfterItsTimeThenARestoreFadesBack) {
  Set(Colour(255, 0, 0, 100, 5));
  const std::vector<int> fade = Frames(41);
  for (int k = 0; k <= 30; ++k) EXPECT_EQ(fade[static_cast<size_t>(k)], ScreenFadeAlpha(k, 30, 100)) << k;
  EXPECT_EQ(fade[15], 127);
  EXPECT_EQ(fade[30], 0);
  EXPECT_EQ(fade[40], 0);  // it stays
  EXPECT_TRUE(Active());
  EXPECT_EQ(sink_.m_vCall, (std::vector<std::string>{"changecolor back a0 255 0 0"}));

  // Back over 1.0 s from the full colour, in the colour that was shown.
  Set(Restore(10));
  const std::vector<int> back = Frames(61);
  EXPECT_EQ(back[0], 0);
  EXPECT_EQ(back[30], 127);
  EXPECT_EQ(back[59], ScreenRestoreAlpha(59, 60, 0));
  EXPECT_EQ(back[60], 255);
  EXPECT_FALSE(Active());
  EXPECT_EQ(Frame(), 255);

  // A restore now has nothing to restore.
  Set(Restore(10));
  EXPECT_FALSE(Active());
}

TEST_F(ScreenColorTest, FlashesPulseTheirCountAndEnd) {
  struct Case {
    int32_t nCount, nPulses;
  } cases[] = {{3, 3}, {1, 1}, {0, 1}, {-7, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nCount);
    Set(Flash(100, 1, c.nCount));  // 6 frames a pulse
    int nPulses = 0;
    int nFrames = 0;
    int nPrev = 255;
    while (Active() && nFrames < 200) {
      const int nAlpha = Frame();
      ++nFrames;
      // A pulse ends where the tint snaps back to none.
      if (nAlpha == 255 && nPrev < 255) ++nPulses;
      nPrev = nAlpha;
    }
    EXPECT_EQ(nPulses, c.nPulses);
    EXPECT_FALSE(Active());
  }
  // The first pulse runs from t 0 to 6, the next from 1: 7 + 6 + 6 frames.
  Set(Flash(100, 1, 3));
  std::vector<int> v = Frames(19);
  EXPECT_EQ(v[0], 255);
  EXPECT_EQ(v[5], ScreenFadeAlpha(5, 6, 100));
  EXPECT_EQ(v[6], 255);
  EXPECT_EQ(v[7], ScreenFadeAlpha(1, 6, 100));
  EXPECT_FALSE(Active());

  // Without a time each pulse is one frame of the whole tint.
  Set(Flash(50, 0, 2));
  EXPECT_EQ(Frames(3), (std::vector<int>{127, 127, 255}));
  EXPECT_FALSE(Active());
}

TEST_F(ScreenColorTest, PercentAboveAHundredActsAsAHundredAndZeroEnds) {
  Set(Colour(0, 0, 255, 150, 1));
  EXPECT_EQ(Frames(7).back(), 0);
  EXPECT_TRUE(Active());
  // A colour of strength 0 ends when its time has run.
  Set(Colour(0, 0, 255, 0, 1));
  EXPECT_EQ(Frames(7), std::vector<int>(7, 255));
  EXPECT_FALSE(Active());
}

TEST_F(ScreenColorTest, FreezeKeepsTheFrame) {
  Set(Colour(0, 255, 0, 100, 5));
  Frames(10);
  const std::vector<int> frozen = Frames(5, 1);
  EXPECT_EQ(frozen, std::vector<int>(5, ScreenFadeAlpha(10, 30, 100)));
  EXPECT_EQ(Frame(), ScreenFadeAlpha(10, 30, 100));
  EXPECT_EQ(Frame(), ScreenFadeAlpha(11, 30, 100));

  // A frozen flash does not count its pulse.
  Set(Flash(100, 0, 1));
  Frames(3, 1);
  EXPECT_TRUE(Active());
  Frame();
  EXPECT_FALSE(Active());
}

TEST_F(ScreenColorTest, TheVirtualBackBufferTakesTheFillAndBlend) {
  sink_.m_bVirtualBack = 1;
  Set(Colour(10, 20, 30, 100, 0));
  Frame();
  EXPECT_EQ(sink_.m_vCall,
            (std::vector<std::string>{"clearrgb off68 10 20 30", "alpha back 0 0 640 480 off68 0 0 t0 a0"}));
}

TEST_F(ScreenColorTest, DirectDrawWithoutAPaletteEndsAtOnce) {
  for (int nBpp : {16, 32}) {
    sink_.m_Mode.bDirect3D = 0;
    sink_.m_Mode.nBpp = nBpp;
    Set(Colour(255, 0, 0, 100, 5));
    Frame(1);  // frozen: nothing at all
    EXPECT_TRUE(Active());
    Frame();
    EXPECT_FALSE(Active());
    EXPECT_TRUE(sink_.m_vCall.empty());
  }
}

// The palette in force and what was put on the hardware.
class RecordingPaletteHost : public cPaletteHost {
 public:
  RecordingPaletteHost() {
    for (int i = 0; i < kPalEntries; ++i)
      cur_[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 100, 0};
    SetPaletteHost(this);
  }
  ~RecordingPaletteHost() override { SetPaletteHost(nullptr); }
  bool HasHardwarePalette() override { return true; }
  PALENTRY* PaletteCur() override { return cur_; }
  void SetHardwarePalette(const PALENTRY* p) override { sets_.emplace_back(p, p + kPalEntries); }

  PALENTRY cur_[kPalEntries];
  std::vector<std::vector<PALENTRY>> sets_;
};

TEST_F(ScreenColorTest, EightBitsBlendThePaletteByTheAlpha) {
  RecordingPaletteHost host;
  sink_.m_Mode.bDirect3D = 0;
  sink_.m_Mode.nBpp = 8;
  Set(Colour(255, 0, 0, 100, 5));
  Frames(31);
  Frame(1);  // frozen: the palette stays as set
  ASSERT_EQ(host.sets_.size(), 31u);
  for (size_t k : {size_t{0}, size_t{15}, size_t{30}}) {
    SCOPED_TRACE(k);
    PALENTRY want[kPalEntries];
    const int32_t nAlpha = ScreenFadeAlpha(static_cast<int32_t>(k), 30, 100);
    PalBlend(want, 0, kPalEntries - 1, ScreenPaletteFactor(nAlpha), 255, 0, 0, host.cur_);
    for (int i : {0, 17, 255}) {
      EXPECT_EQ(host.sets_[k][static_cast<size_t>(i)].peRed, want[i].peRed);
      EXPECT_EQ(host.sets_[k][static_cast<size_t>(i)].peGreen, want[i].peGreen);
    }
  }
  // Alpha 255 is the palette in force; 0 is the colour everywhere.
  EXPECT_EQ(host.sets_[0][17].peGreen, host.cur_[17].peGreen);
  EXPECT_EQ(host.sets_[30][17].peRed, 255);
  EXPECT_EQ(host.sets_[30][17].peGreen, 0);
  EXPECT_EQ(host.cur_[17].peGreen, 238);

  // The restore ends on the palette in force.
  Set(Restore(1));
  Frames(7);
  EXPECT_FALSE(Active());
  EXPECT_EQ(host.sets_.back()[17].peRed, host.cur_[17].peRed);
  EXPECT_EQ(host.sets_.back()[17].peGreen, host.cur_[17].peGreen);
}

}  // namespace
}  // namespace qvtest
