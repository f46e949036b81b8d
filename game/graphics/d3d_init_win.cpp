// The Direct3D 9 device of the display.
#include <cstring>

#include "base/report.h"
#include "game/graphics/d3dx_lib_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/display_report_win.h"

namespace {

// CreateDevice and its formats belong to the interface version asked for here, which D3DInit
// passes to Direct3DCreate9.
const UINT kSdkVersion = 32;
const DWORD kFrameRate = 60;
// The size of the display-mode record that asks only for a frequency.
const WORD kDevModeSize = 148;

void NameSurface(DDSURFACEDATA& sd, const char* pName) {
  std::strncpy(sd.szName, pName, kDDPathSize - 1);
  // strncpy writes no terminator when the name fills all kDDPathSize - 1 characters, so the last
  // byte is set by hand and a longer name is cut.
  sd.szName[kDDPathSize - 1] = '\0';
}

// A window with vertical sync needs a 60 Hz display; without one the frame
// timer paces the frames instead.
void AskFor60Hz() {
  DEVMODEA dm = {};
  dm.dmSize = kDevModeSize;
  dm.dmFields = DM_DISPLAYFREQUENCY;
  dm.dmDisplayFrequency = kFrameRate;
  // CDS_TEST changes nothing. A refusal is only reported, and the real change below is tried all
  // the same.
  if (ChangeDisplaySettingsA(&dm, CDS_TEST) != DISP_CHANGE_SUCCESSFUL)
    Report("ChangeDisplaySettings != DISP_CHANGE_SUCCESSFUL");
  const LONG nResult = ChangeDisplaySettingsA(&dm, CDS_FULLSCREEN);
  if (nResult != DISP_CHANGE_SUCCESSFUL)
    Report("ChangeDisplaySettings Err = %lx", static_cast<unsigned long>(nResult));
  // The rate is read back from Direct3D instead of relying on the call's result. A display that
  // reports 59 counts as a failure too: g_bDDVSync goes to 0, and D3DInit then picks immediate
  // presents.
  D3DDISPLAYMODE mode = {};
  g_lpD3D->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode);
  Report("RefreshRate : %u", mode.RefreshRate);
  if (mode.RefreshRate != kFrameRate) {
    g_bDDVSync = 0;
    ReportErr("リフレッシュレートの変更に失敗しました！垂直同期が無効になります！");
  }
}

// g_BackBuffer wraps the device's back buffer: render target 0 of every
// frame, with a quad vertex buffer of its own.
bool WrapBackBuffer(int nWidth, int nHeight) {
  DDNewSurfaceData(&g_BackBuffer);
  DTDATA& dt = *g_BackBuffer.lpDT;
  g_BackBuffer.nWidth = g_BackBuffer.nTexWidth = nWidth;
  g_BackBuffer.nHeight = g_BackBuffer.nTexHeight = nHeight;
  g_BackBuffer.nMemKind = kDDMemVideo;
  dt.nMemType = DTMEMORYTYPE_VIDEO_RT;
  NameSurface(g_BackBuffer, "BackBuffer");
  dt.bRenderTarget = 1;
  // A managed buffer outlives a device reset, so the quad buffer need not be made again.
  const HRESULT hr = lpDevice->CreateVertexBuffer(kQuadBufferSize, D3DUSAGE_WRITEONLY, kQuadFVF,
                                                  D3DPOOL_MANAGED, &dt.lpVB, nullptr);
  if (FAILED(hr)) {
    dt.lpVB = nullptr;
    ReportErr("Back CreateVertexBuffer Err %lx", static_cast<unsigned long>(hr));
    return false;
  }
  // GetBackBuffer adds a reference, which lpSurface holds; a device reset fails until it is
  // released. Without a surface the wrap still succeeds, but D3DSetRenderTarget then refuses
  // g_BackBuffer.
  if (SUCCEEDED(lpDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &dt.lpSurface)))
    dt.lpSurface->GetDesc(&dt.Desc);
  else
    dt.lpSurface = nullptr;
  dt.nRestoreIndex = 0;
  lpDTCon->nNextIndex = 1;
  lpDTCon->nNextFont = 0;
  return true;
}

// The virtual back buffer (off) and the effects' work target, two render
// targets of screen size. Either may stay empty.
void MakeScreenTargets(int nWidth, int nHeight) {
  DDNewSurfaceData(&g_VirBackBuffer);
  lpDTCon->bVirBack = 0;
  // D3DDrawSourceQuad sets this target again after its quad. Only the address is kept, so it can
  // be stored before the surface is made below.
  lpDTCon->lpHomeTarget = &g_VirBackBuffer;
  lpDTCon->bFlushVirBack = 0;
  DDCreateSurface(&g_VirBackBuffer, nWidth, nHeight, 0, kDDMemVideo, DTMEMORYTYPE_VIDEO_RT, 0, 0);
  NameSurface(g_VirBackBuffer, "VirBackBuffer");
  DDCreateSurface(&g_WorkSD, nWidth, nHeight, 0, kDDMemVideo, DTMEMORYTYPE_VIDEO_RT, 0, 0);
  NameSurface(g_WorkSD, "WorkSD");
}

}  // namespace

// Returns 1 with the device, its states and the screen surfaces ready, or 0 at the first step that
// fails. The order matters: the formats need the context, the device needs the formats, and the
// surfaces need the device. The last argument is unused.
int D3DInit(HWND hWnd, int nWidth, int nHeight, int nBpp, int) {
  // Textures and fonts need it: without it no device is made.
  if (!D3DXLoad()) {
    ReportErr("%s", kNoD3DXLine);
    return 0;
  }
  const int nDdi = GetDdiVersion();
  if (nDdi <= 8) {
    ReportErr("ビデオカードのドライバがDirectX9をサポートしていません！ %d", nDdi);
    return 0;
  }
  g_lpD3D = Direct3DCreate9(kSdkVersion);
  if (g_lpD3D == nullptr) {
    ReportErr("ビデオカードがDirectX9をサポートしていません！");
    return 0;
  }
  DTCONTEXT& con = *DTCreateContext();

  const bool bWindowed = g_nDDWindowMode == 1;
  D3DPRESENT_PARAMETERS pp = {};
  if (bWindowed) {
    // 0 x 0: the client area.
    if (g_bDDVSync) AskFor60Hz();
  } else {
    pp.BackBufferWidth = static_cast<UINT>(g_nDDWidth);
    pp.BackBufferHeight = static_cast<UINT>(g_nDDHeight);
    // Direct3D demands 0 here for a windowed device, so the rate is set in this branch only.
    pp.FullScreen_RefreshRateInHz = kFrameRate;
  }
  // Must follow AskFor60Hz, which may have cleared g_bDDVSync.
  pp.PresentationInterval = g_bDDVSync ? D3DPRESENT_INTERVAL_DEFAULT : D3DPRESENT_INTERVAL_IMMEDIATE;

  con.nAdapter = D3DADAPTER_DEFAULT;
  con.nDeviceType = D3DDEVTYPE_HAL;
  // A failure is logged and the start goes on with whatever con.Caps holds.
  if (FAILED(g_lpD3D->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &con.Caps)))
    ErrLog("GetDeviceCaps Err");
  const D3DSWAPEFFECT swap = (con.Caps.Caps3 & D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD)
                                 ? D3DSWAPEFFECT_DISCARD
                                 : D3DSWAPEFFECT_COPY;
  // The first two flags record limits of the device and the third an ability, so a 1 is bad news
  // in bPow2Tex and bSquareTex but good news in bDynamicTex.
  con.bPow2Tex = (con.Caps.TextureCaps & D3DPTEXTURECAPS_POW2) ? 1 : 0;
  con.bSquareTex = (con.Caps.TextureCaps & D3DPTEXTURECAPS_SQUAREONLY) ? 1 : 0;
  con.bDynamicTex = (con.Caps.Caps2 & D3DCAPS2_DYNAMICTEXTURES) ? 1 : 0;

  D3DMODEFORMATS formats;
  if (!D3DFormatsFor(nBpp, bWindowed, formats)) return 0;
  con.fmtBack = static_cast<D3DFORMAT>(formats.nBackFormat);
  con.fmtTex = static_cast<D3DFORMAT>(formats.nTexFormat);
  g_PixelLayout = formats.texLayout;
  // Without a layout of its own for the back buffer, g_BackPixelLayout keeps its earlier value.
  if (formats.bBackLayout) g_BackPixelLayout = formats.backLayout;

  pp.BackBufferFormat = con.fmtBack;
  // D3DSWAPEFFECT_COPY allows exactly one back buffer.
  pp.BackBufferCount = 1;
  pp.MultiSampleType = D3DMULTISAMPLE_NONE;
  pp.SwapEffect = swap;
  pp.hDeviceWindow = nullptr;  // the focus window
  pp.Windowed = bWindowed ? TRUE : FALSE;
  pp.EnableAutoDepthStencil = FALSE;
  // Ignored by Direct3D while EnableAutoDepthStencil is FALSE.
  pp.AutoDepthStencilFormat = con.fmtBack;
  // Without this flag the back buffer cannot be locked for the software pixel loops. It also rules
  // out multisampling.
  pp.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;

  const char* pDevice = "Device HAL-HARD";
  // CreateDevice writes the values it settled on into its argument, so each try gets a fresh copy.
  // con.pp below therefore keeps the request itself: a windowed start stores 0 x 0, not the client
  // size of that moment.
  D3DPRESENT_PARAMETERS ppTry = pp;
  HRESULT hr = g_lpD3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, hWnd,
                                     D3DCREATE_HARDWARE_VERTEXPROCESSING, &ppTry, &lpDevice);
  if (FAILED(hr)) {
    pDevice = "Device HAL-SOFT";
    ppTry = pp;
    hr = g_lpD3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, hWnd, D3DCREATE_SOFTWARE_VERTEXPROCESSING,
                               &ppTry, &lpDevice);
  }
  if (FAILED(hr)) {
    // Other code tests lpDevice against null to learn whether there is a device.
    lpDevice = nullptr;
    // The report says why the display falls back to DirectDraw.
    ReportErr("CreateDevice Err");
    return 0;
  }
  Report("%s", pDevice);
  Report("%s", D3DFormatName(con.fmtBack));
  con.pp = pp;

  D3DSetRenderState();
  // White under MODULATE leaves the texture's colours as they are, and SELECTARG1 takes the alpha
  // from the texture alone.
  con.dwBlendColor = 0xFFFFFFFF;
  con.nColorOp = D3DTOP_MODULATE;
  con.nAlphaOp = D3DTOP_SELECTARG1;

  if (!WrapBackBuffer(nWidth, nHeight)) return 0;
  MakeScreenTargets(nWidth, nHeight);
  if (!bWindowed) {
    // ShowCursor lowers a counter and returns it, and the cursor hides below 0. From 1 the calls
    // return 0 and then -1, which ends the loop.
    while (ShowCursor(FALSE) >= 0) {
    }
  }
  return 1;
}

// A new or reset device starts with Direct3D's own defaults, so these states must be set again
// after either.
void D3DSetRenderState() {
  if (lpDevice == nullptr) return;
  lpDevice->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
  lpDevice->SetRenderState(D3DRS_ZENABLE, FALSE);
  lpDevice->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
  // Result = source * alpha + destination * (1 - alpha): alpha 255 replaces the pixel and alpha 0
  // leaves it.
  lpDevice->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
  lpDevice->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
  lpDevice->SetRenderState(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1);
  lpDevice->SetRenderState(D3DRS_COLORVERTEX, TRUE);
  for (DWORD dwSampler = 0; dwSampler < 2; ++dwSampler) {
    lpDevice->SetSamplerState(dwSampler, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
    lpDevice->SetSamplerState(dwSampler, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
    // Point sampling takes one texel unmixed, which keeps a colour-keyed edge from blending with
    // its neighbours.
    lpDevice->SetSamplerState(dwSampler, D3DSAMP_MINFILTER, D3DTEXF_POINT);
    lpDevice->SetSamplerState(dwSampler, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
  }
}
