// The BMP file of an 8-bit picture: a 14-byte file header, a 40-byte
// information header, the 256 colours of the palette (blue, green, red, 0)
// and the rows bottom-up, each padded to a multiple of four bytes.
#pragma once

#include <string>

#include "tools/sample_project/canvas.h"
#include "tools/sample_project/project_palette.h"

std::string EncodeBmp8(const cCanvas& canvas, const cPaletteColors& colors);
