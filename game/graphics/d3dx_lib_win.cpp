/*
 * Loads d3dx9_43.dll at run time and offers four of its functions through one table. The table
 * starts with functions that only return D3DERR_NOTAVAILABLE, so a call through D3DX() is valid at
 * any time. D3DXLoad replaces the table as a whole, once all four names are found.
 */
#include "game/graphics/d3dx_lib_win.h"

#include <string>

const char kD3DXDll[] = "d3dx9_43.dll";
const char kNoD3DXLine[] =
    "d3dx9_43.dll を読み込めません。Direct3D には DirectX エンド ユーザー ランタイム (DirectX End-User "
    "Runtime) が要ります。DirectDraw で描画します";

namespace {

HRESULT WINAPI NoTextureFromFile(IDirect3DDevice9*, const char*, UINT, UINT, UINT, DWORD, D3DFORMAT, D3DPOOL,
                                 DWORD, DWORD, D3DCOLOR, D3DXIMAGE_INFO*, PALETTEENTRY*,
                                 IDirect3DTexture9**) {
  return D3DERR_NOTAVAILABLE;
}

HRESULT WINAPI NoTexture(IDirect3DDevice9*, UINT, UINT, UINT, DWORD, D3DFORMAT, D3DPOOL,
                         IDirect3DTexture9**) {
  return D3DERR_NOTAVAILABLE;
}

HRESULT WINAPI NoSprite(IDirect3DDevice9*, ID3DXSprite**) {
  return D3DERR_NOTAVAILABLE;
}

HRESULT WINAPI NoFont(IDirect3DDevice9*, const D3DXFONT_DESCA*, ID3DXFont**) {
  return D3DERR_NOTAVAILABLE;
}

D3DXFUNCS g_D3DX = {NoTextureFromFile, NoTexture, NoSprite, NoFont};
bool g_bTried = false;
bool g_bLoaded = false;

HMODULE LoadD3DXModule() {
  // The program's folder, then the system's; never the current folder, the
  // project, whose files anybody may have made.
  HMODULE h =
      LoadLibraryExA(kD3DXDll, nullptr, LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
  // Any other error means the library is missing or cannot be loaded, and the fallback would not
  // help.
  if (h != nullptr || GetLastError() != ERROR_INVALID_PARAMETER) return h;
  // A system that knows no search flags: the system folder by full path.
  char szDir[MAX_PATH] = {};
  const UINT n = GetSystemDirectoryA(szDir, sizeof(szDir));
  // 0 is a failure; a result of the buffer's size or more is the length needed, with no path
  // written.
  if (n == 0 || n >= sizeof(szDir)) return nullptr;
  return LoadLibraryA((std::string(szDir) + "\\" + kD3DXDll).c_str());
}

template <class F>
bool Take(HMODULE h, const char* pName, F& pfn) {
  FARPROC p = GetProcAddress(h, pName);
  if (p == nullptr) return false;
  pfn = reinterpret_cast<F>(reinterpret_cast<void*>(p));
  return true;
}

}  // namespace

bool D3DXLoad() {
  if (g_bTried) return g_bLoaded;
  // Set before the attempt, so that a failed load is not repeated and later calls return false at
  // once.
  g_bTried = true;
  HMODULE h = LoadD3DXModule();
  if (h == nullptr) return false;
  // The names are taken into a copy. If the third is missing, the first two point into a library
  // about to be freed, and g_D3DX must not hold them.
  D3DXFUNCS f = g_D3DX;
  if (!Take(h, "D3DXCreateTextureFromFileExA", f.CreateTextureFromFileExA) ||
      !Take(h, "D3DXCreateTexture", f.CreateTexture) || !Take(h, "D3DXCreateSprite", f.CreateSprite) ||
      !Take(h, "D3DXCreateFontIndirectA", f.CreateFontIndirectA)) {
    FreeLibrary(h);
    return false;
  }
  // Never freed: its textures, fonts and sprites live until the end.
  g_D3DX = f;
  g_bLoaded = true;
  return true;
}

const D3DXFUNCS& D3DX() {
  return g_D3DX;
}

#ifdef QV_TEST_HOOKS
D3DXFUNCS& D3DXForTests() {
  return g_D3DX;
}
#endif
