// The character effect blits of the draw sink on the running display: each
// kind of cEffectBlt drawn with the drawing layer's effect blit.
#pragma once

#include "game/graphics/draw_sink.h"

// Nothing for a surface the display does not hold or an unknown kind.
void DisplayBltEffect(const cEffectBlt& e);
