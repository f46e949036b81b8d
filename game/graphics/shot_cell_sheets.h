// The shots in 32-dot cells: off-screen surfaces 64 and 65 composed from
// the 16 x 16 pictures of the shot sheet (20) and its mirrored copy (21),
// each centred in its cell, so that shots draw like every other 32-dot
// object. Composed when the stage is entered and again after a loss.
#pragma once

void BuildShotCellSheets();
