// The screen-mode choice of the start-up, over every setting it reads.
#include "game/shell/screen_mode.h"

#include <gtest/gtest.h>

namespace {

// Feeds ChooseScreenModeFor one set of start-up settings per row and compares the mode it returns
// with the values in the same row. The ask member is filled by position, so the order of its
// fields decides what each number means, and two swapped integers would still compile. A row that
// expects a refusal still states its window mode, depth and vertical sync, because the result
// carries them next to the box. The two message texts are checked apart from the table.
struct Case {
  const char* pName;
  cScreenModeAsk ask;  // D, W, B, V, P, D3Z, DDZ, desktop, Windows 6
  int32_t bWindowMode, nBpp, nVSync;
  bool bSizingFrame;
  eScreenModeBox box;
};

// Bpp 0 in a window takes the desktop's depth, which is then checked like a given one: a 24-bit
// desktop gives 24 and kScreenModeInvalid. Bpp 8 is invalid in a window even on an 8-bit desktop,
// so matching the desktop is not enough. Full screen does not follow the desktop: Bpp 0 on a
// 16-bit one gives 32. There D3Z 1 picks 16 for Direct3D, while DDZ 2 picks 8 for DirectDraw, or
// 32 when P is 1.
const Case kCases[] = {
    // Direct3D in a window.
    {"D3D window, Bpp 0 on a 32-bit desktop",
     {1, 1, 0, 0, 0, 0, 0, 32, true},
     1,
     32,
     0,
     false,
     kScreenModeOk},
    {"D3D window, Bpp 16 on a 32-bit desktop",
     {1, 1, 16, 0, 0, 0, 0, 32, true},
     1,
     16,
     0,
     false,
     kScreenModeWindowDepth},
    {"D3D window, Bpp 32 on a 16-bit desktop",
     {1, 1, 32, 0, 0, 0, 0, 16, true},
     1,
     32,
     0,
     false,
     kScreenModeWindowDepth},
    {"D3D window, Bpp 8", {1, 1, 8, 0, 0, 0, 0, 8, true}, 1, 8, 0, false, kScreenModeInvalid},
    {"D3D window, Bpp 0 on a 24-bit desktop",
     {1, 1, 0, 0, 0, 0, 0, 24, true},
     1,
     24,
     0,
     false,
     kScreenModeInvalid},
    {"D3D window, VSync 2", {1, 1, 0, 2, 0, 0, 0, 32, true}, 1, 32, 1, false, kScreenModeOk},
    {"D3D window, VSync 1 stays", {1, 1, 0, 1, 0, 0, 0, 32, true}, 1, 32, 1, false, kScreenModeOk},
    {"D3D WindowMode 2: sizing frame", {1, 2, 0, 0, 0, 0, 0, 32, true}, 1, 32, 0, true, kScreenModeOk},
    {"D3D WindowMode 2, refused depth: no frame",
     {1, 2, 16, 0, 0, 0, 0, 32, true},
     1,
     16,
     0,
     false,
     kScreenModeWindowDepth},
    {"D3D WindowMode 3: no frame", {1, 3, 0, 0, 0, 0, 0, 32, true}, 1, 32, 0, false, kScreenModeOk},
    // Direct3D in full screen.
    {"D3D full, Bpp 0, D3Z 0", {1, 0, 0, 0, 0, 0, 0, 16, true}, 0, 32, 0, false, kScreenModeOk},
    {"D3D full, Bpp 0, D3Z 1", {1, 0, 0, 0, 0, 1, 0, 32, true}, 0, 16, 0, false, kScreenModeOk},
    {"D3D full, Bpp 0, D3Z 2", {1, 0, 0, 0, 0, 2, 2, 32, true}, 0, 32, 0, false, kScreenModeOk},
    {"D3D full, Bpp 16 on a 32-bit desktop",
     {1, 0, 16, 0, 0, 0, 0, 32, true},
     0,
     16,
     0,
     false,
     kScreenModeOk},
    {"D3D full, Bpp 8", {1, 0, 8, 0, 0, 0, 0, 32, true}, 0, 8, 0, false, kScreenModeInvalid},
    {"D3D full, VSync 2", {1, 0, 0, 2, 0, 0, 0, 32, true}, 0, 32, 1, false, kScreenModeOk},
    // DirectDraw in a window: never vertical sync.
    {"DD window, VSync 1", {0, 1, 0, 1, 0, 0, 0, 32, true}, 1, 32, 0, false, kScreenModeOk},
    {"DD window, VSync 2", {0, 1, 0, 2, 0, 0, 0, 16, false}, 1, 16, 0, false, kScreenModeOk},
    {"DD window, Bpp 8", {0, 1, 8, 0, 0, 0, 0, 8, true}, 1, 8, 0, false, kScreenModeInvalid},
    {"DD window, Bpp 16 on a 32-bit desktop",
     {0, 1, 16, 0, 0, 0, 0, 32, true},
     1,
     16,
     0,
     false,
     kScreenModeWindowDepth},
    {"DD WindowMode 2: no frame", {0, 2, 0, 0, 0, 0, 0, 32, true}, 1, 32, 0, false, kScreenModeOk},
    // DirectDraw in full screen.
    {"DD full, Bpp 0, DDZ 0", {0, 0, 0, 0, 0, 0, 0, 16, true}, 0, 32, 0, false, kScreenModeOk},
    {"DD full, Bpp 0, DDZ 1", {0, 0, 0, 0, 0, 0, 1, 32, true}, 0, 16, 0, false, kScreenModeOk},
    {"DD full, Bpp 0, DDZ 2, P 0", {0, 0, 0, 0, 0, 0, 2, 32, true}, 0, 8, 0, false, kScreenModeOk},
    {"DD full, Bpp 0, DDZ 2, P 1", {0, 0, 0, 0, 1, 0, 2, 32, true}, 0, 32, 0, false, kScreenModeOk},
    {"DD full, Bpp 0, DDZ 3", {0, 0, 0, 0, 0, 0, 3, 32, true}, 0, 32, 0, false, kScreenModeOk},
    {"DD full, Bpp 8, P 0", {0, 0, 8, 0, 0, 0, 0, 32, true}, 0, 8, 0, false, kScreenModeOk},
    {"DD full, Bpp 8, P 1", {0, 0, 8, 0, 1, 0, 0, 32, true}, 0, 8, 0, false, kScreenModeInvalid},
    {"DD full, Bpp 24", {0, 0, 24, 0, 0, 0, 0, 24, true}, 0, 24, 0, false, kScreenModeInvalid},
    {"DD full, VSync 2 on Windows 6", {0, 0, 0, 2, 0, 0, 0, 32, true}, 0, 32, 0, false, kScreenModeOk},
    {"DD full, VSync 2 before Windows 6", {0, 0, 0, 2, 0, 0, 0, 32, false}, 0, 32, 1, false, kScreenModeOk},
    {"DD full, VSync 1 stays", {0, 0, 0, 1, 0, 0, 0, 32, true}, 0, 32, 1, false, kScreenModeOk},
    // "Direct3D" is anything but 0 for Direct3D.
    {"Direct3D 5 is Direct3D", {5, 0, 0, 0, 0, 1, 2, 32, true}, 0, 16, 0, false, kScreenModeOk},
};

TEST(ScreenMode, Table) {
  for (const Case& c : kCases) {
    const cScreenMode m = ChooseScreenModeFor(c.ask);
    // The checks below do not stop the loop, so the row's name has to go with each failure.
    SCOPED_TRACE(c.pName);
    EXPECT_EQ(m.bWindowMode, c.bWindowMode);
    // On a refusal this is the depth that was refused, not a replacement: 16 asked on a 32-bit
    // desktop stays 16.
    EXPECT_EQ(m.nBpp, c.nBpp);
    EXPECT_EQ(m.nVSync, c.nVSync);
    // True needs Direct3D, WindowMode 2 and an accepted depth together; bWindowMode alone cannot
    // show it, as modes 2 and 3 both come back as 1.
    EXPECT_EQ(m.bSizingFrame, c.bSizingFrame);
    EXPECT_EQ(m.box, c.box);
  }
}

TEST(ScreenMode, BoxTexts) {
  // Compared by content, line break included, so rewording a message means changing it here as
  // well.
  EXPECT_STREQ(
      kScreenModeWindowDepthText,
      "画面モードが不正です！\nウインドウモードではSystem.iniの設定と画面の色の設定を合わせて下さい！");
  EXPECT_STREQ(kScreenModeInvalidText, "画面モードが不正です！\nSystem.iniと画面の設定を見直して下さい！");
}

}  // namespace
