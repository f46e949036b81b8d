// The screen effects' handlers, one per ScrEffect kind, run by
// cSceneStage::RunScrEffect over the finished stage picture: each draws the
// current frame of the scene's effect state and, unless freeze is set,
// advances it; 1 when the effect has ended.
#pragma once

#include "data_model/effect_kind.h"

class cSceneStage;

using ScrEffectFn = int (*)(cSceneStage& scene, int bFreeze);

// By kind: 0 none, 1 move, 2 and 3 shakes, 4 and 5 splits, 6 and 7 waves,
// 8 blink, 9 rotation, 10 circle, 11 zoom, 12 lens, 13 mosaic.
extern const ScrEffectFn ScrEffectProc[kScrEffectKindCount];

// The work surfaces the picture is copied into, and the colour behind it.
const int kScrWorkA = 68;
const int kScrWorkB = 69;
const int kScrBehindColor = 16;

int ScrEffectNone(cSceneStage& scene, int bFreeze);
int ScrEffectMove(cSceneStage& scene, int bFreeze);
int ScrEffectShakeX(cSceneStage& scene, int bFreeze);
int ScrEffectShakeY(cSceneStage& scene, int bFreeze);
int ScrEffectSplitX(cSceneStage& scene, int bFreeze);
int ScrEffectSplitY(cSceneStage& scene, int bFreeze);
int ScrEffectWaveX(cSceneStage& scene, int bFreeze);
int ScrEffectWaveY(cSceneStage& scene, int bFreeze);
int ScrEffectBlink(cSceneStage& scene, int bFreeze);
int ScrEffectRotate(cSceneStage& scene, int bFreeze);
int ScrEffectCircle(cSceneStage& scene, int bFreeze);
int ScrEffectZoom(cSceneStage& scene, int bFreeze);
int ScrEffectLens(cSceneStage& scene, int bFreeze);
int ScrEffectMosaic(cSceneStage& scene, int bFreeze);
