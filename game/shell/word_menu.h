// Menu boxes of the system data's word list: a few consecutive words
// stacked in a framed box of the menu font (kFont16), one per 16-dot line,
// with room for the 16-dot cursor before them when asked. The save menu
// asks its yes/no questions and shows its notices with them; the stage
// select reads its words here.
#pragma once

#include <string>

#include "game/graphics/draw_sink.h"

// Word n of the system data's word list; empty outside it.
const std::string& MenuWord(int n);

// The left edge of a box nChars characters wide centred on nCentreX:
// centre - ((cursor room ? 1 : 0) + nChars) * 16 / 2.
int WordBoxLeft(int nCentreX, int nChars, int bCursorRoom);
// The same for the box of words nFirst .. nFirst + nCount - 1, sized by the
// longest of them (words outside the list count as empty).
int GetWordMenuLeft(int nCentreX, int nFirst, int nCount, int bCursorRoom);
// The box with its top left corner at (x, y): a frame of
// ((cursor room ? 1 : 0) + longest) * 16 by nCount * 16, each word 16 dots
// in when the cursor has room, else at x.
void DrawWordMenu(const cSurfaceRef& surface, int x, int y, int nFirst, int nCount, int bCursorRoom);
