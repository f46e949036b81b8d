// The colour swatch of the dialogs that take a palette colour number.
#pragma once

#include <cstdint>

#include "framework/windows/ctrl_set_win.h"

// Fills the set's canvas with the project palette's colour nColor and
// shows it; a number off the palette (while typing) draws nothing.
void ShowPaletteSwatch(cCtrlSet<cCtrlCanvas>& swatches, int64_t nColor);
