// The project palette and the transparency settings the picture loader
// uses, set once per project load before the pictures are loaded, and the
// colour-table reader for BMP files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/pictures/pixel_view.h"

// Read from "bmp\\plt\\Palette.bmp".
extern BmpColor g_ProjectPalette[256];
// The palette index that is transparent in 8-bit pictures.
extern uint8_t g_byTransIndex;
// The index written into an 8-bit mask where the picture is opaque.
extern uint8_t g_byMaskIndex;
// The colour that is transparent in 24-bit and 32-bit pictures.
extern BmpColor g_TransColor;

// True when the file's colour table was read into the project palette.
bool LoadProjectPalette(const char* pPath);
// The transparent index becomes the first palette index of the entry's
// colour; unchanged when none has it.
void SetTransIndex(const BmpColor& entry);
// The mask index becomes the first palette index of that colour; unchanged
// when none has it.
void SetMaskIndex(const BmpColor& color);
void SetTransColor(const BmpColor& color);

// Reads a BMP file's colour table into pTable (room for 256 entries): at
// most min(256, 2^bits, the stored count) entries, from where the headers
// end, whatever their kind. 1, or 0 when the path cannot be made absolute,
// the file cannot be read or is no BMP, or its table is cut short.
int LoadBmpPalette(BmpColor* pTable, const char* pPath);
// The same over the file's bytes.
int BmpPaletteFromBytes(BmpColor* pTable, const uint8_t* pData, size_t nSize);

// The colour table of an 8-bit drawing surface: the project palette with
// entry 0 black and entry 255 white (reserved bytes as in the palette).
void DibColorTable(BmpColor* pTable);

// Reads up to nMax bytes of a file (a project path): 1, or 0 when it
// cannot be opened or read. A longer file gives its first nMax bytes.
int LoadFileBytes(const char* pPath, size_t nMax, std::vector<uint8_t>& vBytes);
