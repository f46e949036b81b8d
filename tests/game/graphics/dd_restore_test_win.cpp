// The display restore in a window: the Direct3D device reset with its
// surfaces made again, the DirectDraw restore when nothing is lost, and
// the scoped pixel lock on either back end.
#include <d3d9.h>

#include <string>
#include <vector>

#include "game/graphics/d3d_frame_win.h"
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_restore_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/font_list.h"
#include "game/graphics/sd_lock_win.h"
#include "game/graphics/surface_containers.h"
#include "tests/game/graphics/offscreen_fixture_win.h"

namespace {

using namespace qvtest;

// Records what the restore asks of a font.
class FakeFont : public cFontDeviceLink {
 public:
  explicit FakeFont(std::vector<std::string>& log) : log_(log) { g_FontList.push_back(this); }
  ~FakeFont() override { g_FontList.remove(this); }
  int32_t FontOnLostDevice() override {
    log_.push_back("font lost");
    return 0;
  }
  int32_t SpriteOnLostDevice() override {
    log_.push_back("sprite lost");
    return 0;
  }
  void Restore() override { log_.push_back("restore"); }

 private:
  std::vector<std::string>& log_;
};

class Restore : public OffscreenTest {
 protected:
  void TearDown() override {
    g_bRestoreTestResettable = false;
    OffscreenTest::TearDown();
  }
};

TEST_F(Restore, Direct3DResetMakesTheSurfacesAgain) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  std::vector<std::string> fontLog;
  FakeFont font(fontLog);
  DDSURFACEDATA sys = {}, twin = {};
  ASSERT_TRUE(DDCreateSurface(&sys, 32, 32, 0, kDDMemSystem, DTMEMORYTYPE_SYSTEM, 0, 0));
  IDirect3DTexture9* pSysTex = sys.lpDT->lpTexture;
  twin.lpMirrorSD = &sys;
  ASSERT_TRUE(DDCreateSurface(&twin, 32, 32, 0, kDDMemVideo, DTMEMORYTYPE_VIDEO_RT, 1, 0));
  ASSERT_TRUE(Load({2}));
  const std::vector<uint32_t> sheet = ReadPixels(g_lpOffScreen[2]);
  g_VirBackBuffer.bLost = 0;
  g_WorkSD.bLost = 0;

  // A device that is not lost cannot be reset.
  EXPECT_EQ(DDRestoreSurface(), 0);
  g_bRestoreTestResettable = true;
  EXPECT_EQ(DDRestoreSurface(), 1);

  EXPECT_EQ(g_VirBackBuffer.bLost, 1);
  EXPECT_EQ(g_WorkSD.bLost, 1);
  ASSERT_NE(g_VirBackBuffer.lpDT, nullptr);
  EXPECT_NE(g_VirBackBuffer.lpDT->lpTexture, nullptr);
  EXPECT_NE(g_BackBuffer.lpDT->lpSurface, nullptr);
  EXPECT_EQ(sys.lpDT->lpTexture, pSysTex);
  EXPECT_EQ(twin.lpDT == nullptr || twin.lpDT->lpTexture == nullptr, true);
  // Two lost devices' worth of calls: before and after each reset attempt.
  const std::vector<std::string> expected = {"font lost", "sprite lost", "font lost", "sprite lost",
                                             "restore"};
  EXPECT_EQ(fontLog, expected);
  EXPECT_EQ(g_lpOffScreen[2].bLost, 0);
  EXPECT_EQ(ReadPixels(g_lpOffScreen[2]), sheet);

  // The frame goes on: the back buffer can be locked again.
  cSDLock lock(&g_BackBuffer);
  EXPECT_TRUE(lock.IsLocked());
  lock.Back();
  DDReleaseSurface(&twin);
  DDReleaseSurface(&sys);
}

TEST_F(Restore, AFailedResetLeavesNothingToCrashOn) {
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  // A device that is not lost refuses the reset: everything in video
  // memory is gone and stays so until the next restore.
  EXPECT_EQ(DDRestoreSurface(), 0);
  EXPECT_EQ(g_BackBuffer.lpDT->lpSurface, nullptr);
  EXPECT_EQ(g_WorkSD.lpDT->lpTexture, nullptr);
  D3DSetRenderTarget(0, &g_WorkSD);
  cSDLock lock(&g_WorkSD);
  EXPECT_FALSE(lock.IsLocked());
  EXPECT_EQ(lock.Back(), 0);
  D3DPresent(60, 0, 0);
  g_bRestoreTestResettable = true;
  EXPECT_EQ(DDRestoreSurface(), 1);
  EXPECT_NE(g_WorkSD.lpDT->lpTexture, nullptr);
}

TEST_F(Restore, DirectDrawNothingLostDoesNothing) {
  if (!StartDirectDraw()) QV_DISPLAY_MISSING("DirectDraw");
  std::vector<std::string> fontLog;
  FakeFont font(fontLog);
  EXPECT_TRUE(DDRestore());
  EXPECT_TRUE(DDRestoreSurface() == 1);
  EXPECT_TRUE(fontLog.empty());
}

TEST_F(Restore, LockWritesThroughARenderTarget) {
  if (!OnOwnScreen()) GTEST_SKIP() << "reads pixels on a screen of its own";
  if (!StartDirect3D()) QV_DISPLAY_MISSING("Direct3D");
  DDSURFACEDATA rt = {};
  ASSERT_TRUE(DDCreateSurface(&rt, 16, 16, 0, kDDMemVideo, DTMEMORYTYPE_VIDEO_RT, 0, 0));
  ASSERT_EQ(rt.lpDT->bRenderTarget, 1);
  {
    cSDLock lock(&rt);
    ASSERT_TRUE(lock.IsLocked());
    ASSERT_EQ(lock.m_nBpp, 32);
    EXPECT_GE(lock.m_nPitch, 16);
    reinterpret_cast<uint32_t*>(lock.m_pBits)[lock.m_nPitch * 3 + 5] = 0xFF12AB34u;
    EXPECT_EQ(lock.Back(), D3D_OK);
    EXPECT_EQ(lock.m_lpSD, nullptr);
    EXPECT_EQ(lock.m_pBits, nullptr);
  }
  {
    cSDLock lock(&rt);
    ASSERT_TRUE(lock.IsLocked());
    EXPECT_EQ(reinterpret_cast<uint32_t*>(lock.m_pBits)[lock.m_nPitch * 3 + 5] & 0xFFFFFFu, 0x12AB34u);
  }
  DDReleaseSurface(&rt);
}

TEST_F(Restore, LockOnDirectDrawAndFailedLocks) {
  if (!StartDirectDraw()) QV_DISPLAY_MISSING("DirectDraw");
  {
    cSDLock lock(&g_BackBuffer);
    ASSERT_TRUE(lock.IsLocked());
    EXPECT_EQ(lock.m_nBpp, g_nDDBpp);
    EXPECT_GE(lock.m_nPitch, g_nDDWidth);
    EXPECT_EQ(lock.Back(), DD_OK);
  }
  DDSURFACEDATA empty = {};
  cSDLock none(&empty);
  EXPECT_FALSE(none.IsLocked());
  EXPECT_EQ(none.Back(), 0);
  cSDLock null(nullptr);
  EXPECT_EQ(null.Back(), 0);
}

}  // namespace
