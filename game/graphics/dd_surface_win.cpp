#include "game/graphics/dd_surface_win.h"

#include "framework/report.h"
#include "game/graphics/dd_display_win.h"

void DDNewSurfaceData(DDSURFACEDATA* lpSD) {
  if (lpSD == nullptr) return;
  if (lpDTCon != nullptr) {
    if (lpSD->lpDT == nullptr) lpSD->lpDT = new DTDATA();
  } else if (lpSD->lpDDS == nullptr) {
    lpSD->lpDDS = new DDSDATA();
  }
}

bool DDCreateSurface(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nMemKind, int, int,
                     int) {
  if (lpSD == nullptr || g_lpDD == nullptr || lpDTCon != nullptr) return false;
  DDNewSurfaceData(lpSD);
  DDSDATA& dds = *lpSD->lpDDS;
  ReleaseCom(dds.lpSurface);

  DDSURFACEDESC2 desc = {};
  desc.dwSize = sizeof(desc);
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  desc.dwWidth = static_cast<DWORD>(nWidth);
  desc.dwHeight = static_cast<DWORD>(nHeight);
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
    nMemKind = kDDMemSystem;
  }
  if (bColorKey == 1) {
    DDCOLORKEY key = {g_dwTransPixel, g_dwTransPixel};
    if (dds.lpSurface->SetColorKey(DDCKEY_SRCBLT, &key) != DD_OK) ReportErr("SetColorKey Err");
  }
  // Pixel value 0 until the fills can give palette colour 0.
  DDBLTFX fx = {};
  fx.dwSize = sizeof(fx);
  dds.lpSurface->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx);
  lpSD->nWidth = lpSD->nTexWidth = nWidth;
  lpSD->nHeight = lpSD->nTexHeight = nHeight;
  lpSD->nMemKind = nMemKind;
  return true;
}

void DDReleaseSurface(DDSURFACEDATA* lpSD) {
  if (lpSD == nullptr) return;
  if (DTDATA* pDT = lpSD->lpDT) {
    ReleaseCom(pDT->lpTexture);
    ReleaseCom(pDT->lpVB);
    ReleaseCom(pDT->lpSystemSurface);
    ReleaseCom(pDT->lpSurface);
    g_RestoreList.remove(lpSD);
    delete[] pDT->lpIndexMap;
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
