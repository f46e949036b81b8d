// A game-like window and a fresh report for the display tests, which start
// and release the real display in the test process.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h.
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
