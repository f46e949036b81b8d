// The bitmap converter in the editor: GDI's nearest colour over the
// conversion palette, and one picture converted with the editor's settings
// (EditConfig) and the project's two palettes.
#pragma once

#include <windows.h>

#include "framework/pictures/pixel_view.h"

// A logical palette of 256 entries and GDI's choice of the nearest entry.
class cGdiNearest {
 public:
  explicit cGdiNearest(const BmpColor* pPalette);
  ~cGdiNearest();
  cGdiNearest(const cGdiNearest&) = delete;
  cGdiNearest& operator=(const cGdiNearest&) = delete;

  // The entry nearest to the colour, or -1 when the palette could not be
  // made.
  int Nearest(const BmpColor& c) const;

 private:
  HPALETTE m_hPalette = nullptr;
};

// Converts pIn into pOut (ConvertBmpFile's result and boxes).
int ConvertBmp(const char* pOut, const char* pIn);
