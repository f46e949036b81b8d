// The project as the editor opens it: every project file, the default stage
// template, the two palettes, the picture sheets; then the stage that was
// open at the last shut-down.
#pragma once

#include <string>

#include "framework/pictures/pixel_view.h"

// "bmp\\plt\\Palette2.bmp": the colours the editor's picture tools convert
// from.
extern BmpColor g_ConvPalette[256];

// Loads the project in order; false at the first failure, whose message has
// been shown. Afterwards no stage is open and files of an older version
// have been brought up to this one.
bool LoadProject();
// Opens the stage file strPath names (none when it is empty). A file that
// does not load leaves an empty stage of 32 x 32 blocks; in every case the
// undo history is sized for the stage. True when a stage is open.
bool ReopenLastStage(const std::string& strPath);
