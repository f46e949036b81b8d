// The bitmap fonts on both back ends with the Japanese fonts of the test
// prefix: ink read back per cell with the caches on and off, the digit
// strips, the caches after a device restore, and box outlines.
#include <cstring>
#include <string>
#include <vector>

#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/dd_frame_win.h"
#include "game/graphics/dd_restore_win.h"
#include "game/graphics/font_def.h"
#include "game/graphics/font_win.h"
#include "tests/game/graphics/offscreen_fixture_win.h"

namespace {

using namespace qvtest;

const char kFace[] = "ＭＳ ゴシック";

class FontTest : public OffscreenTest {
 protected:
  void TearDown() override {
    for (Font& f : fonts_) f.Release();
    for (DDSURFACEDATA& sd : digits_) DDReleaseSurface(&sd);
    DDReleaseSurface(&surface_);
    g_bRestoreTestResettable = false;
    OffscreenTest::TearDown();
  }

  // Text in red (241), outlines in blue (240), colour 0 black and the
  // transparent colour.
  void SetPalette() {
    g_dwTransPixel = 0;
    std::memset(g_Palette, 0, sizeof(g_Palette));
    g_Palette[241] = {255, 0, 0, 0};
    g_Palette[240] = {0, 0, 255, 0};
    std::memcpy(g_PaletteCur, g_Palette, sizeof(g_Palette));
  }

  bool Start(int bDirect3D) {
    if (bDirect3D ? !StartDirect3D() : !StartDirectDraw()) return false;
    SetPalette();
    return true;
  }

  // A cleared colour-keyed video-memory surface.
  void MakeSurface(int w, int h) {
    DDReleaseSurface(&surface_);
    ASSERT_TRUE(DDCreateSurface(&surface_, w, h, 1, kDDMemVideo, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    ASSERT_TRUE(DDFillRect(&surface_, 0, 0, w, h, 0));
  }

  // Per cell of w x h along the top row: whether any pixel differs from
  // the cleared surface's; and whether every such pixel is a shade of the
  // text colour.
  std::vector<bool> InkCells(DDSURFACEDATA& sd, int w, int h, int nCells, bool* pInTextColour = nullptr) {
    const std::vector<uint32_t> p = ReadPixels(sd);
    const uint32_t dwClear = cleared_;
    std::vector<bool> ink(static_cast<size_t>(nCells), false);
    for (int y = 0; y < h && y < sd.nHeight; ++y)
      for (int x = 0; x < nCells * w && x < sd.nWidth; ++x) {
        const uint32_t v = p[static_cast<size_t>(y * sd.nWidth + x)];
        if ((v & ColourBits()) == (dwClear & ColourBits())) continue;
        ink[static_cast<size_t>(x / w)] = true;
        if (pInTextColour != nullptr && !IsRed(sd, v)) *pInTextColour = false;
      }
    return ink;
  }

  // DirectDraw leaves the unused byte of 32-bit pixels to the blits.
  uint32_t ColourBits() const {
    if (lpDTCon != nullptr) return 0xFFFFFFFFu;
    const DDPIXELLAYOUT& l = g_PixelLayout;
    return static_cast<uint32_t>(l.nMaxR) << l.nShiftR | static_cast<uint32_t>(l.nMaxG) << l.nShiftG |
           static_cast<uint32_t>(l.nMaxB) << l.nShiftB;
  }

  // Some red and no green or blue (anti-aliased edges are darker reds).
  bool IsRed(const DDSURFACEDATA& sd, uint32_t v) {
    if (lpDTCon != nullptr) {
      const uint32_t argb = TexelArgb(v, PixelBits(sd));
      return (argb & 0xFF0000u) != 0 && (argb & 0xFFFFu) == 0;
    }
    const DDPIXELLAYOUT& l = g_PixelLayout;
    return ((v >> l.nShiftR) & l.nMaxR) != 0 && ((v >> l.nShiftG) & l.nMaxG) == 0 &&
           ((v >> l.nShiftB) & l.nMaxB) == 0;
  }

  void Clear() {
    ASSERT_TRUE(DDFillRect(&surface_, 0, 0, surface_.nWidth, surface_.nHeight, 0));
    cleared_ = ReadPixels(surface_)[0];
  }

  void RunTextCells(int bDirect3D) {
    if (!Start(bDirect3D)) QV_DISPLAY_MISSING((bDirect3D ? "Direct3D" : "DirectDraw"));
    MakeSurface(64, 16);
    Clear();
    std::vector<bool> want = {true, true, false, false};
    for (int nCache = 1; nCache >= 0; --nCache) {
      Font& f = fonts_[nCache];
      f.Create(kFace, 0, 16, 16, 16, 241, nullptr, 1, 240, nullptr, nCache);
      EXPECT_EQ(f.m_lpFastFont_Half != nullptr, nCache == 1);
      Clear();
      f.Draw(&surface_, 0, 0, "あA", 0);
      bool bRed = true;
      EXPECT_EQ(InkCells(surface_, 16, 16, 4, &bRed), want) << "cache " << nCache;
      EXPECT_TRUE(bRed) << "cache " << nCache;
    }
    // "ド" is not pre-loaded: it takes cell 258 on first use.
    Font& cached = fonts_[1];
    EXPECT_EQ(cached.m_lpFastFont_FullAdd->m_nCount, 258);
    Clear();
    cached.Draw(&surface_, 16, 0, "ド", 0);
    EXPECT_EQ(cached.m_lpFastFont_FullAdd->Find("ド"), 258);
    EXPECT_EQ(InkCells(surface_, 16, 16, 4), (std::vector<bool>{false, true, false, false}));

    // The digit strips of the three start-up fonts.
    FONTDEF defs[kGameFontCount];
    std::memcpy(defs, g_FontDef, sizeof(defs));
    for (int i = 0; i < kGameFontCount; ++i) {
      defs[i].nCacheMode = i == 0 ? 1 : defs[i].nCacheMode == kFontCacheBySetting ? 0 : defs[i].nCacheMode;
      defs[i].nSheet = -1;
    }
    Font start[kGameFontCount];
    ASSERT_EQ(CreateFonts(start, defs, kGameFontCount), 1);
    DDBMPINFO info[kGameFontCount] = {};
    for (DDBMPINFO& k : info) {
      k.bColorKey = 1;
      k.nD3DMemType = DTMEMORYTYPE_VIDEO_RT;
    }
    ASSERT_EQ(CreateNumFonts(digits_, info, kGameFontCount, start, defs), 1);
    for (int i = 0; i < kGameFontCount; ++i) {
      DDSURFACEDATA strip = {};
      // The cleared value of a strip: its pixels where no digit reaches
      // are read from a fresh one.
      ASSERT_TRUE(DDCreateSurface(&strip, digits_[i].nWidth, digits_[i].nHeight, 1, kDDMemVideo,
                                  DTMEMORYTYPE_VIDEO_RT, 0, 0));
      DDFillRect(&strip, 0, 0, strip.nWidth, strip.nHeight, 0);
      cleared_ = ReadPixels(strip)[0];
      DDReleaseSurface(&strip);
      const std::vector<bool> ink = InkCells(digits_[i], defs[i].nAdvance, defs[i].nLineHeight, 10);
      EXPECT_EQ(ink, std::vector<bool>(10, true)) << "font " << i;
    }
    for (Font& f : start) f.Release();
  }

  Font fonts_[2];
  DDSURFACEDATA digits_[kGameFontCount] = {};
  DDSURFACEDATA surface_ = {};
  uint32_t cleared_ = 0;
};

TEST_F(FontTest, Direct3DTextCellsAndDigitStrips) {
  RunTextCells(1);
}

TEST_F(FontTest, DirectDrawTextCellsAndDigitStrips) {
  RunTextCells(0);
}

TEST_F(FontTest, CachesAreRebuiltAfterARestore) {
  for (int bDirect3D = 1; bDirect3D >= 0; --bDirect3D) {
    if (!Start(bDirect3D)) continue;
    MakeSurface(64, 16);
    Font& f = fonts_[0];
    f.Create(kFace, 0, 16, 16, 16, 241, nullptr, 1, 240, nullptr, 1);
    Clear();
    f.Draw(&surface_, 0, 0, "ドA", 0);
    const std::vector<uint32_t> before = ReadPixels(surface_);
    if (bDirect3D) {
      g_bRestoreTestResettable = true;
      ASSERT_EQ(DDRestoreSurface(), 1);
      g_bRestoreTestResettable = false;
      EXPECT_EQ(f.m_lpFastFont_FullAdd->m_SD.bLost, 0);
      // The test surface itself came back empty.
      MakeSurface(64, 16);
    } else {
      f.Restore();
    }
    Clear();
    f.Draw(&surface_, 0, 0, "ドA", 0);
    EXPECT_EQ(ReadPixels(surface_), before) << "Direct3D " << bDirect3D;
    EXPECT_EQ(f.m_lpFastFont_FullAdd->Find("ド"), 258);
    f.Release();
    DDReleaseSurface(&surface_);
    DDRelease();
  }
}

TEST_F(FontTest, BoxOutlinesAtTheirThickness) {
  for (int bDirect3D = 1; bDirect3D >= 0; --bDirect3D) {
    if (!Start(bDirect3D)) continue;
    MakeSurface(32, 32);
    Clear();
    DDSURFACEDATA src = {};
    ASSERT_TRUE(DDCreateSurface(&src, 8, 8, 1, kDDMemVideo, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    DDFillRect(&src, 0, 0, 8, 8, 241);
    DDBox(&surface_, 2, 2, 20, 10, 2, 240);
    // A frame of thickness 1 around an 8 x 8 picture at (24, 20).
    DDBltFrame(&surface_, 23, 21, 8, 8, &src, 1, 240);
    const std::vector<uint32_t> p = ReadPixels(surface_);
    auto At = [&](int x, int y) { return p[static_cast<size_t>(y * 32 + x)]; };
    const uint32_t blue = At(2, 2);
    EXPECT_NE(blue, cleared_);
    for (auto [x, y] : {std::pair{3, 3}, {21, 11}, {20, 10}, {2, 11}, {21, 2}, {22, 20}, {31, 29}, {22, 29}})
      EXPECT_EQ(At(x, y), blue) << x << "," << y;
    for (auto [x, y] : {std::pair{4, 4}, {19, 9}, {22, 12}, {1, 1}, {12, 6}, {21, 19}})
      EXPECT_EQ(At(x, y), cleared_) << x << "," << y;
    EXPECT_TRUE(IsRed(surface_, At(23, 21)));
    EXPECT_TRUE(IsRed(surface_, At(30, 28)));
    DDReleaseSurface(&src);
    DDReleaseSurface(&surface_);
    DDRelease();
  }
}

}  // namespace
