// A game-like window and a fresh report for the display tests, which start
// and release the real display in the test process.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h.
#include <d3d9.h>
#include <ddraw.h>

#include <string>
#include <vector>

#include "game/graphics/pixel_layout.h"
#include "tests/support/temp_dir.h"

namespace qvtest {

class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // DDInit as the start-up calls it, on this test's window.
  bool Init(int bDirect3D, int nBpp, int nWindowMode, int bVSync = 0);
  // The report's lines since SetUp.
  std::vector<std::string> ReportLines() const;
  bool ReportHas(const std::string& line) const;

  TempDir dir_;
  HWND hWnd_ = nullptr;
};

// The colour depth of the desktop.
int DesktopBpp();
// True on a screen of exactly 640x480, where Wine under Xvfb can take the
// game's full-screen mode; such tests are skipped elsewhere.
bool FullScreenPossible();
#define QV_NEED_FULL_SCREEN()                                                                        \
  do {                                                                                               \
    if (!::qvtest::FullScreenPossible())                                                             \
      GTEST_SKIP() << "full screen runs on an Xvfb screen of exactly 640x480 (the _640 test entry)"; \
  } while (0)

// True on an X screen of this test program's own (tools/wine_run_screen.sh),
// where no other program's window covers the screen or takes the focus.
bool OnOwnScreen();

// True on a screen that ./test.sh started (tools/xvfb.sh), where Direct3D,
// DirectDraw and the depth are known to be there.
bool OnTestScreen();
// The display the test needs (a kind, a depth) is not there: on a test
// screen that fails the test, elsewhere it is skipped.
#define QV_DISPLAY_MISSING(what)                                                  \
  do {                                                                            \
    if (::qvtest::OnTestScreen()) FAIL() << "no " << what << " on a test screen"; \
    GTEST_SKIP() << "no " << what << " here";                                     \
  } while (0)

// Whether the adapter can render into a back buffer of this format in a
// window on the desktop (Wine's software renderer has no 5-5-5 render
// targets).
bool CanRenderTo(D3DFORMAT fmt);
// The depth at which the Direct3D window tests start the display: the
// desktop's, or 32 bits on a 16-bit desktop whose adapter cannot render
// the 16-bit window's A1R5G5B5 (Wine's software renderer): there the
// Direct3D paths still run on that desktop.
int Direct3DWindowBpp();

bool SameLayout(const DDPIXELLAYOUT& a, const DDPIXELLAYOUT& b);
// Everything DDInit made is gone and nothing points at it.
void ExpectReleased();
// A pixel of the Direct3D back buffer, without its alpha bits.
uint32_t BackBufferPixel(int x, int y);
// A pixel of a DirectDraw surface, read through a lock.
uint32_t SurfacePixel(IDirectDrawSurface7* pSurface, int x, int y);

// A colour 0xRRGGBB as a pixel of the layout.
uint32_t PackColour(const DDPIXELLAYOUT& layout, uint32_t dwColour);
// A colour that every depth holds exactly: components of 0 and 255 below
// 32 bits.
uint32_t TestColour(int nBpp);
// The screen shows the colour at (x, y), within what the desktop's depth
// holds, once a present has reached it (a little later), within 5 s. Only
// on a screen of the test's own (tools/wine_run_screen.sh): on the shared
// one other programs' windows may cover the point, and nothing is checked.
void ExpectOnScreen(int x, int y, uint32_t dwColour);

}  // namespace qvtest
