// A scaled character under the effect kinds that are one effect blit: the
// blit reads the character drawn at its scaled size into the cleared work
// surface, since the effect blits cannot stretch.
#include <gtest/gtest.h>

#include "data_model/database.h"
#include "game/objects/chara_base.h"
#include "game/objects/chara_effect_draw.h"
#include "tests/game/objects/objects_fixture.h"
#include "tests/support/recording_draw_sink.h"

namespace qvtest {
namespace {

// Each pass starts one effect on a character scaled from 32 to 64 dots and checks the three sink
// calls of one Draw in order: clear the work surface off71, stretch the cell into it, then run the
// effect blit from there at equal source and target size.
TEST(CharaEffectScaled, OneBlitKindsReadTheScaledWorkSurface) {
  cRecordingDrawSink sink;
  for (int n = 0; n < 72; ++n) sink.SetSurface(OffScreenSurface(n), 1280, 960);
  g_Database.m_vCharaEffect.clear();
  // Record k has kind k, so an effect number passed to StartEffect is also its kind.
  for (uint32_t k = 0; k < kCharaEffectKindCount; ++k) {
    cCharaEffect r;
    r.m_nKind = k;
    r.m_nParam[0] = 1;
    r.m_nParam[1] = 10;
    r.m_nParam[2] = 16;
    r.m_nParam[3] = 3;
    r.m_nParam[4] = 2;
    g_Database.m_vCharaEffect.push_back(r);
  }
  PrepareCharaEffectTables();
  cFakeStage stage({"....", ".E..", "...."});
  cTestChara& c = *stage.Charas()[0];
  c.SetScale(2, 1, 1);
  // The rectangle must be refreshed after SetScale, because strAt and the expected blits use its
  // position.
  c.UpdateScreenRect();
  const std::string strAt = std::to_string(c.m_rcScreen.nLeft) + " " + std::to_string(c.m_rcScreen.nTop);
  const struct {
    uint32_t nEffect;
    const char* pFx;
  } kCases[] = {
      {1, "fx 1 back %s 64 64 off71 0 0 64 64 v10 p 3 2 0"},
      {3, "fx 2 back %s 64 64 off71 0 0 64 64 v10 p 3 2 0 vert"},
      {4, "fx 3 back %s 64 64 off71 0 0 64 64 v10 p 3 2 0"},
      {9, "fx 5 back %s 64 64 off71 0 0 64 64 v10 p 3 2 0"},
      {10, "fx 6 back %s 64 64 off71 0 0 64 64 v10 p 3 2 0"},
      {13, "fx 8 back %s 64 64 off71 0 0 64 64 v10 p 3 0 0"},
      {15, "fx 10 back %s 64 64 off71 0 0 64 64 v10 p 3 2 0"},
      {16, "fx 11 back %s 64 64 off71 0 0 64 64 v10 p 3 2 0"},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.nEffect);
    // Restarting puts the value back to 10, which is why every case expects v10.
    c.StartEffect(static_cast<int>(k.nEffect), 0, 0);
    sink.m_vCall.clear();
    c.Draw(BackBufferSurface(), 0);
    std::string strFx = k.pFx;
    strFx.replace(strFx.find("%s"), 2, strAt);
    ASSERT_EQ(sink.m_vCall.size(), 3u);
    EXPECT_EQ(sink.m_vCall[0], "fill off71 0 0 64 64 0");
    // Only the start of the call is compared; the source cell is left open.
    EXPECT_EQ(sink.m_vCall[1].rfind("stretch off71 0 0 64 64 ", 0), 0u) << sink.m_vCall[1];
    EXPECT_EQ(sink.m_vCall[2], strFx);
  }
  // No fixture restores these globals, so they are reset here for later tests.
  g_Database = cDatabase();
  g_CharaEffectWork.clear();
  g_CharaEffectFwd.clear();
  g_CharaEffectRev.clear();
}

}  // namespace
}  // namespace qvtest
