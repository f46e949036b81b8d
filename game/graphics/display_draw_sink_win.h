// The game's draw sink over the running display: the portable code's
// copies, fills and circles become the drawing layer's calls on the
// surfaces that a cSurfaceRef names. DDInit installs it, DDRelease takes it
// away again (a sink a test has set stays in force). It keeps the stage's
// picture and message surfaces by slot, which go with the display.
#pragma once

#include "game/graphics/draw_sink.h"
#include "game/graphics/surface_containers.h"

// The surface a reference names, or null (no display, an index outside
// its table, or an empty table).
DDSURFACEDATA* DisplaySurfaceOf(const cSurfaceRef& surface);

// The stage's character-specific bitmaps that CharaExcSurface (i) names;
// null while no stage has loaded them.
void SetCharaExcSurfaces(DDSurfaceVec* pSurfaces);
// The same for SwordSurface (i), and for EffectSurface: Effect record n
// (from 1) at 2 (n - 1) and 2 (n - 1) + 1 of the list.
void SetSwordSurfaces(DDSurfaceVec* pSurfaces);
void SetEffectSurfaces(DDSurfaceVec* pSurfaces);
// The menu scenes' windows that SceneSurface (i) names, for the restore of
// a lost DirectDraw display.
DDSurfaceVec& SceneSlotSurfaces();
// The same for the stage's picture (PictureSurface) and message
// (MessageSurface) slots.
DDSurfaceVec& PictureSlotSurfaces();
DDSurfaceVec& MessageSlotSurfaces();
// "DD_VideoStretch" as the display runs with it.
void SetDisplayVideoStretch(int bOn);

void InstallDisplayDrawSink();
void RemoveDisplayDrawSink();
