/*
 * Gives each display test a real 640x480 window, starts the game's display on it and reads pixels
 * back from surfaces and from the screen. SetUp opens the report and the window, Init hands that
 * window to DDInit, and TearDown releases the display before the window goes. The free helpers ask
 * what the desktop and the device can do, so that a test can choose a depth or skip. The pixel
 * readers return values in the surface's own format, which PackColour computes from a 0xRRGGBB
 * colour. They work on the display's globals, so BackBufferPixel needs a started Direct3D display.
 */
#include "tests/game/graphics/display_fixture_win.h"

#include <iostream>

#include "base/report.h"
#include "framework/windows/display_hook_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/offscreen_table.h"
#include "tests/support/hang_time.h"
#include "tests/support/platform_host.h"

namespace qvtest {

namespace {

const char kClass[] = "QvDisplayTest";

HWND MakeWindow() {
  // A window class stays registered for the whole process and a second registration of the name
  // would fail, so only the first test registers it.
  static bool bRegistered = false;
  if (!bRegistered) {
    WNDCLASSA wc = {};
    wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    wc.lpszClassName = kClass;
    RegisterClassA(&wc);
    bRegistered = true;
  }
  // The game's window: a 640x480 client area under a caption.
  const DWORD dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  RECT rc = {0, 0, 640, 480};
  // Turns the client rectangle into the outer one, whose left and top become negative; the size is
  // therefore taken as right - left and bottom - top.
  AdjustWindowRect(&rc, dwStyle, FALSE);
  HWND hWnd = CreateWindowA(kClass, "display", dwStyle, 0, 0, rc.right - rc.left, rc.bottom - rc.top, nullptr,
                            nullptr, GetModuleHandleA(nullptr), nullptr);
  ShowWindow(hWnd, SW_SHOWNORMAL);
  UpdateWindow(hWnd);
  return hWnd;
}

}  // namespace

void DisplayTest::SetUp() {
  ASSERT_EQ(ReportCreate("report.txt"), 1);
  // Drops boxes left from before this test, so that the check in TearDown counts only its own.
  TakeShownBoxes();
  hWnd_ = MakeWindow();
  ASSERT_NE(hWnd_, nullptr);
}

void DisplayTest::TearDown() {
  DDRelease();
  // Full screen hides the cursor; the next test starts with it shown.
  while (ShowCursor(TRUE) < 0) {
  }
  DestroyWindow(hWnd_);
  EXPECT_TRUE(TakeShownBoxes().empty());
}

bool DisplayTest::Init(int bDirect3D, int nBpp, int nWindowMode, int bVSync) {
  return DDInit(bDirect3D, hWnd_, 640, 480, nBpp, bVSync, nWindowMode, 1, 60, bVSync, g_OffScreen,
                g_OffScreenInfo, kOffScreenCount, 0);
}

// Only text closed by kEol counts as a line: "a", kEol, "b" gives just "a". Blank lines are kept
// as empty strings.
std::vector<std::string> DisplayTest::ReportLines() const {
  const std::string text = ReadFileBytes("report.txt");
  std::vector<std::string> v;
  size_t nStart = 0;
  for (size_t n = text.find(kEol); n != std::string::npos; n = text.find(kEol, nStart)) {
    v.push_back(text.substr(nStart, n - nStart));
    nStart = n + kEol.size();
  }
  return v;
}

bool DisplayTest::ReportHas(const std::string& line) const {
  for (const std::string& s : ReportLines()) {
    // The whole line must match; a part of one is not enough.
    if (s == line) return true;
  }
  return false;
}

int DesktopBpp() {
  HDC hDC = GetDC(nullptr);
  const int nBpp = GetDeviceCaps(hDC, BITSPIXEL);
  ReleaseDC(nullptr, hDC);
  return nBpp;
}

bool FullScreenPossible() {
  // The size must match exactly; a larger screen does not count.
  const bool bPossible = GetSystemMetrics(SM_CXSCREEN) == 640 && GetSystemMetrics(SM_CYSCREEN) == 480;
  static bool bSaid = false;
  if (bPossible && !bSaid) {
    std::cout << "Full screen: Wine on an Xvfb screen of exactly 640x480, no virtual desktop\n";
    bSaid = true;
  }
  return bPossible;
}

bool OnTestScreen() {
  char szScreen[32] = {};
  // The call returns a length, or the size needed if the buffer is too small, so any non-empty
  // value counts, however long. A variable set to nothing reads as unset.
  return GetEnvironmentVariableA("QV_TEST_SCREEN", szScreen, sizeof(szScreen)) != 0;
}

bool CanRenderTo(D3DFORMAT fmt) {
  IDirect3D9* pD3D = Direct3DCreate9(D3D_SDK_VERSION);
  if (pD3D == nullptr) return false;
  D3DDISPLAYMODE mode = {};
  pD3D->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode);
  // Both must hold under the current desktop format: fmt works as a render target, and a windowed
  // device (the TRUE) accepts it as its back buffer.
  const bool bCan =
      pD3D->CheckDeviceFormat(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, mode.Format, D3DUSAGE_RENDERTARGET,
                              D3DRTYPE_SURFACE, fmt) == D3D_OK &&
      pD3D->CheckDeviceType(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, mode.Format, fmt, TRUE) == D3D_OK;
  pD3D->Release();
  return bCan;
}

int Direct3DWindowBpp() {
  const int nBpp = DesktopBpp();
  // Only a 16-bit desktop is probed, and it becomes 32 when A1R5G5B5 cannot be rendered to; other
  // depths are returned as they are.
  return nBpp == 16 && !CanRenderTo(D3DFMT_A1R5G5B5) ? 32 : nBpp;
}

bool SameLayout(const DDPIXELLAYOUT& a, const DDPIXELLAYOUT& b) {
  return a.nShiftR == b.nShiftR && a.nShiftG == b.nShiftG && a.nShiftB == b.nShiftB &&
         a.nShiftA == b.nShiftA && a.nMaxR == b.nMaxR && a.nMaxG == b.nMaxG && a.nMaxB == b.nMaxB &&
         a.nMaxA == b.nMaxA;
}

// The checks are non-fatal, so one run reports every global that is still set.
void ExpectReleased() {
  EXPECT_EQ(lpDTCon, nullptr);
  EXPECT_EQ(lpDDCon, nullptr);
  EXPECT_EQ(lpDevice, nullptr);
  EXPECT_EQ(g_lpD3D, nullptr);
  EXPECT_EQ(g_lpDD, nullptr);
  EXPECT_EQ(g_lpDDClipper, nullptr);
  EXPECT_EQ(g_lpDDPalette, nullptr);
  EXPECT_EQ(g_bDDReady, 0);
  for (const DDSURFACEDATA* p : {&g_BackBuffer, &g_VirBackBuffer, &g_WorkSD, &g_Primary, &g_DDWork}) {
    EXPECT_EQ(p->lpDT, nullptr);
    EXPECT_EQ(p->lpDDS, nullptr);
  }
  EXPECT_TRUE(g_RestoreList.empty());
  EXPECT_EQ(GetDisplayHook(), nullptr);
}

uint32_t BackBufferPixel(int x, int y) {
  IDirect3DSurface9* pBack = g_BackBuffer.lpDT->lpSurface;
  D3DLOCKED_RECT lr = {};
  // The failure value has bits above the 24 that a pixel can fill here, so it never equals a real
  // one.
  if (pBack->LockRect(&lr, nullptr, D3DLOCK_READONLY) != D3D_OK) return 0xDEADBEEF;
  // Pitch is in bytes, so the row is found on a byte pointer before the cast to the pixel's size.
  const uint8_t* pRow = static_cast<const uint8_t*>(lr.pBits) + y * lr.Pitch;
  uint32_t dwPixel;
  // The unused top byte and the single alpha bit are masked off, leaving only colour to compare.
  if (lpDTCon->fmtBack == D3DFMT_X8R8G8B8)
    dwPixel = reinterpret_cast<const uint32_t*>(pRow)[x] & 0xFFFFFF;
  else if (lpDTCon->fmtBack == D3DFMT_A1R5G5B5)
    dwPixel = reinterpret_cast<const uint16_t*>(pRow)[x] & 0x7FFF;
  else
    dwPixel = reinterpret_cast<const uint16_t*>(pRow)[x];
  pBack->UnlockRect();
  return dwPixel;
}

uint32_t SurfacePixel(IDirectDrawSurface7* pSurface, int x, int y) {
  DDSURFACEDESC2 desc = {};
  // Lock rejects a descriptor whose dwSize is not set.
  desc.dwSize = sizeof(desc);
  if (pSurface->Lock(nullptr, &desc, DDLOCK_WAIT | DDLOCK_READONLY, nullptr) != DD_OK) return 0xDEADBEEF;
  const uint8_t* pRow = static_cast<const uint8_t*>(desc.lpSurface) + y * desc.lPitch;
  uint32_t dwPixel;
  // On an 8-bit surface the value is the palette index, not a colour.
  if (desc.ddpfPixelFormat.dwRGBBitCount == 32)
    dwPixel = reinterpret_cast<const uint32_t*>(pRow)[x] & 0xFFFFFF;
  else if (desc.ddpfPixelFormat.dwRGBBitCount == 16)
    dwPixel = reinterpret_cast<const uint16_t*>(pRow)[x];
  else
    dwPixel = pRow[x];
  pSurface->Unlock(nullptr);
  return dwPixel;
}

uint32_t PackColour(const DDPIXELLAYOUT& layout, uint32_t dwColour) {
  const uint32_t r = dwColour >> 16 & 0xFF, g = dwColour >> 8 & 0xFF, b = dwColour & 0xFF;
  // Each component is scaled down with truncation, then shifted: red 0xC0 with a maximum of 31
  // gives 192 * 31 / 255 = 23, and a shift of 11 makes it 0xB800.
  return r * layout.nMaxR / 255 << layout.nShiftR | g * layout.nMaxG / 255 << layout.nShiftG |
         b * layout.nMaxB / 255 << layout.nShiftB;
}

uint32_t TestColour(int nBpp) {
  // The 32-bit colour has three different components, so swapped channels show. The other uses
  // only 0 and 255, which scale without rounding to any maximum.
  return nBpp == 32 ? 0x204080u : 0xFF00FFu;
}

bool OnOwnScreen() {
  char szOwn[4] = {};
  return GetEnvironmentVariableA("QV_OWN_SCREEN", szOwn, sizeof(szOwn)) != 0;
}

// Polls until the pixel matches or kHangMs has passed, since what was drawn may reach the screen
// late. Without a screen of its own it checks nothing.
void ExpectOnScreen(int x, int y, uint32_t dwColour) {
  if (!OnOwnScreen()) return;
  // Below 32 bits the low bits of a component depend on how it is widened.
  const uint32_t dwMask = DesktopBpp() == 32 ? 0xFFFFFFu : 0xF8F8F8u;
  const DWORD dwStart = GetTickCount();
  for (;;) {
    HDC hDC = GetDC(nullptr);
    const COLORREF cr = GetPixel(hDC, x, y);
    ReleaseDC(nullptr, hDC);
    // COLORREF keeps red in its low byte, so the components are reordered to 0xRRGGBB.
    const uint32_t dwPixel = static_cast<uint32_t>(GetRValue(cr)) << 16 | GetGValue(cr) << 8 | GetBValue(cr);
    if ((dwPixel & dwMask) == (dwColour & dwMask)) return;
    // The unsigned difference stays right when the tick count wraps to 0.
    if (GetTickCount() - dwStart > kHangMs) {
      ADD_FAILURE() << std::hex << "the screen shows " << dwPixel << " at (" << std::dec << x << "," << y
                    << "), not " << std::hex << dwColour;
      return;
    }
    Sleep(10);
  }
}

}  // namespace qvtest
