// Making, loading and releasing surfaces on either back end.
//
// Direct3D: every surface with a texture of its own is entered in
// g_RestoreList, from which the device restore makes it again. Empty
// surfaces of memory type 0 or 2 are render-target textures in video
// memory (with a system-memory copy for pixel access), falling back to a
// dynamic system-memory texture when video memory runs out; memory type 1
// gives that system-memory texture. Pictures from files are managed
// textures (type 0) or dynamic system-memory ones (type 1).
#pragma once

#include "game/graphics/dd_surface.h"

struct DTDATA;

// Gives the surface the back-end record of the running back end when it
// has none (Direct3D: DTDATA; DirectDraw: DDSDATA; everything null); a
// record it has stays in use. The one allocator of back-end records.
void DDNewSurfaceData(DDSURFACEDATA* lpSD);

// Makes a surface from a bitmap file: 0 success; 8 the file cannot be
// loaded (or copied, DirectDraw); 4 the surface cannot be made; 1 the
// mirrored copy failed; or the failing Direct3D result. The picture is
// mirrored in cells of nMirrorWidth x nMirrorHeight (DirectDraw: either or
// both; Direct3D: width only). bReload (Direct3D, the device restore)
// keeps the surface's records and list entry and an existing
// system-memory texture as it is. bKeepIndexMap asks for the palette
// index map (not at 8 bpp).
int DDCreateSurfaceFromFile(DDSURFACEDATA* lpSD, const char* pFileName, int bColorKey, int nBpp, int nMemKind,
                            int nMemType, int bNoTexture, int bKeepIndexMap, int nMirrorWidth,
                            int nMirrorHeight, int bReload);

// Makes the entries of the table that pIndexList names, each from its
// description in the table registered by DDInit (g_lpBmpInfo), after
// releasing it. A picture that cannot be made shows "%s の読み込みに失敗！"
// and an empty surface the out-of-memory exit, unless the entry is
// optional; either ends the loading with false.
bool DDLoadOffScreens(DDSURFACEDATA* pTable, const int* pIndexList, int nCount);

// --- Shared by the creation functions ------------------------------------------

// Copies a name into a surface's text field, cut to fit.
void SetSurfaceText(char* pField, const char* pText);
// Direct3D, the start of a creation that does not reuse: releases what
// the surface held, sets its names, memory type and colour key and, unless
// bNoTexture, gives it a restore index and a quad vertex buffer (failure:
// "CreateVertexBuffer Err" in the report, with the result when
// bReportResult, and false).
bool D3DBeginSurface(DDSURFACEDATA* lpSD, const char* pName, const char* pFileName, int nMemType,
                     int bColorKey, int bNoTexture, bool bReportResult);
// Level 0 of the surface's texture and its description ("GetSurfaceLevel
// Err hr = %x" in the report on failure).
bool D3DTakeLevel0(DTDATA& dt);
// Enters the surface in g_RestoreList once.
void D3DListForRestore(DDSURFACEDATA* lpSD);
// A texture the game cannot do without could not be made: the start-up's
// box text, then the main window is asked to close.
void D3DTextureFailExit();
