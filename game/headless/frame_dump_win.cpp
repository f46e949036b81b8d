// Reading the back buffer back from Direct3D 9 or DirectDraw 7.
#include <d3d9.h>
#include <ddraw.h>

#include <cstdio>

#include "game/graphics/dd_display_win.h"
#include "game/headless/frame_bmp.h"
#include "game/headless/headless_win.h"

namespace {

// Sets the pixel size and masks for a known format. The whole view is replaced, so this has to run
// before the pixels, pitch and size are filled in; an unknown format leaves the view as it was.
bool MasksOf(D3DFORMAT fmt, cPixelView& view) {
  switch (fmt) {
    case D3DFMT_X8R8G8B8:
    case D3DFMT_A8R8G8B8:
      view = {nullptr, 0, 0, 0, 4, 0x00FF0000, 0x0000FF00, 0x000000FF};
      return true;
    case D3DFMT_R5G6B5:
      view = {nullptr, 0, 0, 0, 2, 0xF800, 0x07E0, 0x001F};
      return true;
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5:
      view = {nullptr, 0, 0, 0, 2, 0x7C00, 0x03E0, 0x001F};
      return true;
    default:
      return false;
  }
}

// Copies the back buffer into a system-memory surface and locks that copy. GetRenderTargetData
// needs a target of the same size and format, hence the description is read first. A failure at
// any step gives an empty result.
std::vector<uint8_t> ReadD3D() {
  std::vector<uint8_t> bmp;
  IDirect3DSurface9* pBack = nullptr;
  if (FAILED(lpDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &pBack))) return bmp;
  D3DSURFACE_DESC desc;
  cPixelView view;
  IDirect3DSurface9* pCopy = nullptr;
  if (SUCCEEDED(pBack->GetDesc(&desc)) && MasksOf(desc.Format, view) &&
      SUCCEEDED(lpDevice->CreateOffscreenPlainSurface(desc.Width, desc.Height, desc.Format, D3DPOOL_SYSTEMMEM,
                                                      &pCopy, nullptr)) &&
      SUCCEEDED(lpDevice->GetRenderTargetData(pBack, pCopy))) {
    D3DLOCKED_RECT lr;
    if (SUCCEEDED(pCopy->LockRect(&lr, nullptr, D3DLOCK_READONLY))) {
      view.pPixels = static_cast<const uint8_t*>(lr.pBits);
      view.nPitch = lr.Pitch;
      view.nWidth = static_cast<int32_t>(desc.Width);
      view.nHeight = static_cast<int32_t>(desc.Height);
      // The pixels are converted while the lock is held, as lr.pBits is valid only until
      // UnlockRect.
      bmp = FrameToBmp(view);
      pCopy->UnlockRect();
    }
  }
  // The copy may exist even when the transfer into it failed. GetBackBuffer added a reference, and
  // one left behind would make a later device reset fail.
  if (pCopy != nullptr) pCopy->Release();
  pBack->Release();
  return bmp;
}

std::vector<uint8_t> ReadDD() {
  std::vector<uint8_t> bmp;
  IDirectDrawSurface7* pBack = g_BackBuffer.lpDDS != nullptr ? g_BackBuffer.lpDDS->lpSurface : nullptr;
  if (pBack == nullptr) return bmp;
  DDSURFACEDESC2 desc = {};
  // DirectDraw tells the version of the structure by its size and refuses the call without it.
  desc.dwSize = sizeof(desc);
  if (FAILED(pBack->Lock(nullptr, &desc, DDLOCK_WAIT | DDLOCK_READONLY, nullptr))) return bmp;
  const DDPIXELFORMAT& pf = desc.ddpfPixelFormat;
  // A palette surface has no channel masks to split by, so it gives an empty result.
  if ((pf.dwFlags & DDPF_RGB) != 0 && pf.dwRGBBitCount >= 16) {
    cPixelView view;
    view.pPixels = static_cast<const uint8_t*>(desc.lpSurface);
    view.nPitch = desc.lPitch;
    view.nWidth = static_cast<int32_t>(desc.dwWidth);
    view.nHeight = static_cast<int32_t>(desc.dwHeight);
    view.nBytes = static_cast<int>(pf.dwRGBBitCount / 8);
    view.dwRed = pf.dwRBitMask;
    view.dwGreen = pf.dwGBitMask;
    view.dwBlue = pf.dwBBitMask;
    bmp = FrameToBmp(view);
  }
  pBack->Unlock(nullptr);
  return bmp;
}

}  // namespace

// Nothing is written when no display is up or its format cannot be read, so an empty file is not
// left in place of a picture.
bool DumpBackBuffer(const std::string& strPath) {
  std::vector<uint8_t> bmp;
  if (lpDTCon != nullptr && lpDevice != nullptr)
    bmp = ReadD3D();
  else if (lpDDCon != nullptr)
    bmp = ReadDD();
  return !bmp.empty() && WriteWholeFile(strPath, bmp.data(), bmp.size());
}

bool WriteWholeFile(const std::string& strPath, const void* pData, size_t nSize) {
  FILE* fp = std::fopen(strPath.c_str(), "wb");
  if (fp == nullptr) return false;
  const bool bOk = std::fwrite(pData, 1, nSize, fp) == nSize;
  // fclose writes out what is still buffered, so its failure counts too. It stands first so that
  // the file is closed even after a short write.
  return std::fclose(fp) == 0 && bOk;
}
