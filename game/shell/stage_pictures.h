// The pictures the stage loads from the project's databases: four surfaces
// per Bmp_CharaExc record from record 1 (as in the file, mirrored, and the
// system-memory copies of the two), four per SwordType record (pictures A
// and B, and their system-memory copies) and two per Effect record from
// record 1 (the picture and its system-memory copy for stretching). Each
// list keeps the description of every surface beside it. The surfaces
// never move while they live: the copies are drawn through their mirror
// source (Direct3D), which points into the same list.
//
// The stage scene loads them when it is entered and releases them when it
// is destroyed; the objects draw them through CharaExcSurface,
// SwordSurface and EffectSurface.
#pragma once

#include "game/graphics/surface_containers.h"

struct cStagePictureList {
  DDSurfaceVec vSurface;
  DDBmpInfoVec vInfo;
};

extern cStagePictureList g_CharaExcPictures;
extern cStagePictureList g_SwordPictures;
extern cStagePictureList g_EffectPictures;

// Surfaces per record of each list.
const int kCharaExcSurfaces = 4;
const int kSwordTypeSurfaces = 4;
const int kEffectSurfaces = 2;

// Every surface of the three lists released through the stage host and
// the lists emptied.
void ReleaseStagePictures();
