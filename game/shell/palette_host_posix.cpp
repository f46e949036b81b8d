// Natively there is no display: the palette work runs on the default host.
#include "game/shell/palette_host.h"

namespace {
cPaletteHost g_NoPaletteDisplay;
cPaletteHost* g_pPaletteHost = &g_NoPaletteDisplay;
}  // namespace

cPaletteHost& PaletteHost() {
  return *g_pPaletteHost;
}

void SetPaletteHost(cPaletteHost* pHost) {
  g_pPaletteHost = pHost != nullptr ? pHost : &g_NoPaletteDisplay;
}
