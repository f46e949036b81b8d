/*
 * Two replacement loaders share one flag: while it is set they refuse every pool but
 * D3DPOOL_SYSTEMMEM, otherwise they forward to the table copy that SetVideoMemoryFull takes before
 * installing them.
 */
#include "tests/game/graphics/video_memory_win.h"

#include "game/graphics/d3dx_lib_win.h"

namespace {

bool g_bVideoMemoryFull = false;
// A null CreateTexture here also marks that the replacements are not installed yet.
D3DXFUNCS g_Library = {};

HRESULT WINAPI CreateTexture(IDirect3DDevice9* pDevice, UINT nWidth, UINT nHeight, UINT nLevels,
                             DWORD dwUsage, D3DFORMAT fmt, D3DPOOL pool, IDirect3DTexture9** ppTex) {
  if (g_bVideoMemoryFull && pool != D3DPOOL_SYSTEMMEM) return D3DERR_OUTOFVIDEOMEMORY;
  return g_Library.CreateTexture(pDevice, nWidth, nHeight, nLevels, dwUsage, fmt, pool, ppTex);
}

HRESULT WINAPI CreateTextureFromFileExA(IDirect3DDevice9* pDevice, const char* pFile, UINT nWidth,
                                        UINT nHeight, UINT nLevels, DWORD dwUsage, D3DFORMAT fmt,
                                        D3DPOOL pool, DWORD dwFilter, DWORD dwMipFilter, D3DCOLOR key,
                                        D3DXIMAGE_INFO* pInfo, PALETTEENTRY* pPalette,
                                        IDirect3DTexture9** ppTex) {
  // Refused before the file is looked at, so even a missing file gives this code, and pInfo and
  // ppTex stay unwritten.
  if (g_bVideoMemoryFull && pool != D3DPOOL_SYSTEMMEM) return D3DERR_OUTOFVIDEOMEMORY;
  return g_Library.CreateTextureFromFileExA(pDevice, pFile, nWidth, nHeight, nLevels, dwUsage, fmt, pool,
                                            dwFilter, dwMipFilter, key, pInfo, pPalette, ppTex);
}

}  // namespace

namespace qvtest {

void SetVideoMemoryFull(bool bFull) {
  // Put in front once, after the library's own functions are in the table.
  if (g_Library.CreateTexture == nullptr) {
    D3DXLoad();
    D3DXFUNCS& table = D3DXForTests();
    // Copied before the entries change: taken afterwards, it would hold the replacements, and each
    // would call itself without end.
    g_Library = table;
    table.CreateTexture = CreateTexture;
    table.CreateTextureFromFileExA = CreateTextureFromFileExA;
  }
  // Clearing the flag leaves the replacements installed; they then only forward.
  g_bVideoMemoryFull = bFull;
}

}  // namespace qvtest
