/*
 * Answers for a program without a display: callers that ask HasHardwarePalette first stop there.
 */
#include "game/shell/palette_host.h"

namespace {
// Zero-filled arrays, so that both palette getters still return writable memory of full size.
PALENTRY g_NoPalette[kPalEntries];
PALENTRY g_NoPaletteCur[kPalEntries];
}  // namespace

// Without a display: no hardware palette, nothing loaded.
bool cPaletteHost::HasHardwarePalette() {
  return false;
}

PALENTRY* cPaletteHost::Palette() {
  return g_NoPalette;
}

PALENTRY* cPaletteHost::PaletteCur() {
  return g_NoPaletteCur;
}

bool cPaletteHost::ReadHalfBlend(const char* pFileName) {
  return ReadHalfBlendFile(g_HalfBlendTable, pFileName);
}

bool cPaletteHost::ReloadPalette() {
  return false;
}

void cPaletteHost::SetHardwareEntries(int, int) {}

void cPaletteHost::SetHardwarePalette(const PALENTRY*) {}
