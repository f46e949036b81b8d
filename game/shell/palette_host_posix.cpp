// Natively there is no display: the palette work runs on the default host.
#include "game/shell/palette_host.h"

namespace {
cPaletteHost g_NoDisplay;
cPaletteHost* g_pHost = &g_NoDisplay;
}  // namespace

cPaletteHost& PaletteHost() {
  return *g_pHost;
}

void SetPaletteHost(cPaletteHost* pHost) {
  g_pHost = pHost != nullptr ? pHost : &g_NoDisplay;
}
