// The game's display: one 640x480 picture drawn through Direct3D 9 or, as
// the fall-back, DirectDraw 7, in a window or in full screen. This header
// holds the back-end records of a surface, the two drawing contexts, the
// display globals and the set-up and release of the display.
//
// lpDTCon is non-null exactly while Direct3D runs and lpDDCon exactly while
// DirectDraw runs: every drawing function tests them to choose its path.
// DDInit and DDRelease run on the main thread while no other thread draws.
#pragma once

#include <d3d9.h>
#include <ddraw.h>
#include <windows.h>

#include <cstdint>
#include <list>
#include <string>

#include "game/graphics/dd_surface.h"
#include "game/graphics/pixel_layout.h"

// Direct3D data of one surface.
struct DTDATA {
  int32_t nRestoreIndex;               // unique number in g_RestoreList; the back buffer has 0
  IDirect3DSurface9* lpSurface;        // level 0 of the texture, or the device's back buffer
  IDirect3DSurface9* lpSystemSurface;  // render-target textures: system copy for pixel access
  IDirect3DVertexBuffer9* lpVB;        // one quad: 4 vertices of 28 bytes, FVF 0x144
  IDirect3DTexture9* lpTexture;        // one level
  D3DSURFACE_DESC Desc;                // of level 0
  int32_t nMemType;                    // DTMEMORYTYPE
  int32_t bColorKey;                   // made with a transparent colour
  int32_t bRenderTarget;               // a render-target texture, or the back buffer
  uint8_t* lpIndexMap;                 // null, or one palette index per pixel (new[])
};

// DirectDraw data of one surface.
struct DDSDATA {
  IDirectDrawSurface7* lpSurface;
  uint8_t* lpIndexMap;  // null, or one palette index per pixel (new[])
};

// The quad vertex of the surfaces' vertex buffers: x, y, z, rhw, diffuse, u, v.
const DWORD kQuadFVF = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;  // 0x144
const UINT kQuadVertexSize = 28;
const UINT kQuadBufferSize = 4 * kQuadVertexSize;  // 112

// The Direct3D drawing context.
struct DTCONTEXT {
  D3DFORMAT fmtBack;         // X8R8G8B8 (32 bpp), R5G6B5 (16 bpp full screen), A1R5G5B5 (16 bpp window)
  D3DFORMAT fmtTex;          // A8R8G8B8 (32 bpp) or A1R5G5B5 (16 bpp)
  D3DPRESENT_PARAMETERS pp;  // as created; given again to Reset
  int32_t nAdapter;          // 0
  int32_t nDeviceType;       // D3DDEVTYPE_HAL
  D3DCAPS9 Caps;
  int32_t bPow2Tex;     // textures must be powers of two
  int32_t bSquareTex;   // textures must be square
  int32_t bDynamicTex;  // dynamic textures exist
  // The virtual back buffer.
  int32_t bVirBack;
  DDSURFACEDATA* lpHomeTarget;  // the render target between draws into textures
  int32_t bFlushVirBack;
  // The transparent colour in its several forms.
  RGBTRIPLE rgbTransmit;
  RGBTRIPLE rgbTransmit16;
  uint32_t dwTransTex;
  uint32_t dwTransBack;
  uint16_t wTransmit_16;
  uint16_t wTransBack_16;
  int32_t bSceneOpen;
  // Per-draw settings.
  DWORD dwBlendColor;  // quad colour; -1 is opaque white
  int32_t nColorOp;
  int32_t nAlphaOp;
  int32_t nNextIndex;        // restore index of the next surface
  int32_t nNextFont;         // number of the next font
  std::string strTexErrMsg;  // box text when a texture cannot be made
};

// The DirectDraw drawing context.
struct DDCONTEXT {
  RGBTRIPLE rgbTransmit;    // the transparent colour of 32-bit displays
  RGBTRIPLE rgbTransmit16;  // compared with 24- and 32-bit picture pixels copied to 16 bits
  int32_t nNextFont;        // number of the next font
};

extern DTCONTEXT* lpDTCon;
extern DDCONTEXT* lpDDCon;

// A fresh context of each back end, in place of any older one, set as
// lpDTCon or lpDDCon; DDRelease frees it. The Direct3D one starts with
// blend colour -1 and both operations MODULATE (4), everything else zero.
DTCONTEXT* DTCreateContext();
DDCONTEXT* DDCreateContext();

// --- Display globals ---------------------------------------------------------

extern int32_t g_bDirect3D;    // 1 Direct3D, 0 DirectDraw
extern int32_t g_bDDReady;     // DDInit succeeded and nothing is released yet
extern uint8_t g_bDDInitOnce;  // DDInit has succeeded once
extern HWND g_hDDWnd;
extern int32_t g_nDDWidth, g_nDDHeight;
extern int32_t g_nDDBpp, g_nDDBytesPerPixel;
extern int32_t g_nDDWindowMode;  // 0 full screen, 1 window
extern int32_t g_nDDBackCount;   // DirectDraw full screen: 1 asks for one back buffer, else two
extern int32_t g_bDDVSync;
extern int32_t g_nDDRefreshRate, g_bDDUseRefresh;
extern DDSURFACEDATA* g_lpOffScreen;
extern DDBMPINFO* g_lpBmpInfo;
extern int32_t g_nOffScreenCount;
extern IDirect3DDevice9* lpDevice;
extern IDirect3D9* g_lpD3D;
extern IDirectDraw7* g_lpDD;
extern IDirectDrawClipper* g_lpDDClipper;
extern IDirectDrawPalette* g_lpDDPalette;
extern uint32_t g_dwTransPixel;          // the transparent colour as a DirectDraw pixel
extern RECT g_rcDDClient;                // DirectDraw window: the client area on the screen
extern DDPIXELLAYOUT g_PixelLayout;      // surfaces and textures
extern DDPIXELLAYOUT g_BackPixelLayout;  // the Direct3D back buffer at 16 bpp
extern PALETTEENTRY g_Palette[256];      // as loaded
extern PALETTEENTRY g_PaletteCur[256];   // in force
// Every Direct3D surface that owns a texture, in creation order.
extern std::list<DDSURFACEDATA*> g_RestoreList;

// --- Named surfaces ----------------------------------------------------------

extern DDSURFACEDATA g_BackBuffer;     // every frame is drawn into it
extern DDSURFACEDATA g_VirBackBuffer;  // Direct3D: the virtual back buffer
extern DDSURFACEDATA g_WorkSD;         // Direct3D: work target of the effects
extern DDSURFACEDATA g_Primary;        // DirectDraw: the primary surface
extern DDSURFACEDATA g_DDWork;         // DirectDraw: system copy of the screen for the fades

// --- Set-up and release ------------------------------------------------------

// Releases a COM object and clears the pointer; null stays null.
template <class T>
void ReleaseCom(T*& p) {
  if (p == nullptr) return;
  p->Release();
  p = nullptr;
}

// Keeps every argument in the display globals (reserved is ignored),
// reports "VSync : %d" and starts the chosen back end. A window mode other
// than 0 or 1 starts nothing and gives false. Called by the start-up only,
// again with DirectDraw after a failed Direct3D start (after DDRelease).
bool DDInit(int bDirect3D, HWND hWnd, int nWidth, int nHeight, int nBpp, int bVSync, int nWindowMode,
            int nBackCount, int nRefreshRate, int bUseRefresh, DDSURFACEDATA* pOffScreen, DDBMPINFO* pBmpInfo,
            int nOffScreenCount, int nReserved);
// The Direct3D device: 1 success, 0 failure (what was made stays until
// DDRelease).
int D3DInit(HWND hWnd, int nWidth, int nHeight, int nBpp, int nBackCount);
// The fixed device states; after device creation and after every Reset.
void D3DSetRenderState();
// DirectDraw set-ups: a code of game/graphics/dd_err_code.h.
int DDInitFullScreen(HWND hWnd, int nWidth, int nHeight, int nBpp, int nBackCount);
int DDInitWindow(HWND hWnd);
// DirectDraw: the layout of the primary surface's pixel format.
void DDGetPixelFormat(DDPIXELLAYOUT& layout);
// Releases everything DDInit made, for either back end, and clears every
// pointer to it. Nothing to release: nothing happens.
void DDRelease();
void DDEnd();
