// Surfaces made from bitmap files, and the off-screen table loaded by
// index.
#include <cstring>

#include "base/report.h"
#include "game/graphics/bitmap_copy_win.h"
#include "game/graphics/blit_soft.h"
#include "game/graphics/d3d_frame_win.h"
#include "game/graphics/d3dx_lib_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/dd_err_code.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/dib_file_win.h"
#include "game/graphics/sd_lock_win.h"

namespace {

// Wine's loader keeps the colour of the texels it keys out; Windows makes
// them transparent black, which the software copies rely on.
void ClearKeyedTexels(DDSURFACEDATA* lpSD) {
  // A surface that cannot be locked keeps its texels as loaded.
  cSDLock lock(lpSD);
  if (lock.IsLocked()) ClearSeeThroughTexels(lock.View());
}

// The texture from the file: a managed one, or for memory type 1 (or
// video memory that ran out) a dynamic one in system memory. 0, or the
// failing result.
HRESULT D3DLoadTexture(DDSURFACEDATA* lpSD, const char* pFileName, int nBpp, int bColorKey, int nMemType,
                       int32_t nTexW, int32_t nTexH) {
  DTDATA& dt = *lpSD->lpDT;
  // The key colour follows the nBpp passed in, not the texture format fmtTex. A key of 0 turns off
  // keying in D3DX; a real key has alpha 255 because the loader compares alpha too, and texels
  // from a file without alpha count as opaque.
  const RGBTRIPLE& rgb = nBpp == 16 ? lpDTCon->rgbTransmit16 : lpDTCon->rgbTransmit;
  // Only a colour-keyed picture has see-through pixels; the others are
  // drawn whole, as they are on DirectDraw.
  const D3DCOLOR key = bColorKey == 1 ? D3DCOLOR_ARGB(255, rgb.rgbtRed, rgb.rgbtGreen, rgb.rgbtBlue) : 0;
  int nType = nMemType;
  if (nType == DTMEMORYTYPE_VIDEO_NORT) {
    ErrLog(
        "DDCreateSurfaceFromFile Err DTMEMORYTYPE_VIDEO_NORTの指定は未対応です。DTMEMORYTYPE_VIDEO_"
        "RTでテクスチャを作成します。");
    nType = DTMEMORYTYPE_VIDEO_RT;
  }
  dt.bRenderTarget = 0;
  if (nType == DTMEMORYTYPE_VIDEO_RT) {
    // One mip level and no filter: the picture is not scaled to the texture size but keeps its own
    // pixels at the top left. A picture 100 wide in a texture 128 wide leaves 28 columns unused.
    const HRESULT hr = D3DX().CreateTextureFromFileExA(lpDevice, pFileName, nTexW, nTexH, 1, 0,
                                                       lpDTCon->fmtTex, D3DPOOL_MANAGED, D3DX_FILTER_NONE,
                                                       D3DX_DEFAULT, key, nullptr, nullptr, &dt.lpTexture);
    // Only this failure goes on to system memory: changing nType makes the next block run. Other
    // failures return at once.
    if (hr == D3DERR_OUTOFVIDEOMEMORY) {
      dt.lpTexture = nullptr;
      ReportErr("VRAM不足のためシステムメモリにテクスチャを作成します。(%s)", pFileName);
      nType = DTMEMORYTYPE_SYSTEM;
    } else if (FAILED(hr)) {
      dt.lpTexture = nullptr;
      ReportErr("テクスチャの作成に失敗。(%s)", pFileName);
      return hr;
    }
  }
  // Deliberately not an else branch, since it serves both a direct request for system memory and
  // the fallback from video memory.
  if (nType == DTMEMORYTYPE_SYSTEM) {
    const HRESULT hr = D3DX().CreateTextureFromFileExA(lpDevice, pFileName, nTexW, nTexH, 1, D3DUSAGE_DYNAMIC,
                                                       lpDTCon->fmtTex, D3DPOOL_SYSTEMMEM, D3DX_FILTER_NONE,
                                                       D3DX_DEFAULT, key, nullptr, nullptr, &dt.lpTexture);
    if (FAILED(hr)) {
      dt.lpTexture = nullptr;
      ReportErr("D3DXCreateTextureFromFileEx Err %lx %s", static_cast<unsigned long>(hr), pFileName);
      D3DTextureFailExit();
      return hr;
    }
  }
  // Records the type really used, which differs from nMemType after either fallback.
  dt.nMemType = nType;
  return D3D_OK;
}

// The picture mirrored in its cells: flipped from a second copy of the
// file. Direct3D mirrors cells by their width only.
bool D3DMirrorFromFile(DDSURFACEDATA* lpSD, const char* pFileName, int bColorKey, int nBpp, int nMemKind,
                       int nMemType, int bKeepIndexMap, int nMirrorWidth, int nMirrorHeight) {
  // Having nothing to mirror counts as success, so false always means that the second load or the
  // mirroring failed.
  if (nMirrorWidth <= 0 || nMirrorHeight != 0) return true;
  DDSURFACEDATA tmp = {};
  // The copy is loaded with mirror sizes of 0, which stops the nested call from mirroring, and so
  // from loading yet another copy. It asks for a texture, as CreateMirror reads its pixels.
  const bool bOk = DDCreateSurfaceFromFile(&tmp, pFileName, bColorKey, nBpp, nMemKind, nMemType, 0,
                                           bKeepIndexMap, 0, 0, 0) == 0 &&
                   CreateMirror(lpSD, &tmp, nMirrorWidth, nMirrorHeight);
  DDReleaseSurface(&tmp);
  return bOk;
}

// Builds the palette index map only when it is wanted and nBpp is not 8; otherwise frees the one
// the surface holds. The pointer is taken by reference so that the surface's own field becomes
// null and the map cannot be deleted twice. It must come from new[] or be null.
void KeepIndexMap(DDSURFACEDATA* lpSD, uint8_t*& pIndexMap, int bKeepIndexMap, int nBpp) {
  if (bKeepIndexMap && nBpp != 8) {
    DDBuildPalIndexMap(lpSD);
    return;
  }
  delete[] pIndexMap;
  pIndexMap = nullptr;
}

// The Direct3D path. The file is read once through cDibFile for the picture's size and again
// through D3DX for its texels. The result is 0, one of the DDINIT or DDSURF codes, or the failing
// HRESULT of the texture loader cast to int, so callers must not expect the codes alone.
int D3DCreateSurfaceFromFile(DDSURFACEDATA* lpSD, const char* pFileName, int bColorKey, int nBpp,
                             int nMemKind, int nMemType, int bNoTexture, int bKeepIndexMap, int nMirrorWidth,
                             int nMirrorHeight, int bReload) {
  if (lpDevice == nullptr) return DDINIT_CREATESURFACE_ERR;
  DDNewSurfaceData(lpSD);
  DTDATA& dt = *lpSD->lpDT;
  if (!bReload &&
      !D3DBeginSurface(lpSD, "OffScreenFromFile", pFileName, nMemType, bColorKey, bNoTexture, true))
    return DDINIT_CREATESURFACE_ERR;
  int32_t nWidth = 0, nHeight = 0;
  {
    // The block ends the bitmap's life before D3DX opens the same file; only the size is carried
    // out.
    cDibFile dib;
    if (!dib.Load(pFileName)) {
      // An empty or null name still returns the load error, but without a report.
      if (pFileName != nullptr && pFileName[0] != '\0') ReportErr("LoadImage Err %s", pFileName);
      return DDSURF_LOADIMAGE_ERR;
    }
    nWidth = dib.Width();
    nHeight = dib.Height();
  }
  // Without a texture only the sizes are recorded, and the surface is not listed for restoring.
  if (bNoTexture) {
    lpSD->nWidth = lpSD->nTexWidth = nWidth;
    lpSD->nHeight = lpSD->nTexHeight = nHeight;
  } else if (!bReload || dt.lpTexture == nullptr) {
    // On reload a texture that outlived the reset stays as it is.
    int32_t nTexW = nWidth, nTexH = nHeight;
    // Works on copies, because nWidth and nHeight must keep the picture's own size for lpSD.
    D3DTexSize(nTexW, nTexH);
    // An unsuitable size is only reported; the load is still tried and its result decides.
    if (!D3DCheckTexSize(nTexW, nTexH))
      ReportErr("上記の理由でテクスチャの描画が失敗する可能性があります。(%s)", pFileName);
    const HRESULT hr = D3DLoadTexture(lpSD, pFileName, nBpp, bColorKey, nMemType, nTexW, nTexH);
    if (FAILED(hr)) return static_cast<int>(hr);
    if (!D3DTakeLevel0(dt)) return DDINIT_CREATESURFACE_ERR;
    lpSD->nWidth = nWidth;
    lpSD->nHeight = nHeight;
    if (bColorKey == 1) ClearKeyedTexels(lpSD);
    // Taken from the texture's description, not from nTexW and nTexH, because D3DX may settle on
    // another size than the one requested.
    lpSD->nTexWidth = static_cast<int32_t>(dt.Desc.Width);
    lpSD->nTexHeight = static_cast<int32_t>(dt.Desc.Height);
    if (!D3DMirrorFromFile(lpSD, pFileName, bColorKey, nBpp, nMemKind, nMemType, bKeepIndexMap, nMirrorWidth,
                           nMirrorHeight)) {
      ReportErr("CreateMirror Err");
      return DDSURF_MIRROR_ERR;
    }
    // Listed only after the texture and its mirror are complete, and not a second time on reload.
    if (!bReload) D3DListForRestore(lpSD);
  }
  lpSD->nMirrorWidth = nMirrorWidth;
  lpSD->nMirrorHeight = nMirrorHeight;
  lpSD->nMemKind = nMemKind;
  KeepIndexMap(lpSD, dt.lpIndexMap, bKeepIndexMap, nBpp);
  return 0;
}

// The DirectDraw path. The bitmap is loaded first because its size decides the surface's, and it
// stays loaded until CopyBitmapFrom has taken its pixels. Mirroring and the index map are handed
// to that copy instead of being separate steps.
int DDrawCreateSurfaceFromFile(DDSURFACEDATA* lpSD, const char* pFileName, int bColorKey, int nBpp,
                               int nMemKind, int bKeepIndexMap, int nMirrorWidth, int nMirrorHeight) {
  cDibFile dib;
  if (!dib.Load(pFileName)) {
    ErrLog(pFileName != nullptr ? pFileName : "");
    return DDSURF_LOADIMAGE_ERR;
  }
  if (!DDCreateSurface(lpSD, dib.Width(), dib.Height(), bColorKey, nMemKind, 0, 0, 0))
    return DDINIT_CREATESURFACE_ERR;
  if (!CopyBitmapFrom(lpSD, dib, pFileName, nBpp, bKeepIndexMap, nMirrorWidth, nMirrorHeight))
    return DDSURF_LOADIMAGE_ERR;
  return 0;
}

}  // namespace

// A non-null lpDTCon selects Direct3D. On DirectDraw nMemType, bNoTexture and bReload have no
// effect.
int DDCreateSurfaceFromFile(DDSURFACEDATA* lpSD, const char* pFileName, int bColorKey, int nBpp, int nMemKind,
                            int nMemType, int bNoTexture, int bKeepIndexMap, int nMirrorWidth,
                            int nMirrorHeight, int bReload) {
  if (lpSD == nullptr) return DDINIT_CREATESURFACE_ERR;
  if (lpDTCon != nullptr)
    return D3DCreateSurfaceFromFile(lpSD, pFileName, bColorKey, nBpp, nMemKind, nMemType, bNoTexture,
                                    bKeepIndexMap, nMirrorWidth, nMirrorHeight, bReload);
  return DDrawCreateSurfaceFromFile(lpSD, pFileName, bColorKey, nBpp, nMemKind, bKeepIndexMap, nMirrorWidth,
                                    nMirrorHeight);
}

// Entry n of g_lpBmpInfo describes pTable[n], so pTable must reach as far as the largest valid
// index listed. The first required entry that fails ends the loop with false, and the entries
// before it stay loaded.
bool DDLoadOffScreens(DDSURFACEDATA* pTable, const int* pIndexList, int nCount) {
  if (pTable == nullptr || pIndexList == nullptr) return nCount <= 0;
  for (int i = 0; i < nCount; ++i) {
    const int n = pIndexList[i];
    // A bad index is logged and skipped; it does not make the result false.
    if (g_lpBmpInfo == nullptr || n < 0 || n >= g_nOffScreenCount) {
      ErrLogF("DDLoadOffScreens: no entry %d", n);
      continue;
    }
    DDSURFACEDATA* lpSD = &pTable[n];
    const DDBMPINFO& info = g_lpBmpInfo[n];
    // Lets an index be loaded again: the old surface goes before the new one is made.
    DDReleaseSurface(lpSD);
    // The name "E" marks an entry without a file, made empty at the size its description gives.
    if (std::strcmp(info.szFileName, "E") != 0) {
      const int nCode = DDCreateSurfaceFromFile(lpSD, info.szFileName, info.bColorKey, g_nDDBpp,
                                                info.nDDMemKind, info.nD3DMemType, info.bNoTexture,
                                                info.bKeepIndexMap, info.nMirrorWidth, info.nMirrorHeight, 0);
      // DDErrBox comes first in the test, so it sees every code, even that of an optional entry
      // whose failure is then passed over.
      if (!DDErrBox(nCode) && !info.bOptional) {
        ErrBox("%s の読み込みに失敗！", info.szFileName);
        return false;
      }
    } else if (!DDCreateSurface(lpSD, info.nWidth, info.nHeight, info.bColorKey, info.nDDMemKind,
                                info.nD3DMemType, info.bNoTexture, 0) &&
               !info.bOptional) {
      NoMemoryExit();
      return false;
    }
  }
  return true;
}
