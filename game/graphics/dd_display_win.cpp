// The display globals, DDInit and the release of the display.
#include "game/graphics/dd_display_win.h"

#include <memory>

#include "base/report.h"
#include "framework/windows/display_hook_win.h"
#include "game/graphics/d3d_batch_win.h"
#include "game/graphics/dd_dialog_mode_win.h"
#include "game/graphics/dd_err_code.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/display_draw_sink_win.h"

DTCONTEXT* lpDTCon = nullptr;
DDCONTEXT* lpDDCon = nullptr;

int32_t g_bDirect3D = 0;
int32_t g_bDDReady = 0;
uint8_t g_bDDInitOnce = 0;
HWND g_hDDWnd = nullptr;
int32_t g_nDDWidth = 0, g_nDDHeight = 0;
int32_t g_nDDBpp = 0, g_nDDBytesPerPixel = 0;
int32_t g_nDDWindowMode = 0;
int32_t g_nDDBackCount = 0;
int32_t g_bDDVSync = 0;
int32_t g_nDDRefreshRate = 0, g_bDDUseRefresh = 0;
DDSURFACEDATA* g_lpOffScreen = nullptr;
DDBMPINFO* g_lpBmpInfo = nullptr;
int32_t g_nOffScreenCount = 0;
IDirect3DDevice9* lpDevice = nullptr;
IDirect3D9* g_lpD3D = nullptr;
IDirectDraw7* g_lpDD = nullptr;
IDirectDrawClipper* g_lpDDClipper = nullptr;
IDirectDrawPalette* g_lpDDPalette = nullptr;
uint32_t g_dwTransPixel = 0;
RECT g_rcDDClient = {};
DDPIXELLAYOUT g_PixelLayout = {};
DDPIXELLAYOUT g_BackPixelLayout = {};
PALETTEENTRY g_Palette[256] = {};
PALETTEENTRY g_PaletteCur[256] = {};
std::list<DDSURFACEDATA*> g_RestoreList;

DDSURFACEDATA g_BackBuffer = {};
DDSURFACEDATA g_VirBackBuffer = {};
DDSURFACEDATA g_WorkSD = {};
DDSURFACEDATA g_Primary = {};
DDSURFACEDATA g_DDWork = {};

namespace {

// The contexts belong here; lpDTCon and lpDDCon only point at them, and
// whatever is left at program exit is freed then.
std::unique_ptr<DTCONTEXT> g_pOwnedDTCon;
std::unique_ptr<DDCONTEXT> g_pOwnedDDCon;

// --- What the framework asks of the display ----------------------------------

bool HasDisplay() {
  // DDInit sets g_bDDReady last, so a back end that failed halfway, with its context already made,
  // does not count as a display.
  return g_bDDReady != 0 && (lpDTCon != nullptr || lpDDCon != nullptr);
}

bool IsWindowMode() {
  return g_nDDWindowMode != 0;
}

bool IsDirectDraw8Bit() {
  // The depth alone does not tell: DDInit stores it for Direct3D too, so the context decides which
  // back end runs.
  return lpDDCon != nullptr && g_nDDBpp == 8;
}

void SetPaletteEntry0Black(bool bBlack) {
  if (g_lpDDPalette == nullptr) return;
  // Works on a copy, so g_PaletteCur keeps the real colour and a later call with false puts it
  // back.
  PALETTEENTRY entry = g_PaletteCur[0];
  if (bBlack) entry.peRed = entry.peGreen = entry.peBlue = 0;
  g_lpDDPalette->SetEntries(0, 0, 1, &entry);
}

// DDRelease compares the installed hook with this address, and so leaves a hook set by other code
// in place.
const cDisplayHook kDisplayHook = {HasDisplay, IsWindowMode, IsDirectDraw8Bit, SetPaletteEntry0Black,
                                   DDMesBox};

void ReleaseOffScreens() {
  if (g_lpOffScreen == nullptr) return;
  for (int32_t i = 0; i < g_nOffScreenCount; ++i) DDReleaseSurface(&g_lpOffScreen[i]);
}

bool StartDirectDraw(HWND hWnd, int nWidth, int nHeight, int nBpp, int nBackCount, int nWindowMode) {
  int nCode;
  if (nWindowMode == 0) {
    // The old display goes before DDCreateContext, because DDRelease frees the current context and
    // would take the new one with it. The flag stays 1 after a release, so this may also run with
    // nothing left to release.
    if (g_bDDInitOnce) DDEnd();
    SetWindowLongA(hWnd, GWL_EXSTYLE, WS_EX_TOPMOST);
    SetWindowLongA(hWnd, GWL_STYLE, static_cast<LONG>(WS_POPUP));
    DDCreateContext();
    nCode = DDInitFullScreen(hWnd, nWidth, nHeight, nBpp, nBackCount);
  } else {
    // Has to come before DDRelease, which drops the DirectDraw object that knows the mode to
    // return to.
    if (g_lpDD != nullptr) g_lpDD->RestoreDisplayMode();
    if (g_bDDInitOnce) DDRelease();
    DDCreateContext();
    nCode = DDInitWindow(hWnd);
  }
  return DDErrCodeMsg(nCode);
}

}  // namespace

DTCONTEXT* DTCreateContext() {
  // The empty parentheses zero the plain fields first; without them those not set below would hold
  // garbage.
  g_pOwnedDTCon.reset(new DTCONTEXT());
  lpDTCon = g_pOwnedDTCon.get();
  lpDTCon->dwBlendColor = 0xFFFFFFFF;
  lpDTCon->nColorOp = D3DTOP_MODULATE;
  lpDTCon->nAlphaOp = D3DTOP_MODULATE;
  return lpDTCon;
}

DDCONTEXT* DDCreateContext() {
  g_pOwnedDDCon.reset(new DDCONTEXT());
  lpDDCon = g_pOwnedDDCon.get();
  return lpDDCon;
}

bool DDInit(int bDirect3D, HWND hWnd, int nWidth, int nHeight, int nBpp, int bVSync, int nWindowMode,
            int nBackCount, int nRefreshRate, int bUseRefresh, DDSURFACEDATA* pOffScreen, DDBMPINFO* pBmpInfo,
            int nOffScreenCount, int) {
  // Any other mode would start nothing.
  if (nWindowMode != 0 && nWindowMode != 1) return false;
  // The globals are filled before a back end starts: DDInitWindow, for one, receives only the
  // window. They keep the new values even when the start fails.
  g_bDirect3D = bDirect3D;
  g_hDDWnd = hWnd;
  g_nDDWidth = nWidth;
  g_nDDHeight = nHeight;
  g_nDDBpp = nBpp;
  // Whole bytes: 8 gives 1, 16 gives 2 and 32 gives 4.
  g_nDDBytesPerPixel = nBpp / 8;
  g_bDDVSync = bVSync;
  g_nDDWindowMode = nWindowMode;
  g_nDDBackCount = nBackCount;
  g_nDDRefreshRate = nRefreshRate;
  g_bDDUseRefresh = bUseRefresh;
  g_lpOffScreen = pOffScreen;
  g_lpBmpInfo = pBmpInfo;
  g_nOffScreenCount = nOffScreenCount;
  Report("VSync : %d", bVSync);

  if (bDirect3D) {
    if (!D3DInit(hWnd, nWidth, nHeight, nBpp, nBackCount)) return false;
  } else if (!StartDirectDraw(hWnd, nWidth, nHeight, nBpp, nBackCount, nWindowMode)) {
    return false;
  }
  // Reached only with a running back end. The flag precedes the hook, since HasDisplay answers
  // from it.
  g_bDDReady = 1;
  g_bDDInitOnce = 1;
  SetDisplayHook(&kDisplayHook);
  InstallDisplayDrawSink();
  return true;
}

void DDRelease() {
  // From here on boxes are the system's.
  if (GetDisplayHook() == &kDisplayHook) SetDisplayHook(nullptr);
  // The sink and the batches go while the device and the contexts still exist; further down both
  // are gone.
  RemoveDisplayDrawSink();
  D3DBatchReleaseAll();
  g_bDDReady = 0;
  if (g_lpDD != nullptr) {
    ReleaseOffScreens();
    ReleaseCom(g_lpDDClipper);
    ReleaseCom(g_lpDDPalette);
    DDReleaseSurface(&g_BackBuffer);
    DDReleaseSurface(&g_Primary);
    DDReleaseSurface(&g_DDWork);
    // Release returns the references left. A count above 0 means something still holds the object,
    // so the surfaces, clipper and palette are released first. The box comes after the hook is
    // gone and g_lpDD is null.
    const ULONG nLeft = g_lpDD->Release();
    g_lpDD = nullptr;
    if (nLeft != 0) MsgBoxOwned(nullptr, "解放漏れがあります", "DirectDraw", MB_ICONERROR);
  }
  g_pOwnedDDCon.reset();
  lpDDCon = nullptr;
  // Any one of the three is enough, because a start that failed partway can leave some of them
  // without the others.
  if (lpDTCon != nullptr || lpDevice != nullptr || g_lpD3D != nullptr) {
    ReleaseOffScreens();
    DDReleaseSurface(&g_WorkSD);
    DDReleaseSurface(&g_VirBackBuffer);
    DDReleaseSurface(&g_BackBuffer);
    // Order matters: surfaces first, then the device, then the Direct3D object that created it.
    ReleaseCom(lpDevice);
    ReleaseCom(g_lpD3D);
  }
  g_pOwnedDTCon.reset();
  lpDTCon = nullptr;
  // The list holds plain pointers, so clearing it frees no surface; it only drops addresses that
  // must not be restored later.
  g_RestoreList.clear();
}

void DDEnd() {
  DDRelease();
}
