// A character drawn on the real display with the character effects at fixed
// values, and a message window with Japanese text, read back pixel by pixel:
// each region's checksum against the golden value of its back end (32-bit
// displays, the sample project's sheets, the start-up's fonts).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data_model/database.h"
#include "data_model/system_data.h"
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/draw_sink.h"
#include "game/graphics/font_def.h"
#include "game/graphics/game_fonts_win.h"
#include "game/graphics/offscreen_table.h"
#include "game/objects/chara_base.h"
#include "game/objects/chara_effect_draw.h"
#include "game/objects/graphic_cell.h"
#include "game/objects/msg_text.h"
#include "tests/game/graphics/offscreen_fixture_win.h"
#include "tests/support/fake_stage.h"

namespace qvtest {
namespace {

// The effect kinds drawn in their first frame, each from its record (time,
// start, end and the kind's values): the value is the start.
struct cFixedEffect {
  uint32_t nKind;
  int32_t nParam[5];
};
const cFixedEffect kEffects[] = {
    {0, {0}},              // plain
    {1, {10, 6, 20}},      // split 6 dots apart
    {6, {10, 2}},          // blinking: the first call draws nothing
    {7, {10, 30, 90}},     // rotation A, 30 degrees
    {8, {10, 45, 90}},     // rotation B, 45 degrees
    {11, {10, 48, 64}},    // zoom by 16 dots
    {13, {10, 2, 4, 40}},  // toward colour 40, level 2
    {14, {10, 9999}},      // half transparent
};
const int kEffectCount = static_cast<int>(sizeof(kEffects) / sizeof(kEffects[0]));

// Golden checksums: the effects in the order above, then the message
// window; Direct3D first, DirectDraw second.
const uint64_t kGolden[2][kEffectCount + 1] = {
    {0x7d0fc67ad5cd6799u, 0x833c06444d269ff9u, 0x641fccbc51349325u, 0x00b2c67043b4eeb7u, 0x2678d3ee6188d879u,
     0xf7dfae445ac83873u, 0x28809749f22b5f94u, 0x5653003b84a87b7bu, 0x73e93b51d5232b16u},
    {0x7d0fc67ad5cd6799u, 0x833c06444d269ff9u, 0x641fccbc51349325u, 0x21ec8e022178f40au, 0xc2db240a81c5f740u,
     0x66fa8612f8d706e8u, 0x2e97398994bbd41au, 0x5653003b84a87b7bu, 0x796a7501fd7c51dbu},
};

class EffectDisplay : public OffscreenTest {
 protected:
  static uint32_t Back(int x, int y) {
    if (lpDTCon != nullptr) return BackBufferPixel(x, y) & 0xFFFFFFu;
    return SurfacePixel(g_BackBuffer.lpDDS->lpSurface, x, y) & 0xFFFFFFu;
  }
  // The back buffer cleared to a dark blue, which no picture's
  // transparent colour matches.
  static void ClearBack() {
    const uint32_t kBack = 0x203060;
    DDClearRGB(&g_BackBuffer, lpDTCon != nullptr ? 0xFF000000u | kBack : PackColour(g_PixelLayout, kBack));
  }
  // FNV-1a over the region's pixels, row by row.
  static uint64_t Checksum(int x0, int y0, int w, int h) {
    uint64_t n = 0xcbf29ce484222325u;
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) {
        const uint32_t v = Back(x, y);
        for (int b = 0; b < 3; ++b) {
          n ^= (v >> (8 * b)) & 0xFFu;
          n *= 0x100000001b3u;
        }
      }
    }
    return n;
  }

  // The region's checksums on one back end.
  std::vector<uint64_t> Run(bool bDirect3D) {
    std::vector<uint64_t> v;
    EXPECT_TRUE(Load({4, 5, 22, 23, 46, 51, 69, 71}));
    if (bDirect3D) InitSurfaceTable();
    SelectWorkSurfaces();
    g_Database.m_vCharaEffect.clear();
    for (const cFixedEffect& f : kEffects) {
      cCharaEffect r;
      r.m_nKind = f.nKind;
      std::memcpy(r.m_nParam, f.nParam, sizeof(f.nParam));
      g_Database.m_vCharaEffect.push_back(r);
    }
    PrepareCharaEffectTables();
    cFakeStage stage({"....", ".E..", "...."});
    // Graphic 1 of the first character sheet, the hero.
    cTestChara& c = *stage.Charas()[0];
    c.m_nGraphic = 1;
    c.UpdateScreenRect();
    const int x0 = c.m_rcScreen.nLeft - 32;
    const int y0 = c.m_rcScreen.nTop - 32;
    const uint64_t nEmpty = [&] {
      ClearBack();
      if (bDirect3D) D3DEndScene();
      return Checksum(x0, y0, 96, 96);
    }();
    for (int i = 0; i < kEffectCount; ++i) {
      ClearBack();
      c.StartEffect(i, 0, 0);
      c.Draw(BackBufferSurface(), 0);
      if (bDirect3D) D3DEndScene();
      v.push_back(Checksum(x0, y0, 96, 96));
      // Every kind but the hidden blink draws something.
      EXPECT_EQ(v.back() == nEmpty, kEffects[i].nKind == 6) << "kind " << kEffects[i].nKind;
    }

    // The invincible colour modulation, when the system asks for it, tints
    // the cell on Direct3D only (the animation held).
    c.StartEffect(0, 0, 0);
    const auto plain = [&] {
      ClearBack();
      c.Draw(BackBufferSurface(), 1);
      if (bDirect3D) D3DEndScene();
      return Checksum(x0, y0, 96, 96);
    };
    c.m_Entry.m_byInvincible = 1;
    const uint64_t nPlain = plain();
    g_SystemData.m_bInvincibleEffect = 1;
    EXPECT_EQ(plain() != nPlain, bDirect3D);
    g_SystemData.m_bInvincibleEffect = 0;
    c.m_Entry.m_byInvincible = 0;

    // A message window: measured with the fixed font, made, boxed, shown.
    FONTDEF defs[kGameFontCount];
    std::memcpy(defs, g_FontDef, sizeof(defs));
    AdjustFontDefs(defs, kGameFontCount, 0, bDirect3D ? 1 : 0, 0, 0);
    EXPECT_EQ(CreateFonts(g_GameFonts, defs, kGameFontCount), 1);
    const std::string strText = "こんにちは、世界！\nQuorvane テスト";
    int32_t w = 0;
    int32_t h = 0;
    MeasureText(strText, w, h);
    int32_t fw = 0;
    int32_t fh = 0;
    Font16.MeasureFixed(strText.c_str(), fw, fh);
    EXPECT_EQ(w, fw + 2);
    EXPECT_EQ(h, fh + 2);
    cDrawSink& sink = DrawSink();
    const cSurfaceRef msg = MessageSurface(0);
    EXPECT_EQ(sink.CreateSurface(msg, w, h, 0), 1);
    sink.FillRect(msg, 0, 0, w, h, 0);
    sink.DrawTextBox(msg, kMsgFont, 1, 1, strText);
    ClearBack();
    sink.Blt(BackBufferSurface(), 100, 100, w, h, msg, 0, 0, 1);
    if (bDirect3D) D3DEndScene();
    v.push_back(Checksum(100, 100, w, h));
    EXPECT_NE(v.back(), Checksum(100, 100 + h, w, h)) << "the window draws";
    sink.ReleaseSurface(msg);
    for (Font& f : g_GameFonts) f.Release();
    g_Database = cDatabase();
    g_CharaEffectWork.clear();
    g_CharaEffectFwd.clear();
    g_CharaEffectRev.clear();
    return v;
  }

  void Compare(int nBackEnd, const std::vector<uint64_t>& v) {
    ASSERT_EQ(v.size(), static_cast<size_t>(kEffectCount + 1));
    std::string strAll;
    for (uint64_t n : v) {
      char sz[24];
      std::snprintf(sz, sizeof(sz), "0x%016llxu, ", static_cast<unsigned long long>(n));
      strAll += sz;
    }
    for (size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i], kGolden[nBackEnd][i]) << i << ": " << strAll;
  }
};

TEST_F(EffectDisplay, Direct3DEffectsAndMessageWindow) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  if (g_nDDBpp != 32) QV_DISPLAY_MISSING("32-bit display (the golden values are of one)");
  Compare(0, Run(true));
}

TEST_F(EffectDisplay, DirectDrawEffectsAndMessageWindow) {
  ASSERT_TRUE(StartDirectDraw());
  if (g_nDDBpp != 32) QV_DISPLAY_MISSING("32-bit display (the golden values are of one)");
  Compare(1, Run(false));
}

}  // namespace
}  // namespace qvtest
