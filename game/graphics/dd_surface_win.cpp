// Empty surfaces on both back ends, and the release of any surface.
#include "game/graphics/dd_surface_win.h"

#include <algorithm>
#include <cstring>

#include "base/platform_ui.h"
#include "base/report.h"
#include "game/graphics/d3d_frame_win.h"
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/d3dx_lib_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"

namespace {

// Everything a Direct3D surface holds, released; its DTDATA stays.
void D3DReleaseObjects(DDSURFACEDATA* lpSD) {
  DTDATA& dt = *lpSD->lpDT;
  ReleaseCom(dt.lpTexture);
  ReleaseCom(dt.lpVB);
  ReleaseCom(dt.lpSystemSurface);
  ReleaseCom(dt.lpSurface);
  // Leaving the list here keeps the device restore from visiting a record that is about to be
  // emptied or deleted; a surface that is not listed is no problem.
  g_RestoreList.remove(lpSD);
  delete[] dt.lpIndexMap;
  dt.lpIndexMap = nullptr;
}

// A render target starts as the transparent colour of the back buffer.
void D3DClearTarget(DDSURFACEDATA* lpSD) {
  if (!D3DSetRenderTarget(0, lpSD)) return;
  lpDevice->Clear(0, nullptr, D3DCLEAR_TARGET, lpDTCon->dwTransBack, 1.0f, 0);
  // Drawing goes back to the home target; otherwise later draws would land in the new surface.
  D3DSetRenderTarget(0, lpDTCon->lpHomeTarget);
}

// A new surface is first emptied and set up by D3DBeginSurface; with bReuse that step is skipped
// and only missing objects are made. The memory type may change on the way from render target to
// system memory. The sizes are written once the texture objects exist, so a failure before that
// leaves the old sizes in the record.
bool D3DCreateSurface(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nMemKind, int nMemType,
                      int bNoTexture, int bReuse) {
  if (lpDevice == nullptr) return false;
  DDNewSurfaceData(lpSD);
  DTDATA& dt = *lpSD->lpDT;
  if (!bReuse && !D3DBeginSurface(lpSD, "OffScreen", "E", nMemType, bColorKey, bNoTexture, false))
    return false;
  // This returns before D3DListForRestore, so a surface without a texture is not entered in the
  // list here.
  if (bNoTexture) {
    lpSD->nWidth = lpSD->nTexWidth = nWidth;
    lpSD->nHeight = lpSD->nTexHeight = nHeight;
    lpSD->nMemKind = nMemKind;
    return true;
  }
  // A system-memory texture outlives the device reset: it stays as it is.
  if (bReuse && dt.lpTexture != nullptr) return true;

  int32_t nTexW = nWidth, nTexH = nHeight;
  D3DTexSize(nTexW, nTexH);
  // An unsuitable size is only reported; the creation is still tried.
  if (!D3DCheckTexSize(nTexW, nTexH))
    ReportErr("上記の理由でテクスチャの描画が失敗する可能性があります。(空)");

  int nType = nMemType == DTMEMORYTYPE_VIDEO_NORT ? DTMEMORYTYPE_VIDEO_RT : nMemType;
  if (nType == DTMEMORYTYPE_VIDEO_RT) {
    dt.bRenderTarget = 1;
    const HRESULT hr = D3DX().CreateTexture(lpDevice, nTexW, nTexH, 1, D3DUSAGE_RENDERTARGET, lpDTCon->fmtTex,
                                            D3DPOOL_DEFAULT, &dt.lpTexture);
    // Running out of video memory is not a failure yet: changing nType lets the system-memory
    // block below take over. Any other error ends the creation.
    if (hr == D3DERR_OUTOFVIDEOMEMORY) {
      dt.lpTexture = nullptr;
      ReportErr("VRAM不足のためシステムメモリにテクスチャを作成します。(空)");
      nType = DTMEMORYTYPE_SYSTEM;
    } else if (FAILED(hr)) {
      dt.lpTexture = nullptr;
      return false;
    }
  }
  if (nType == DTMEMORYTYPE_SYSTEM) {
    // Also on reuse, when the render target fell back here: the surface is
    // never left without its texture.
    dt.bRenderTarget = 0;
    ReleaseCom(dt.lpSystemSurface);
    const HRESULT hr = D3DX().CreateTexture(lpDevice, nTexW, nTexH, 1, D3DUSAGE_DYNAMIC, lpDTCon->fmtTex,
                                            D3DPOOL_SYSTEMMEM, &dt.lpTexture);
    if (FAILED(hr)) {
      dt.lpTexture = nullptr;
      ReportErr("D3DXCreateTexture Err hr = %lx", static_cast<unsigned long>(hr));
      D3DTextureFailExit();
      return false;
    }
  }
  // Stores the type really obtained. After a fallback the surface counts as system memory, so
  // ReleaseDeviceObjects leaves its texture alone at the next reset.
  dt.nMemType = nType;
  // Fills dt.Desc, which the system copy and the texture sizes below are taken from.
  if (!D3DTakeLevel0(dt)) return false;
  // The copy survives a device reset, so on reuse the existing one is kept.
  if (dt.bRenderTarget && dt.lpSystemSurface == nullptr) {
    const HRESULT hr = lpDevice->CreateOffscreenPlainSurface(dt.Desc.Width, dt.Desc.Height, dt.Desc.Format,
                                                             D3DPOOL_SYSTEMMEM, &dt.lpSystemSurface, nullptr);
    if (FAILED(hr)) {
      dt.lpSystemSurface = nullptr;
      ReportErr("CreateOffscreenPlainSurface Err hr = %lx", static_cast<unsigned long>(hr));
      D3DTextureFailExit();
      return false;
    }
  }
  lpSD->nWidth = nWidth;
  lpSD->nHeight = nHeight;
  // The texture can be larger than the picture, and texture coordinates are divided by these
  // sizes, so they come from the description read back and not from the request.
  lpSD->nTexWidth = static_cast<int32_t>(dt.Desc.Width);
  lpSD->nTexHeight = static_cast<int32_t>(dt.Desc.Height);
  if (dt.bRenderTarget) D3DClearTarget(lpSD);
  if (!bReuse) D3DListForRestore(lpSD);
  return true;
}

// The old surface is released first, so after a failure lpSurface is null. A system-memory request
// gets one attempt; any other gets a second one in system memory.
bool DDrawCreateSurface(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nMemKind) {
  if (g_lpDD == nullptr) return false;
  DDNewSurfaceData(lpSD);
  DDSDATA& dds = *lpSD->lpDDS;
  ReleaseCom(dds.lpSurface);

  DDSURFACEDESC2 desc = {};
  desc.dwSize = sizeof(desc);
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  desc.dwWidth = static_cast<DWORD>(nWidth);
  desc.dwHeight = static_cast<DWORD>(nHeight);
  // Without a memory flag DirectDraw picks the placement itself.
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | (nMemKind == kDDMemSystem ? DDSCAPS_SYSTEMMEMORY : 0);
  if (g_lpDD->CreateSurface(&desc, &dds.lpSurface, nullptr) != DD_OK) {
    dds.lpSurface = nullptr;
    if (nMemKind == kDDMemSystem) {
      ReportErr("CreateSurface System Err");
      return false;
    }
    desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
    if (g_lpDD->CreateSurface(&desc, &dds.lpSurface, nullptr) != DD_OK) {
      dds.lpSurface = nullptr;
      ReportErr("CreateSurface Video -> System Err");
      return false;
    }
    // The record has to show the real placement, because DDRestore refills only surfaces marked
    // kDDMemVideo.
    nMemKind = kDDMemSystem;
  }
  if (bColorKey == 1) {
    // Equal low and high values make the key a single colour. A refusal is reported, but the
    // surface is still used.
    DDCOLORKEY key = {g_dwTransPixel, g_dwTransPixel};
    if (dds.lpSurface->SetColorKey(DDCKEY_SRCBLT, &key) != DD_OK) ReportErr("SetColorKey Err");
  }
  lpSD->nWidth = lpSD->nTexWidth = nWidth;
  lpSD->nHeight = lpSD->nTexHeight = nHeight;
  lpSD->nMemKind = nMemKind;
  // CreateSurface leaves the pixels undefined, so the surface starts out filled with palette
  // colour 0.
  DDFillRect(lpSD, 0, 0, nWidth, nHeight, 0);
  return true;
}

}  // namespace

void DDNewSurfaceData(DDSURFACEDATA* lpSD) {
  if (lpSD == nullptr) return;
  // lpDTCon picks the kind of record here and the creator in DDCreateSurface, so it must be
  // settled before the first surface is made.
  if (lpDTCon != nullptr) {
    if (lpSD->lpDT == nullptr) lpSD->lpDT = new DTDATA();
  } else if (lpSD->lpDDS == nullptr) {
    lpSD->lpDDS = new DDSDATA();
  }
}

bool DDCreateSurface(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nMemKind, int nMemType,
                     int bNoTexture, int bReuse) {
  if (lpSD == nullptr) return false;
  if (lpDTCon != nullptr)
    return D3DCreateSurface(lpSD, nWidth, nHeight, bColorKey, nMemKind, nMemType, bNoTexture, bReuse);
  // DirectDraw has no use for nMemType, bNoTexture and bReuse; they are dropped here.
  return DDrawCreateSurface(lpSD, nWidth, nHeight, bColorKey, nMemKind);
}

void DDReleaseSurface(DDSURFACEDATA* lpSD) {
  if (lpSD == nullptr) return;
  // Each record is tested by its own pointer and not by the running back end. The pointers are
  // nulled afterwards, so a second release does nothing.
  if (DTDATA* pDT = lpSD->lpDT) {
    D3DReleaseObjects(lpSD);
    delete pDT;
    lpSD->lpDT = nullptr;
  }
  if (DDSDATA* pDDS = lpSD->lpDDS) {
    ReleaseCom(pDDS->lpSurface);
    delete[] pDDS->lpIndexMap;
    delete pDDS;
    lpSD->lpDDS = nullptr;
  }
}

void SetSurfaceText(char* pField, const char* pText) {
  std::strncpy(pField, pText != nullptr ? pText : "", kDDPathSize - 1);
  // strncpy writes no terminator when the text fills its limit; a 300-character path keeps 259
  // characters and ends here.
  pField[kDDPathSize - 1] = '\0';
}

bool D3DBeginSurface(DDSURFACEDATA* lpSD, const char* pName, const char* pFileName, int nMemType,
                     int bColorKey, int bNoTexture, bool bReportResult) {
  // Reads lpDT without a test, so DDNewSurfaceData must have run on the surface before.
  D3DReleaseObjects(lpSD);
  DTDATA& dt = *lpSD->lpDT;
  SetSurfaceText(lpSD->szName, pName);
  SetSurfaceText(lpSD->szFileName, pFileName);
  dt.nMemType = nMemType;
  dt.bColorKey = bColorKey == 1 ? 1 : 0;
  dt.bRenderTarget = 0;
  // A surface without a texture takes no restore index and no vertex buffer.
  if (bNoTexture) return true;
  dt.nRestoreIndex = lpDTCon->nNextIndex++;
  const HRESULT hr = lpDevice->CreateVertexBuffer(kQuadBufferSize, D3DUSAGE_WRITEONLY, kQuadFVF,
                                                  D3DPOOL_MANAGED, &dt.lpVB, nullptr);
  if (FAILED(hr)) {
    dt.lpVB = nullptr;
    if (bReportResult)
      ReportErr("CreateVertexBuffer Err %lx", static_cast<unsigned long>(hr));
    else
      ReportErr("CreateVertexBuffer Err");
    return false;
  }
  return true;
}

bool D3DTakeLevel0(DTDATA& dt) {
  // GetSurfaceLevel adds a reference of its own, so the surface is released separately from the
  // texture, and the old one goes before the pointer is overwritten. The texture itself must not
  // be null.
  ReleaseCom(dt.lpSurface);
  const HRESULT hr = dt.lpTexture->GetSurfaceLevel(0, &dt.lpSurface);
  if (FAILED(hr)) {
    dt.lpSurface = nullptr;
    ReportErr("GetSurfaceLevel Err hr = %lx", static_cast<unsigned long>(hr));
    return false;
  }
  dt.lpSurface->GetDesc(&dt.Desc);
  return true;
}

void D3DListForRestore(DDSURFACEDATA* lpSD) {
  // A second entry would make the restore build the same surface twice.
  if (std::find(g_RestoreList.begin(), g_RestoreList.end(), lpSD) == g_RestoreList.end())
    g_RestoreList.push_back(lpSD);
}

void D3DTextureFailExit() {
  if (lpDTCon != nullptr && !lpDTCon->strTexErrMsg.empty()) ErrBoxText(lpDTCon->strTexErrMsg.c_str());
  // This only asks the window to close and then returns, so callers still have to report their
  // failure.
  PlatformCloseMainWindow(true);
}
