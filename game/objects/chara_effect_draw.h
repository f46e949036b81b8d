// The drawing of a character through its character effect: one function
// per effect kind, each drawing the character's cell (when bDraw) with the
// effect's current value and then stepping the effect (unless paused).
#pragma once

#include "data_model/effect_kind.h"
#include "game/graphics/draw_sink.h"

class cCharaBase;
class GraphicCell;

// 1 when the effect is over; paused, nothing advances and the result is 0.
using CharaEffectFn = int (*)(cCharaBase& chara, const cSurfaceRef& target, const GraphicCell& cell,
                              int bPaused, int bDraw);
extern const CharaEffectFn CharaEffectProc[kCharaEffectKindCount];
