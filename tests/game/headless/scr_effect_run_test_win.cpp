// The screen effects in the real game program, run headless on both back
// ends on a fixture stage: the hero's flow starts one effect of each family in
// turn (move, shake, split, wave, rotation, circle, zoom in and out, lens,
// mosaic), each for half a second, 48 frames apart. The back buffer of a
// frame in the middle of each effect must be the picture before the
// effects transformed as the effect says (a map from each pixel to the
// pixel of the picture it shows, or to colour 16), within a per-channel
// tolerance; a frame after each effect is the picture as it was (the
// virtual back buffer switched off again).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data_model/cmd_kind.h"
#include "data_model/database.h"
#include "data_model/ed_stage.h"
#include "data_model/kind_effect.h"
#include "data_model/serial_vector.h"
#include "data_model/stage_file.h"
#include "game/graphics/blit_effects.h"
#include "game/shell/scr_effect_values.h"
#include "tests/support/game_run_win.h"
#include "tests/support/milestone_stages.h"
#include "tests/support/temp_dir.h"
#include "tools/sample_project/flow_builders.h"

namespace qvtest {
// Its picture helpers are the file's own; other run tests have their own.
namespace scr_effect_run {
namespace {

namespace fs = std::filesystem;
using namespace sample;

const char kStage[] = "data\\lumd\\scr_fx.lumd_896";
// The effects' records, in the order the flow starts them.
const std::vector<std::pair<uint32_t, std::vector<int32_t>>> kEffects = {
    {1, {5, 100, 50, 100, 50}},  // 1 move, held at (100, 50)
    {2, {5, 8, 2}},              // 2 shake X
    {4, {5, 40, 40, 8}},         // 3 split X: stripes of 60 rows 40 apart
    {6, {5, 20, 20, 4, 8}},      // 4 wave X
    {9, {5, 90, 90}},            // 5 rotation by 90 degrees
    {10, {5, 120, 120, 8}},      // 6 circle of radius 120
    {11, {5, 1280, 1280}},       // 7 zoom in, twice
    {11, {5, 320, 320}},         // 8 zoom out, half
    {12, {5, 200, 200, 0, 0}},   // 9 lens
    {13, {5, 16, 16}},           // 10 mosaic of 16
};
// The flows start with the start banner (frame 91); the first effect
// starts once the banner is gone, the others 48 frames apart.
const int kLead = 96;
const int kPeriod = 48;
const int kFirst = 187;

// --- The fixture project ---

cEdCmd Wait(uint16_t wTenths) {
  return CharaCommand(kCmdWait, wTenths);
}

void WriteFixture(int bDirect3D) {
  fs::copy(QV_SAMPLE_PROJECT, "project", fs::copy_options::recursive);
  fs::current_path("project");
  std::vector<cScrEffect> vFx(1);
  for (const auto& e : kEffects) {
    cScrEffect fx;
    fx.m_nKind = e.first;
    for (size_t i = 0; i < e.second.size(); ++i) fx.m_nParam[i] = e.second[i];
    vFx.push_back(fx);
  }
  ASSERT_EQ(SaveVector(vFx, "data\\database\\ScrEffect.dat"), 1);

  cEdStage stage;
  stage.Init();
  stage.SetSize(20, 15, 0, 0);
  stage.m_strName = "画面エフェクト";
  // A background of one colour (not colour 16, which the effects leave
  // open).
  cEdStageBack back;
  back.m_bUseColor = 1;
  back.m_nColor = 40;
  stage.m_vBack = {back};
  // A floor, and a pattern of blocks over the screen that shows every move.
  for (int x = 0; x < 20; ++x) {
    for (int y = 0; y < 15; ++y) {
      cEdBlock& b = stage.BlockAt(x, y);
      const bool bFloor = y >= 8;
      if (!bFloor && (x * 7 + y * 3) % 5 != 0) continue;
      b.m_strName = "模様";
      b.m_wGraphicNo = static_cast<uint16_t>(1 + (x + 2 * y) % 6);
      b.m_byBlockType = bFloor ? 1 : 0;
    }
  }
  std::vector<cEdCmd> vCmd = {Wait(kLead / 6)};
  for (size_t i = 0; i < kEffects.size(); ++i) {
    cEdCmd fx = CharaCommand(kCmdScrEffect, 0);
    fx.m_nnParam[0] = static_cast<int32_t>(i + 1);
    vCmd.push_back(fx);
    vCmd.push_back(Wait(kPeriod / 6));
  }
  vCmd.push_back(Wait(9999));
  stage.PutChara(9, 7, MilestoneHero({Flow("画面エフェクト", kTriggerAlways, vCmd)}));
  // The commands are checked against the database they will run with.
  const std::vector<cScrEffect> vKept = g_Database.m_vScrEffect;
  g_Database.m_vScrEffect = vFx;
  stage.Validate();
  const int bSaved = SaveStageFileWithBackup(stage, kStage);
  g_Database.m_vScrEffect = vKept;
  ASSERT_EQ(bSaved, 1);
  WriteFileBytes("System.ini",
                 bDirect3D ? "Direct3D=1\nWindowMode=1\nExit\n" : "Direct3D=0\nWindowMode=1\nBpp=32\nExit\n");
  fs::current_path("..");
}

// --- Pictures and their maps ---

const int kW = 640;
const int kH = 480;
// Rows drawn after the effect (the status bar and the hint line) are not
// compared, nor pixels that show them.
const int kTop = 24;
const int kBottom = 448;

struct Picture {
  std::vector<uint32_t> v;  // 0xRRGGBB, rows top first
  uint32_t At(int x, int y) const { return v[static_cast<size_t>(y) * kW + static_cast<size_t>(x)]; }
};

Picture FromBmp(const std::string& bmp) {
  Picture p;
  if (bmp.size() != 54u + kW * kH * 3u) return p;
  p.v.resize(static_cast<size_t>(kW) * kH);
  for (int y = 0; y < kH; ++y) {
    const size_t row = 54 + static_cast<size_t>(kH - 1 - y) * kW * 3;
    for (int x = 0; x < kW; ++x) {
      const auto* b = reinterpret_cast<const uint8_t*>(bmp.data() + row + static_cast<size_t>(x) * 3);
      p.v[static_cast<size_t>(y) * kW + static_cast<size_t>(x)] = b[0] | b[1] << 8 | b[2] << 16;
    }
  }
  return p;
}

// What a pixel shows: the picture's pixel (x, y), colour 16, or nothing to
// compare.
struct Source {
  enum { kSkip = 0, kPixel, kBehind } kind = kSkip;
  int x = 0, y = 0;
};
using Map = std::function<Source(int x, int y)>;

Source Pixel(int x, int y) {
  if (x < 0 || y < 0 || x >= kW || y >= kH) return {Source::kBehind};
  if (y < kTop || y >= kBottom) return {};
  return {Source::kPixel, x, y};
}

bool Near(uint32_t a, uint32_t b, int nTolerance) {
  for (int s = 0; s < 24; s += 8) {
    if (std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)) > nTolerance)
      return false;
  }
  return true;
}

// The share of compared pixels that differ from what the map says by more
// than the tolerance in a channel. A picture pixel also matches its eight
// neighbours (the turned and stretched quads may sample one pixel over),
// and with bBlend any mix of them (each channel inside their range:
// DirectDraw's stretch filters).
double Mismatch(const Picture& got, const Picture& ref, uint32_t dwBehind, const Map& map, int nStep = 1,
                bool bBlend = false) {
  const int kTolerance = 8;
  int64_t nCompared = 0;
  int64_t nBad = 0;
  for (int y = kTop; y < kBottom; y += nStep) {
    for (int x = 0; x < kW; x += nStep) {
      const Source s = map(x, y);
      if (s.kind == Source::kSkip) continue;
      ++nCompared;
      const uint32_t c = got.At(x, y);
      bool bOk = s.kind == Source::kBehind && Near(c, dwBehind, kTolerance);
      int nLow[3] = {255, 255, 255};
      int nHigh[3] = {0, 0, 0};
      for (int dy = -1; s.kind == Source::kPixel && !bOk && dy <= 1; ++dy) {
        for (int dx = -1; !bOk && dx <= 1; ++dx) {
          const int sx = s.x + dx;
          const int sy = s.y + dy;
          if (sx < 0 || sy < 0 || sx >= kW || sy >= kH) continue;
          const uint32_t r = ref.At(sx, sy);
          bOk = Near(c, r, kTolerance);
          for (int k = 0; k < 3; ++k) {
            nLow[k] = std::min(nLow[k], static_cast<int>((r >> (8 * k)) & 0xFF));
            nHigh[k] = std::max(nHigh[k], static_cast<int>((r >> (8 * k)) & 0xFF));
          }
        }
      }
      for (int k = 0; s.kind == Source::kPixel && bBlend && !bOk; ++k) {
        const int v = static_cast<int>((c >> (8 * k)) & 0xFF);
        if (v < nLow[k] - kTolerance || v > nHigh[k] + kTolerance) break;
        bOk = k == 2;
      }
      nBad += bOk ? 0 : 1;
    }
  }
  return nCompared == 0 ? 1.0 : static_cast<double>(nBad) / static_cast<double>(nCompared);
}

// The map of a distortion drawn through its blits: each copied pixel
// remembers where it came from.
class MapSink : public cEffectBlitSink {
 public:
  MapSink() : v_(static_cast<size_t>(kW) * kH, Source{Source::kBehind}) {}
  void Blt(int x, int y, int w, int h, int, int sx, int sy) override {
    for (int j = 0; j < h; ++j) {
      for (int i = 0; i < w; ++i) {
        if (x + i >= 0 && y + j >= 0 && x + i < kW && y + j < kH)
          v_[static_cast<size_t>(y + j) * kW + static_cast<size_t>(x + i)] = Pixel(sx + i, sy + j);
      }
    }
  }
  void BltStretch(int x, int y, int w, int h, int, int sx, int sy, int, int) override {
    Blt(x, y, w, h, 0, sx, sy);
  }
  void BatchBegin() override {}
  void BatchFlush() override {}
  Map AsMap() const {
    return [this](int x, int y) { return v_[static_cast<size_t>(y) * kW + static_cast<size_t>(x)]; };
  }

 private:
  std::vector<Source> v_;
};

void RunAndCheck(int bDirect3D) {
  TempDir dir;
  WriteFixture(bDirect3D);
  if (::testing::Test::HasFatalFailure()) return;
  const int kStart = kFirst;
  std::string strScript = std::string("stage ") + kStage + "\nseed 1\ndump " + std::to_string(kStart - 3);
  std::vector<int> vMid;
  std::vector<int> vAfter;
  for (size_t i = 0; i < kEffects.size(); ++i) {
    vMid.push_back(kStart + static_cast<int>(i) * kPeriod + 12);
    vAfter.push_back(kStart + static_cast<int>(i) * kPeriod + 40);
    strScript += " " + std::to_string(vMid.back()) + " " + std::to_string(vAfter.back());
  }
  strScript += "\nstop frame " + std::to_string(vAfter.back());
  const cGameRun run = RunGameScript(QV_GAME_EXE, "project", strScript, "results");
  ASSERT_EQ(run.dwExit, 0u);
  EXPECT_TRUE(run.vBoxes.empty());
  const Picture ref = FromBmp(ReadFileBytes(run.Frame(kStart - 3)));
  ASSERT_FALSE(ref.v.empty());
  std::vector<Picture> mid;
  for (size_t i = 0; i < kEffects.size(); ++i) {
    mid.push_back(FromBmp(ReadFileBytes(run.Frame(vMid[i]))));
    ASSERT_FALSE(mid.back().v.empty()) << i;
    // After its end the picture is the stage's again.
    const Picture after = FromBmp(ReadFileBytes(run.Frame(vAfter[i])));
    ASSERT_FALSE(after.v.empty()) << i;
    EXPECT_LT(Mismatch(after, ref, 0, Pixel), 0.01) << "after effect " << i + 1;
  }
  // Colour 16 from what the move leaves open.
  const uint32_t dwBehind = mid[0].At(50, 200);

  // Move to (100, 50).
  EXPECT_LT(Mismatch(mid[0], ref, dwBehind, [](int x, int y) { return Pixel(x - 100, y - 50); }), 0.01);
  EXPECT_GT(Mismatch(mid[0], ref, dwBehind, Pixel), 0.05);

  // The shake: somewhere between -8 and 8, not at 0.
  int nBest = 0;
  double dBest = 2;
  for (int dx = -8; dx <= 8; ++dx) {
    const double d = Mismatch(
        mid[1], ref, dwBehind, [dx](int x, int y) { return Pixel(x - dx, y); }, 2);
    if (d < dBest) {
      dBest = d;
      nBest = dx;
    }
  }
  EXPECT_LT(dBest, 0.01);
  EXPECT_NE(nBest, 0);

  // The split: even stripes of 60 rows right by 40, odd ones left.
  EXPECT_LT(Mismatch(mid[2], ref, dwBehind,
                     [](int x, int y) { return Pixel((y / 60) % 2 == 0 ? x - 40 : x + 40, y); }),
            0.01);

  // The wave of amplitude 20 at the phase of its frame (about 12 frames on).
  double dWave = 2;
  int nPhase = 0;
  for (int n = 0; n < 40; ++n) {
    MapSink sink;
    EffectWave(sink, 0, 0, kW, kH, 4, 20.0, n, 8, 0, 0, 0);
    const double d = Mismatch(mid[3], ref, dwBehind, sink.AsMap(), 3);
    if (d < dWave) {
      dWave = d;
      nPhase = n;
    }
  }
  MapSink wave;
  EffectWave(wave, 0, 0, kW, kH, 4, 20.0, nPhase, 8, 0, 0, 0);
  EXPECT_LT(Mismatch(mid[3], ref, dwBehind, wave.AsMap()), 0.01) << "phase " << nPhase;
  EXPECT_GT(Mismatch(mid[3], ref, dwBehind, Pixel), 0.05);

  // A quarter turn clockwise about (320, 240).
  EXPECT_LT(
      Mismatch(mid[4], ref, dwBehind, [](int x, int y) { return Pixel(320 + (y - 240), 240 - (x - 320)); }),
      0.01);

  // The circle of radius 120 about the hero: its centre is where the disc is.
  int64_t nSumX = 0;
  int64_t nSumY = 0;
  int64_t nCount = 0;
  for (int y = kTop; y < kBottom; ++y) {
    for (int x = 0; x < kW; ++x) {
      if (Near(mid[5].At(x, y), dwBehind, 8)) continue;
      nSumX += x;
      nSumY += y;
      ++nCount;
    }
  }
  ASSERT_GT(nCount, 0);
  const int cx = static_cast<int>(nSumX / nCount);
  const int cy = static_cast<int>(nSumY / nCount);
  EXPECT_NEAR(static_cast<double>(nCount), 3.14159 * 120 * 120, 0.05 * 3.14159 * 120 * 120);
  EXPECT_LT(Mismatch(mid[5], ref, dwBehind,
                     [&](int x, int y) {
                       const double d = std::hypot(x - cx, y - cy);
                       if (d < 110) return Pixel(x, y);
                       return d > 130 ? Source{Source::kBehind} : Source{};
                     }),
            0.01);

  // Twice around the hero, and half toward the centre.
  cScrRect src;
  cScrRect dst;
  ZoomRects(1280, cx, cy, src, dst);
  const bool bBlend = bDirect3D == 0;
  // (DirectDraw's filtered stretch may start half a source pixel over.)
  double dZoom = 2;
  for (int oy = bBlend ? -1 : 0; oy <= (bBlend ? 1 : 0); ++oy) {
    for (int ox = bBlend ? -1 : 0; ox <= (bBlend ? 1 : 0); ++ox) {
      dZoom = std::min(
          dZoom, Mismatch(
                     mid[6], ref, dwBehind,
                     [&](int x, int y) { return Pixel(src.x + ox + x / 2, src.y + oy + y / 2); }, 1, bBlend));
    }
  }
  EXPECT_LT(dZoom, 0.01);
  EXPECT_LT(Mismatch(
                mid[7], ref, dwBehind,
                [](int x, int y) {
                  if (x < 160 || x >= 480 || y < 120 || y >= 360) return Source{Source::kBehind};
                  return Pixel((x - 160) * 2, (y - 120) * 2);
                },
                1, bBlend),
            0.01);

  // The lens leaves its centre where it was and moves what is around it.
  EXPECT_LT(Mismatch(mid[8], ref, dwBehind,
                     [&](int x, int y) { return std::hypot(x - cx, y - cy) < 2 ? Pixel(x, y) : Source{}; }),
            0.01);
  EXPECT_GT(Mismatch(mid[8], ref, dwBehind, Pixel), 0.05);

  // The mosaic: each cell of 16 in one colour, Direct3D's its top-left
  // pixel's.
  if (bDirect3D) {
    EXPECT_LT(Mismatch(mid[9], ref, dwBehind, [](int x, int y) { return Pixel(x - x % 16, y - y % 16); }),
              0.01);
  }
  EXPECT_LT(Mismatch(mid[9], mid[9], dwBehind, [](int x, int y) { return Pixel(x - x % 16, y - y % 16); }),
            0.01);
  EXPECT_GT(Mismatch(mid[9], ref, dwBehind, Pixel), 0.05);
}

TEST(ScrEffectRun, EachFamilyTransformsThePictureAndEndsInDirect3D) {
  RunAndCheck(1);
}

TEST(ScrEffectRun, EachFamilyTransformsThePictureAndEndsInDirectDraw) {
  RunAndCheck(0);
}

}  // namespace
}  // namespace scr_effect_run
}  // namespace qvtest
