/*
 * Answers the converter's nearest-colour question with a GDI palette and joins it to the editor's
 * settings and palettes. ConvertBmp makes the GDI palette anew for each picture and frees it on
 * return.
 */
#include "editor/shell/bmp_convert_gdi_win.h"

#include <new>

#include "data_model/globals.h"
#include "editor/shell/bmp_convert.h"
#include "editor/shell/project_load_win.h"
#include "framework/pictures/bmp_palette.h"

cGdiNearest::cGdiNearest(const BmpColor* pPalette) {
  // LOGPALETTE already contains one entry, so 255 more make 256.
  const size_t nBytes = sizeof(LOGPALETTE) + 255 * sizeof(PALETTEENTRY);
  // Without the memory the picture is refused, not the editor ended.
  uint8_t* pMem = new (std::nothrow) uint8_t[nBytes];
  if (pMem == nullptr) return;
  LOGPALETTE* pLog = reinterpret_cast<LOGPALETTE*>(pMem);
  // The version number Windows expects in a logical palette.
  pLog->palVersion = 0x300;
  pLog->palNumEntries = 256;
  for (int i = 0; i < 256; ++i) {
    pLog->palPalEntry[i].peRed = pPalette[i].r;
    pLog->palPalEntry[i].peGreen = pPalette[i].g;
    pLog->palPalEntry[i].peBlue = pPalette[i].b;
    pLog->palPalEntry[i].peFlags = 0;
  }
  m_hPalette = CreatePalette(pLog);
  // CreatePalette has made its own object from the entries, so the buffer can go.
  delete[] pMem;
}

cGdiNearest::~cGdiNearest() {
  if (m_hPalette != nullptr) DeleteObject(m_hPalette);
}

int cGdiNearest::Nearest(const BmpColor& c) const {
  if (m_hPalette == nullptr) return -1;
  const UINT n = GetNearestPaletteIndex(m_hPalette, RGB(c.r, c.g, c.b));
  return n == CLR_INVALID ? -1 : static_cast<int>(n);
}

int ConvertBmp(const char* pOut, const char* pIn) {
  const cGdiNearest gdi(g_ConvPalette);
  BmpConverter conv;
  conv.settings = BmpConvertSettings::From(EditConfig);
  conv.pConvPalette = g_ConvPalette;
  conv.pProjectPalette = g_ProjectPalette;
  // Holds gdi by reference, so gdi is declared before conv and outlives it.
  conv.nearest = [&gdi](const BmpColor& c) { return gdi.Nearest(c); };
  return ConvertBmpFile(pOut, pIn, conv);
}
