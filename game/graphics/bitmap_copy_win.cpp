/*
 * Brings bitmap files into DirectDraw surfaces and builds mirrored Direct3D textures; a non-null
 * lpDTCon marks the Direct3D case. CopyBitmap loads the file and hands it to CopyBitmapFrom, which
 * copies the pixels through CopyPixels and then updates the record's name, cells and index map.
 * CopyPixels writes into the locked surface for the depth pairs it converts itself and goes
 * through GDI for the rest. DDReloadSurface feeds the record's own values back into CopyBitmap, so
 * it depends on an earlier copy having filled them.
 */
#include "game/graphics/bitmap_copy_win.h"

#include <d3d9.h>

#include "base/report.h"
#include "game/graphics/bitmap_copy.h"
#include "game/graphics/d3d_scene_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_draw_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/dib_file_win.h"

namespace {

// The pixels of a DirectDraw surface, locked while this lives.
class cDDrawPixels {
 public:
  // The view gets its pixel pointer only after a successful lock, so a null pBits means that there
  // is nothing to unlock and Locked reports false. The record must outlive this object, whose
  // destructor reaches the surface through it.
  explicit cDDrawPixels(DDSURFACEDATA* lpSD, int nBpp) : m_lpSD(lpSD) {
    DDSURFACEDESC2 desc;
    uint8_t* pBits = nullptr;
    if (!DDLock(lpSD, desc, pBits, nBpp)) return;
    m_View.pBits = pBits;
    m_View.nWidth = static_cast<int32_t>(desc.dwWidth);
    m_View.nHeight = static_cast<int32_t>(desc.dwHeight);
    m_View.nPitch = desc.lPitch;
    m_View.nBpp = nBpp;
    m_View.layout = g_PixelLayout;
  }
  ~cDDrawPixels() {
    if (m_View.pBits != nullptr) m_lpSD->lpDDS->lpSurface->Unlock(nullptr);
  }
  // A copy would unlock the same surface a second time.
  cDDrawPixels(const cDDrawPixels&) = delete;
  cDDrawPixels& operator=(const cDDrawPixels&) = delete;

  bool Locked() const { return m_View.pBits != nullptr; }
  const SurfaceView& View() const { return m_View; }

 private:
  DDSURFACEDATA* m_lpSD;
  SurfaceView m_View;
};

int SurfaceDepth(IDirectDrawSurface7* pSurface) {
  DDSURFACEDESC2 desc = {};
  desc.dwSize = sizeof(desc);
  // A depth of 0 matches neither direct route, so CopyPixels goes on to GDI.
  if (pSurface->GetSurfaceDesc(&desc) != DD_OK) return 0;
  return static_cast<int>(desc.ddpfPixelFormat.dwRGBBitCount);
}

// The system's conversion: the picture drawn into the surface's device
// context, whole cells mirrored.
void CopyThroughGdi(IDirectDrawSurface7* pSurface, const cDibFile& dib, int nCellW, int nCellH) {
  HDC hSurfaceDC = nullptr;
  if (pSurface->GetDC(&hSurfaceDC) != DD_OK) return;
  HDC hMemDC = CreateCompatibleDC(hSurfaceDC);
  HGDIOBJ hOld = SelectObject(hMemDC, dib.Handle());
  const bool bMirror = nCellW > 0 || nCellH > 0;
  for (const CellBlit& b : MirrorCellBlits(dib.Width(), dib.Height(), nCellW, nCellH)) {
    if (bMirror)
      StretchBlt(hSurfaceDC, b.nDstX, b.nDstY, b.nDstW, b.nDstH, hMemDC, b.nSrcX, b.nSrcY, b.nSrcW, b.nSrcH,
                 SRCCOPY);
    else
      BitBlt(hSurfaceDC, 0, 0, b.nDstW, b.nDstH, hMemDC, 0, 0, SRCCOPY);
  }
  // The old object goes back first, so that the context is not deleted with the bitmap of dib
  // still selected in it.
  SelectObject(hMemDC, hOld);
  DeleteDC(hMemDC);
  pSurface->ReleaseDC(hSurfaceDC);
}

void CopyPixels(DDSURFACEDATA* lpSD, const cDibFile& dib, const char* pFileName, int nCellW, int nCellH) {
  IDirectDrawSurface7* pSurface = lpSD->lpDDS != nullptr ? lpSD->lpDDS->lpSurface : nullptr;
  if (pSurface == nullptr) return;
  const BitmapView& src = dib.View();
  const int nDepth = SurfaceDepth(pSurface);
  if (nDepth == 8 && src.nBpp == 8) {
    // Only the 8-bit route insists on equal sizes, taken from the record; the 16-bit route copies
    // the area both hold.
    if (lpSD->nWidth != src.nWidth || lpSD->nHeight != src.nHeight) {
      ErrLogF("CopyBitmap Err %s Surface(%d,%d) Bmp(%d,%d)", pFileName, lpSD->nWidth, lpSD->nHeight,
              src.nWidth, src.nHeight);
      return;
    }
    cDDrawPixels dst(lpSD, nDepth);
    if (dst.Locked()) CopyBitmapIndex8(src, dst.View(), nCellW, nCellH);
    return;
  }
  if (nDepth == 16 && (src.nBpp == 24 || src.nBpp == 32)) {
    BitmapColorKey key;
    // Without lpDDCon the key colour stays black, and black then becomes g_dwTransPixel.
    if (lpDDCon != nullptr) {
      key.b = lpDDCon->rgbTransmit16.rgbtBlue;
      key.g = lpDDCon->rgbTransmit16.rgbtGreen;
      key.r = lpDDCon->rgbTransmit16.rgbtRed;
    }
    key.dwPixel = g_dwTransPixel;
    cDDrawPixels dst(lpSD, nDepth);
    if (dst.Locked()) CopyBitmapTo16(src, dst.View(), nCellW, nCellH, key);
    return;
  }
  // Every other pairing, an 8-bit surface with a picture of another depth
  // among them.
  CopyThroughGdi(pSurface, dib, nCellW, nCellH);
}

}  // namespace

bool CopyBitmapFrom(DDSURFACEDATA* lpSD, const cDibFile& dib, const char* pFileName, int nBpp,
                    int bKeepIndexMap, int nMirrorWidth, int nMirrorHeight) {
  if (lpDTCon != nullptr || lpSD == nullptr) return true;
  // CopyPixels gives no result, so the record is updated even when no pixel was copied.
  CopyPixels(lpSD, dib, pFileName, nMirrorWidth, nMirrorHeight);
  // The record keeps the size of the surface it describes, also when the
  // file has changed size since it was made.
  lpSD->nMirrorWidth = nMirrorWidth;
  lpSD->nMirrorHeight = nMirrorHeight;
  // DDReloadSurface passes the record's own name buffer, which need not be copied onto itself.
  if (pFileName != lpSD->szFileName) SetSurfaceText(lpSD->szFileName, pFileName);
  if (bKeepIndexMap && nBpp != 8) return DDBuildPalIndexMap(lpSD);
  if (lpSD->lpDDS != nullptr) {
    // The old map belongs to the previous picture. Setting the pointer to null also tells a later
    // DDReloadSurface that no map is wanted.
    delete[] lpSD->lpDDS->lpIndexMap;
    lpSD->lpDDS->lpIndexMap = nullptr;
  }
  return true;
}

bool CopyBitmap(DDSURFACEDATA* lpSD, const char* pFileName, int nBpp, int bKeepIndexMap, int nMirrorWidth,
                int nMirrorHeight) {
  if (lpDTCon != nullptr || pFileName == nullptr || pFileName[0] == '\0') return true;
  cDibFile dib;
  if (!dib.Load(pFileName)) return false;
  return CopyBitmapFrom(lpSD, dib, pFileName, nBpp, bKeepIndexMap, nMirrorWidth, nMirrorHeight);
}

bool DDReloadSurface(DDSURFACEDATA* lpSD, int nBpp) {
  if (lpDTCon != nullptr || lpSD == nullptr) return true;
  // This is read before the copy, because CopyBitmapFrom deletes the map when it is not asked to
  // keep one.
  const int bIndexMap = lpSD->lpDDS != nullptr && lpSD->lpDDS->lpIndexMap != nullptr ? 1 : 0;
  return CopyBitmap(lpSD, lpSD->szFileName, nBpp, bIndexMap, lpSD->nMirrorWidth, lpSD->nMirrorHeight);
}

bool CreateMirror(DDSURFACEDATA* lpSD, DDSURFACEDATA* lpSource, int nMirrorWidth, int nMirrorHeight) {
  if (lpDTCon == nullptr || nMirrorWidth <= 0 || nMirrorHeight != 0) return true;
  if (lpSD == nullptr || lpSD->lpDT == nullptr || lpSource == nullptr) return false;
  if (lpSD->lpDT->bRenderTarget && D3DSetRenderTarget(0, lpSD)) {
    lpDevice->Clear(0, nullptr, D3DCLEAR_TARGET, lpDTCon->dwTransTex, 1.0f, 0);
    // The home target is set again, or later drawing would go on into this texture.
    D3DSetRenderTarget(0, lpDTCon->lpHomeTarget);
  }
  // Each cell read backwards from its right edge into the same place, as an
  // opaque copy: the see-through texels come along.
  for (int k = 0; k < lpSource->nWidth / nMirrorWidth; ++k)
    DDBltStretch(lpSD, k * nMirrorWidth, 0, nMirrorWidth, lpSource->nHeight, lpSource, (k + 1) * nMirrorWidth,
                 0, -nMirrorWidth, lpSource->nHeight, 0);
  return true;
}

int DDCheckBmpSize(int32_t& nTooLarge, const char* pFileName, int nMaxWidth, int nMaxHeight) {
  nTooLarge = 0;
  if (lpDTCon != nullptr) return 1;
  cDibFile dib;
  if (!dib.Load(pFileName)) return 0;
  // A picture of exactly the maximum size still fits: 640 against 640 gives 0.
  nTooLarge = dib.Width() > nMaxWidth || dib.Height() > nMaxHeight ? 1 : 0;
  return 1;
}
