// A colour with the Direct3D texture colour operation to draw it with: the
// pair a character effect sets as the quad colour and colour operation.
#pragma once

#include <cstdint>

struct DTCOLOROP {
  uint32_t dwColor = 0;  // ARGB: blue bits 0-7, green 8-15, red 16-23
  int32_t nColorOp = 0;  // 7 (D3DTOP_ADD) adds the colour
};
