// The choice of the screen mode at start-up: window or full screen, colour
// depth and vertical sync, from "System.ini", the project's colour settings
// and the desktop; or which of two boxes refuses the combination.
#pragma once

#include <cstdint>

struct cScreenModeAsk {
  int32_t nDirect3D;    // "Direct3D": 0 DirectDraw, else Direct3D
  int32_t nWindowMode;  // "WindowMode": 0 full screen, 2 a window with a sizing frame
  int32_t nBpp;         // "Bpp": 0 chooses
  int32_t nVSync;       // "VSync"
  int32_t nColorMode;   // the project's: 0 256 colours with a palette, 1 24-bit pictures
  int32_t nD3DFullBpp;  // full-screen depth for "Bpp" 0 in Direct3D: 0 32 bits, 1 16
  int32_t nDDFullBpp;   // the same in DirectDraw: 0 32, 1 16, 2 8
  int32_t nDesktopBpp;  // the desktop's colour depth
  bool bWindows6;       // Windows 6.0 or later
};

enum eScreenModeBox : int32_t {
  kScreenModeOk = 0,
  kScreenModeWindowDepth,  // a window whose depth differs from the desktop's
  kScreenModeInvalid,      // every other refusal
};

struct cScreenMode {
  int32_t bWindowMode;  // 1 window, 0 full screen
  int32_t nBpp;         // the depth to use, also written back to "Bpp"
  int32_t nVSync;       // "VSync" as the mode allows it
  bool bSizingFrame;    // Direct3D in a window of "WindowMode" 2
  eScreenModeBox box;   // kScreenModeOk when accepted
};

cScreenMode ChooseScreenModeFor(const cScreenModeAsk& ask);

// The texts of the two refusals.
extern const char kScreenModeWindowDepthText[];
extern const char kScreenModeInvalidText[];
// The report line of a full screen that the display refused, after which
// the game opens in a window, and the box of a display that could not start.
extern const char kFullScreenRefusedLine[];
extern const char kNoDisplayText[];
// The box of a machine without D3DX, after which the game draws with
// DirectDraw, and its caption.
extern const char kNoD3DXText[];
extern const char kNoD3DXCaption[];
