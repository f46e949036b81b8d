// What the palette variant and the 8-bit palette animation reach outside
// the portable shell: the display, the two palette arrays, the half-blend
// table file, the palette picture and the hardware palette. The program's
// host (palette_host_win.cpp) works on the running display; natively there
// is none; tests put a fake in its place.
#pragma once

#include <cstdint>

#include "game/graphics/palette_ops.h"

class cPaletteHost {
 public:
  virtual ~cPaletteHost() = default;

  // True in DirectDraw at 8 bits per pixel, the only display with a
  // hardware palette.
  virtual bool HasHardwarePalette();
  // g_Palette (as loaded) and g_PaletteCur (in force).
  virtual PALENTRY* Palette();
  virtual PALENTRY* PaletteCur();
  // ReadPalFile into g_HalfBlendTable.
  virtual bool ReadHalfBlend(const char* pFileName);
  // g_Palette loaded again from the palette picture.
  virtual bool ReloadPalette();
  // Entries first..first + count - 1 of g_PaletteCur onto the hardware.
  virtual void SetHardwareEntries(int first, int count);
  // All 256 entries of pEntries onto the hardware, g_PaletteCur left as
  // it is (the screen colour's blended palette).
  virtual void SetHardwarePalette(const PALENTRY* pEntries);
};

cPaletteHost& PaletteHost();
// Puts a host in place of the program's own; null puts it back.
void SetPaletteHost(cPaletteHost* pHost);
