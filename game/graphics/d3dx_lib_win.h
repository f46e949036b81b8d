// D3DX 9 (d3dx9_43.dll) comes with Microsoft's DirectX end-user runtime,
// which no Windows carries by default. The game takes it when Direct3D
// starts, not when the program loads, so that a machine without it still
// starts and draws with DirectDraw. Only the four functions below are used.
#pragma once

#include <d3dx9.h>

struct D3DXFUNCS {
  decltype(&D3DXCreateTextureFromFileExA) CreateTextureFromFileExA;
  decltype(&D3DXCreateTexture) CreateTexture;
  decltype(&D3DXCreateSprite) CreateSprite;
  decltype(&D3DXCreateFontIndirectA) CreateFontIndirectA;
};

extern const char kD3DXDll[];  // "d3dx9_43.dll"
// The report line of a start without it.
extern const char kNoD3DXLine[];

// Loads the library from the program's folder or the system's (never from
// the project folder) and takes its four functions, on the first call;
// later calls give the first call's answer. True when all four are there.
bool D3DXLoad();

// The functions: the library's once D3DXLoad has succeeded; before that,
// or without the library, each fails with D3DERR_NOTAVAILABLE.
const D3DXFUNCS& D3DX();

#ifdef QV_TEST_HOOKS
// The table itself, for tests that put a function of their own in front.
D3DXFUNCS& D3DXForTests();
#endif
