// The drawing layer's surface records, shared by both back ends: one
// DDSURFACEDATA per drawable picture, and the DDBMPINFO that tells how an
// off-screen surface is made. The back-end records DTDATA (Direct3D) and
// DDSDATA (DirectDraw) are defined in dd_display_win.h; portable code only
// passes pointers to them along. The calls that make and release a surface
// are defined by the back ends (dd_surface_win.cpp).
#pragma once

#include <cstdint>

struct DTDATA;
struct DDSDATA;

// Where a Direct3D surface lives.
enum DTMEMORYTYPE : int32_t {
  DTMEMORYTYPE_VIDEO_RT = 0,    // video memory; a render target when made empty
  DTMEMORYTYPE_SYSTEM = 1,      // system-memory texture
  DTMEMORYTYPE_VIDEO_NORT = 2,  // accepted, handled as DTMEMORYTYPE_VIDEO_RT
};

// DirectDraw placement of a surface (DDSURFACEDATA::nMemKind).
enum : int32_t { kDDMemVideo = 0, kDDMemSystem = 1 };

const int kDDPathSize = 260;

// One drawable picture: screen buffer, off-screen picture or texture. A
// zeroed record is an empty surface; the creation functions fill it and
// DDReleaseSurface empties it again.
struct DDSURFACEDATA {
  DTDATA* lpDT;              // Direct3D data, null in DirectDraw mode
  DDSDATA* lpDDS;            // DirectDraw data, null in Direct3D mode
  char szName[kDDPathSize];  // debug name for log lines ("BackBuffer", "OffScreen", ...)
  int32_t nWidth;
  int32_t nHeight;
  // The texture that holds the picture (Direct3D: what the device accepts;
  // DirectDraw: the picture's own size).
  int32_t nTexWidth;
  int32_t nTexHeight;
  char szFileName[kDDPathSize];  // the bitmap loaded; "E" for an empty surface
  int32_t nMemKind;              // kDDMemVideo or kDDMemSystem
  int32_t nMirrorWidth;          // 0, or the width of the cells mirrored at loading
  int32_t nMirrorHeight;         // 0, or their height
  DDSURFACEDATA* lpMirrorSD;     // Direct3D: the surface this one is drawn from, mirrored
  int32_t bLost;                 // re-created empty by a restore; the owner redraws it
};

// How one off-screen surface is made (a table of them parallels every table
// of surfaces that is loaded by index).
struct DDBMPINFO {
  char szFileName[kDDPathSize];  // the bitmap, or "E" for an empty surface
  int32_t bColorKey;             // 1: the transparent colour is see-through
  int32_t nDDMemKind;            // kDDMemVideo or kDDMemSystem
  int32_t nD3DMemType;           // DTMEMORYTYPE
  int32_t bNoTexture;            // Direct3D: only the size; drawn through its mirror source
  int32_t bKeepIndexMap;         // build the per-pixel palette index map (not at 8 bpp)
  int32_t bOptional;             // a failure to make it is no error
  int32_t nMirrorWidth;
  int32_t nMirrorHeight;
  int32_t nWidth;  // size of an empty surface
  int32_t nHeight;
};

static_assert(sizeof(DDBMPINFO) == 300, "DDBMPINFO is the 300-byte surface description");

// Makes an empty surface of the given size. nMemKind is the DirectDraw
// placement (kDDMemVideo falls back to system memory), nMemType the
// Direct3D DTMEMORYTYPE; bNoTexture (Direct3D) sets only the sizes, for a
// surface drawn through its mirror source; bReuse (Direct3D, the device
// restore) keeps the name, restore index, vertex buffer and restore-list
// entry the surface has, and an existing system-memory texture as it is.
// False when the surface could not be made; what could not be made stays
// null and every draw skips it.
bool DDCreateSurface(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nMemKind, int nMemType,
                     int bNoTexture, int bReuse);

// Releases everything the surface holds and its back-end record, and takes
// it out of g_RestoreList. Sizes, names and the mirror source stay, so a
// table entry can be made again. Null, zeroed or released surfaces are
// left alone.
void DDReleaseSurface(DDSURFACEDATA* lpSD);
inline void DDDestroySurface(DDSURFACEDATA* lpSD) {
  DDReleaseSurface(lpSD);
}
