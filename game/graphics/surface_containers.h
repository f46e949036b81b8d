// The surfaces a scene makes as it goes (message windows, pictures, work
// surfaces), each kept with the DDBMPINFO that describes it: element i of
// the info container describes element i of the surface container.
//
// Surfaces never move while they live: g_RestoreList, mirror sources and
// the scenes hold pointers to them. The vectors are therefore deques
// (appending moves no element) and the lists linked lists; both keep the
// index access of their kind.
#pragma once

#include <deque>
#include <list>

#include "game/graphics/dd_surface.h"

using DDSurfaceVec = std::deque<DDSURFACEDATA>;
using DDBmpInfoVec = std::deque<DDBMPINFO>;
using DDSurfaceList = std::list<DDSURFACEDATA>;
using DDBmpInfoList = std::list<DDBMPINFO>;

// Appends a zeroed surface and a description holding bColorKey, nMemKind,
// nMemType and bNoTexture, then makes the surface empty at the given size
// (DDCreateSurface). False when it could not be made; the elements stay.
bool DDAddSurface(DDSurfaceVec& vSurface, DDBmpInfoVec& vInfo, int nWidth, int nHeight, int bColorKey,
                  int nMemKind, int nMemType, int bNoTexture);
bool DDAddSurfaceList(DDSurfaceList& lSurface, DDBmpInfoList& lInfo, int nWidth, int nHeight, int bColorKey,
                      int nMemKind, int nMemType, int bNoTexture);
// The same before the element at nPos: a position at or past the end
// appends, a negative one counts as 0.
bool DDInsertSurfaceList(DDSurfaceList& lSurface, DDBmpInfoList& lInfo, int nPos, int nWidth, int nHeight,
                         int bColorKey, int nMemKind, int nMemType, int bNoTexture);
// Releases the element that is lpSD and removes it and the description at
// its position: 1, or 0 when lpSD is not an element of the list.
int DDRemoveSurfaceList(DDSurfaceList& lSurface, DDBmpInfoList& lInfo, const DDSURFACEDATA* lpSD);

// Release every surface and empty both containers.
void DDReleaseSurfaceVec(DDSurfaceVec& vSurface, DDBmpInfoVec& vInfo);
void DDReleaseSurfaceList(DDSurfaceList& lSurface, DDBmpInfoList& lInfo);
