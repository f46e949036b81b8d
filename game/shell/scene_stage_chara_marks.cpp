// What the stage drawing adds around the characters: the bands of their
// own pictures in the character pass's sprite batch, and the screen-wide
// line and circle marks of their distance conditions over the finished
// objects.
#include <cstddef>

#include "game/graphics/draw_sink.h"
#include "game/objects/distance_cond.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_pictures.h"

void cSceneStage::DrawCharaMarks() {
  DrawDistanceRanges(BackBufferSurface(), *this);
}

void cSceneStage::BandCharaPictures() {
  // A group's first two surfaces: the picture with its own texture and its
  // mirror drawn through it. A group whose picture did not load has none.
  cDrawSink& sink = DrawSink();
  const size_t nGroups = g_CharaExcPictures.vSurface.size() / kCharaExcSurfaces;
  for (size_t g = 0; g < nGroups; ++g) {
    const int nFirst = static_cast<int>(g) * kCharaExcSurfaces;
    if (!sink.HasTexture(CharaExcSurface(nFirst))) continue;
    sink.BatchBand(CharaExcSurface(nFirst));
    sink.BatchBand(CharaExcSurface(nFirst + 1));
  }
}
