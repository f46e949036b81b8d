// The small pictures the stage sheets are made of, each drawn into its own
// cell picture with colour 0 around it. Characters and shots face left, as
// the sheets hold them.
#pragma once

#include "tools/sample_project/canvas.h"

// A cell of the stage sheets: a block, character or item frame.
const int kCell = 32;

// Character frames (columns of a character sheet): 0-1 standing, 2-3
// walking, 4-7 the same invincible, 8-11 the same as a block, 12-15 the
// same flying, 16-17 jumping and falling, 18-19 attacking.
const int kCharaFrames = 20;

// The character of a graphic number in a 32 × 32 cell: 1 the hero, 2 the
// walking enemy, 3 the flying enemy, 4 the shooter, 0 the cell a graphic
// out of its sheet falls back to; others a numbered figure of their own.
cCanvas DrawCharacter(int nGraphic, int nFrame);
// A block of the block sheet, 32 × 32.
cCanvas DrawBlock(int nGraphic);
// A shot picture, 16 × 16, frame 0 or 1.
cCanvas DrawShot(int nGraphic, int nFrame);
// An item picture, 32 × 32, frame 0 or 1.
cCanvas DrawItem(int nGraphic, int nFrame);
// A mark, 32 × 32: a numbered badge in the top-left corner.
cCanvas DrawMark(int nMark);

// A picture at half its size: each 2 × 2 block becomes its first coloured
// pixel (top row first).
cCanvas HalfSize(const cCanvas& src);
// The same picture moved by (dx, dy), colour 0 where nothing moved in.
cCanvas Shifted(const cCanvas& src, int dx, int dy);
// A picture nFactor times as large, each pixel a square of nFactor².
cCanvas Enlarged(const cCanvas& src, int nFactor);
// Colour c around the drawn pixels: every transparent pixel with a drawn
// pixel to its left, right, top or bottom.
void Outline(cCanvas& cell, uint8_t c);
