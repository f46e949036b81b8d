// The DirectDraw 7 display: exclusive full screen with a flipping primary
// surface, or a window that the back buffer is copied into.
#include "base/report.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_err_code.h"
#include "game/graphics/dd_surface_win.h"

namespace {

const int kPaletteSize = 256;

// Sizes and DirectDraw placements of the three screen surfaces.
void SizeScreenSurfaces(int nWidth, int nHeight) {
  // The two arrays run in parallel: the work surface is the one kept in system memory, the other
  // two are in video memory.
  DDSURFACEDATA* const apSurfaces[] = {&g_Primary, &g_BackBuffer, &g_DDWork};
  const int32_t anMemKind[] = {kDDMemVideo, kDDMemVideo, kDDMemSystem};
  for (int i = 0; i < 3; ++i) {
    apSurfaces[i]->nWidth = apSurfaces[i]->nTexWidth = nWidth;
    apSurfaces[i]->nHeight = apSurfaces[i]->nTexHeight = nHeight;
    apSurfaces[i]->nMemKind = anMemKind[i];
  }
}

int CreateDirectDraw(HWND hWnd, DWORD dwCoopFlags) {
  if (DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&g_lpDD), IID_IDirectDraw7, nullptr) != DD_OK) {
    // A null g_lpDD makes later calls such as DDrawCreateSurface return false instead of using a
    // missing object.
    g_lpDD = nullptr;
    ReportErr("DirectDrawCreateEx Err");
    return DDINIT_CREATEEX_ERR;
  }
  if (g_lpDD->SetCooperativeLevel(hWnd, dwCoopFlags) != DD_OK) {
    ReportErr("SetCooperativeLevel Err");
    return DDINIT_SETCOOPLEVEL_ERR;
  }
  return DDINIT_OK;
}

int CreatePrimary(const DDSURFACEDESC2& desc) {
  // The surface pointer lives in the back-end record, so the record has to exist before
  // CreateSurface can write to it.
  DDNewSurfaceData(&g_Primary);
  DDSURFACEDESC2 d = desc;
  if (g_lpDD->CreateSurface(&d, &g_Primary.lpDDS->lpSurface, nullptr) != DD_OK) {
    g_Primary.lpDDS->lpSurface = nullptr;
    ReportErr("Primary CreateSurface Err");
    return DDINIT_CREATESURFACE_ERR;
  }
  return DDINIT_OK;
}

int CreatePalette(const PALETTEENTRY* pEntries) {
  // DDPCAPS_ALLOW256 opens all 256 entries for definition; without it DirectDraw keeps entries 0
  // and 255 as black and white.
  if (g_lpDD->CreatePalette(DDPCAPS_8BIT | DDPCAPS_ALLOW256, const_cast<PALETTEENTRY*>(pEntries),
                            &g_lpDDPalette, nullptr) != DD_OK) {
    g_lpDDPalette = nullptr;
    ReportErr("CreatePalette Err");
    return DDINIT_CREATEPALETTE_ERR;
  }
  return DDINIT_OK;
}

// Above 8 bits the pixel layout; at 8 bits the palette on the primary.
int LayoutOrPalette(int nBpp) {
  // Both branches read the primary surface, so CreatePrimary must have succeeded; the palette
  // branch also needs CreatePalette first.
  if (nBpp > 8) {
    DDGetPixelFormat(g_PixelLayout);
    return DDINIT_OK;
  }
  if (g_Primary.lpDDS->lpSurface->SetPalette(g_lpDDPalette) != DD_OK) {
    ReportErr("SetPalette Err");
    return DDINIT_SETPALETTE_ERR;
  }
  return DDINIT_OK;
}

}  // namespace

// The steps depend on each other: the mode can be set only after the exclusive cooperative level,
// and the flipping primary takes the size and depth of that mode. The first failing step returns
// its own DDINIT code, and whatever was made before it stays in the globals.
int DDInitFullScreen(HWND hWnd, int nWidth, int nHeight, int nBpp, int nBackCount) {
  SizeScreenSurfaces(nWidth, nHeight);
  int nCode = CreateDirectDraw(hWnd, DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT | DDSCL_EXCLUSIVE);
  if (nCode != DDINIT_OK) return nCode;

  // Starting as a failure sends the code to the second SetDisplayMode both when no refresh rate is
  // wanted and when the wanted one is refused; rate 0 there leaves the choice to the driver.
  HRESULT hr = DDERR_GENERIC;
  if (g_bDDUseRefresh) hr = g_lpDD->SetDisplayMode(nWidth, nHeight, nBpp, g_nDDRefreshRate, 0);
  if (hr != DD_OK) hr = g_lpDD->SetDisplayMode(nWidth, nHeight, nBpp, 0, 0);
  if (hr != DD_OK) {
    ReportErr("SetDisplayMode Err");
    return DDINIT_SETDISPLAYMODE_ERR;
  }

  DDSURFACEDESC2 desc = {};
  desc.dwSize = sizeof(desc);
  desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
  desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
  // Only a count of exactly 1 gives one back buffer; 0 or 3, for example, both give 2.
  desc.dwBackBufferCount = nBackCount == 1 ? 1 : 2;
  if ((nCode = CreatePrimary(desc)) != DDINIT_OK) return nCode;
  DDNewSurfaceData(&g_BackBuffer);
  DDSCAPS2 caps = {};
  caps.dwCaps = DDSCAPS_BACKBUFFER;
  // The back buffer was created along with the primary as part of its flipping chain, so it is
  // fetched here rather than made.
  if (g_Primary.lpDDS->lpSurface->GetAttachedSurface(&caps, &g_BackBuffer.lpDDS->lpSurface) != DD_OK) {
    g_BackBuffer.lpDDS->lpSurface = nullptr;
    ReportErr("GetAttachedSurface Err");
    return DDINIT_GETATTACHEDSURFACE_ERR;
  }
  if (!DDCreateSurface(&g_DDWork, nWidth, nHeight, 0, kDDMemSystem, DTMEMORYTYPE_SYSTEM, 0, 0))
    return DDINIT_CREATESURFACE_ERR;

  // A ramp that the palette picture replaces; entry 0 is blue.
  PALETTEENTRY entries[kPaletteSize];
  for (int i = 0; i < kPaletteSize; ++i)
    entries[i] = PALETTEENTRY{static_cast<BYTE>(i), static_cast<BYTE>(i), 0, PC_RESERVED};
  entries[0].peBlue = 255;
  if ((nCode = CreatePalette(entries)) != DDINIT_OK) return nCode;
  if ((nCode = LayoutOrPalette(nBpp)) != DDINIT_OK) return nCode;

  // ShowCursor changes a counter and returns the new value; the cursor is hidden below 0. From a
  // count of 1 the calls return 0 and then -1, which ends the loop.
  while (ShowCursor(FALSE) >= 0) {
  }
  return DDINIT_OK;
}

int DDInitWindow(HWND hWnd) {
  RECT rc = {};
  GetClientRect(hWnd, &rc);
  POINT pt = {0, 0};
  ClientToScreen(hWnd, &pt);
  // In window mode the primary is the whole desktop, so the client area is kept in screen
  // coordinates: a 640 x 480 client area at (100, 80) becomes (100, 80, 740, 560).
  OffsetRect(&rc, pt.x, pt.y);
  g_rcDDClient = rc;
  const int nWidth = rc.right - rc.left;
  const int nHeight = rc.bottom - rc.top;
  SizeScreenSurfaces(nWidth, nHeight);
  HDC hDC = GetDC(hWnd);
  // A window cannot choose its colour depth, so the desktop's depth decides between the pixel
  // layout and the palette below.
  const int nDesktopBpp = GetDeviceCaps(hDC, BITSPIXEL);
  ReleaseDC(hWnd, hDC);

  int nCode = CreateDirectDraw(hWnd, DDSCL_NORMAL);
  if (nCode != DDINIT_OK) return nCode;
  DDSURFACEDESC2 desc = {};
  desc.dwSize = sizeof(desc);
  desc.dwFlags = DDSD_CAPS;
  desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
  if ((nCode = CreatePrimary(desc)) != DDINIT_OK) return nCode;
  // Without a flipping chain the back buffer is an ordinary off-screen surface of the client size.
  if (!DDCreateSurface(&g_BackBuffer, nWidth, nHeight, 0, kDDMemVideo, DTMEMORYTYPE_VIDEO_RT, 0, 0) ||
      !DDCreateSurface(&g_DDWork, nWidth, nHeight, 0, kDDMemSystem, DTMEMORYTYPE_SYSTEM, 0, 0))
    return DDINIT_CREATESURFACE_ERR;

  // The twenty system entries stay the system's colours.
  PALETTEENTRY entries[kPaletteSize];
  for (int i = 0; i < kPaletteSize; ++i) {
    // Entries 0 to 9 and 246 to 255 are marked PC_EXPLICIT, which makes the value a hardware
    // palette index, so each one refers to itself; 10 to 245 are the program's own.
    const bool bSystem = i < 10 || i >= 246;
    entries[i] = bSystem ? PALETTEENTRY{static_cast<BYTE>(i), 0, 0, PC_EXPLICIT}
                         : PALETTEENTRY{static_cast<BYTE>(i), static_cast<BYTE>(i), 0, PC_RESERVED};
  }
  if ((nCode = CreatePalette(entries)) != DDINIT_OK) return nCode;
  if ((nCode = LayoutOrPalette(nDesktopBpp)) != DDINIT_OK) return nCode;

  // The clipper follows the window, so blits to the desktop-wide primary stay within its visible
  // part.
  if (g_lpDD->CreateClipper(0, &g_lpDDClipper, nullptr) != DD_OK) {
    g_lpDDClipper = nullptr;
    ReportErr("CreateClipper Err");
    return DDINIT_CLIPPER_ERR;
  }
  if (g_lpDDClipper->SetHWnd(0, hWnd) != DD_OK) {
    ReportErr("SetHWnd Err");
    return DDINIT_SETHWND_ERR;
  }
  if (g_Primary.lpDDS->lpSurface->SetClipper(g_lpDDClipper) != DD_OK) {
    ReportErr("SetClipper Err");
    return DDINIT_SETCLIPPER_ERR;
  }
  // The reverse of the full-screen loop: it counts up until the value reaches 0 and the cursor
  // shows.
  while (ShowCursor(TRUE) < 0) {
  }
  return DDINIT_OK;
}

void DDGetPixelFormat(DDPIXELLAYOUT& layout) {
  DDPIXELFORMAT pf = {};
  pf.dwSize = sizeof(pf);
  // Any failure gives an empty layout instead of leaving the values of an earlier mode in place.
  if (g_Primary.lpDDS == nullptr || g_Primary.lpDDS->lpSurface == nullptr ||
      g_Primary.lpDDS->lpSurface->GetPixelFormat(&pf) != DD_OK) {
    layout = DDPIXELLAYOUT{};
    return;
  }
  layout = LayoutFromMasks(pf.dwRBitMask, pf.dwGBitMask, pf.dwBBitMask, static_cast<int>(pf.dwRGBBitCount));
}
