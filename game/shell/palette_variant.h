// The 8-bit palette's shell work: the colour variant the player chooses in
// the options (recolouring entries 16 to 207 and loading the matching
// half-blend table) and the palette animation of entries 208 to 239. Both
// act only on a display with a hardware palette (DirectDraw, 8 bpp).
#pragma once

#include "game/graphics/palette_ops.h"

const int kPalVariants = 24;   // 0 to 23
const int kPalAnimFrames = 6;  // the animation moves every 6th frame

// Recolours entries 16 to 207 for the variant (held to 0-23): below 12
// every group of 16 takes the colours of the group variant places further
// on (wrapping within the range); from 12 on the group at (variant - 11) *
// 16 is copied over every group.
void ApplyPaletteVariant(PALENTRY* pal, int nVariant);

// Loads "bmp\\hbt\\hbt%s.dat" (two digits) as the half-blend table, reloads
// the palette, recolours it, puts it in force and on the hardware. 1 on
// success or without a hardware palette; 0 after the table's box "%s の読み
// 込みに失敗！" or the error-log line of the palette.
int LoadPaletteVariant(int nVariant);

// One frame of the palette animation: every 6th call each group of 4 from
// 208 to 239 of the palette in force rotates by one entry and the 32
// entries go to the hardware. Nothing without a hardware palette.
void StepPaletteAnimation();
// The animation's frame count back to 0.
void ResetPaletteAnimation();
