#include "tests/game/graphics/video_memory_win.h"

#include <d3dx9.h>

namespace {

bool g_bVideoMemoryFull = false;

}  // namespace

extern "C" {

HRESULT WINAPI __real_D3DXCreateTexture(IDirect3DDevice9* pDevice, UINT nWidth, UINT nHeight, UINT nLevels,
                                        DWORD dwUsage, D3DFORMAT fmt, D3DPOOL pool,
                                        IDirect3DTexture9** ppTex);
HRESULT WINAPI __real_D3DXCreateTextureFromFileExA(IDirect3DDevice9* pDevice, const char* pFile, UINT nWidth,
                                                   UINT nHeight, UINT nLevels, DWORD dwUsage, D3DFORMAT fmt,
                                                   D3DPOOL pool, DWORD dwFilter, DWORD dwMipFilter,
                                                   D3DCOLOR key, D3DXIMAGE_INFO* pInfo,
                                                   PALETTEENTRY* pPalette, IDirect3DTexture9** ppTex);

HRESULT WINAPI __wrap_D3DXCreateTexture(IDirect3DDevice9* pDevice, UINT nWidth, UINT nHeight, UINT nLevels,
                                        DWORD dwUsage, D3DFORMAT fmt, D3DPOOL pool,
                                        IDirect3DTexture9** ppTex) {
  if (g_bVideoMemoryFull && pool != D3DPOOL_SYSTEMMEM) return D3DERR_OUTOFVIDEOMEMORY;
  return __real_D3DXCreateTexture(pDevice, nWidth, nHeight, nLevels, dwUsage, fmt, pool, ppTex);
}

HRESULT WINAPI __wrap_D3DXCreateTextureFromFileExA(IDirect3DDevice9* pDevice, const char* pFile, UINT nWidth,
                                                   UINT nHeight, UINT nLevels, DWORD dwUsage, D3DFORMAT fmt,
                                                   D3DPOOL pool, DWORD dwFilter, DWORD dwMipFilter,
                                                   D3DCOLOR key, D3DXIMAGE_INFO* pInfo,
                                                   PALETTEENTRY* pPalette, IDirect3DTexture9** ppTex) {
  if (g_bVideoMemoryFull && pool != D3DPOOL_SYSTEMMEM) return D3DERR_OUTOFVIDEOMEMORY;
  return __real_D3DXCreateTextureFromFileExA(pDevice, pFile, nWidth, nHeight, nLevels, dwUsage, fmt, pool,
                                             dwFilter, dwMipFilter, key, pInfo, pPalette, ppTex);
}

}  // extern "C"

namespace qvtest {

void SetVideoMemoryFull(bool bFull) {
  g_bVideoMemoryFull = bFull;
}

}  // namespace qvtest
