// The palette host of the program: the running display's palettes and its
// DirectDraw palette.
#include <cstring>

#include "game/graphics/dd_display_win.h"
#include "game/graphics/offscreen_table.h"
#include "game/graphics/palette_win.h"
#include "game/shell/game_init.h"
#include "game/shell/palette_host.h"

namespace {

// Holds no state of its own: each call reads the display's globals afresh, so one static object
// serves before, during and after a display's life.
class cProgramPaletteHost : public cPaletteHost {
 public:
  bool HasHardwarePalette() override { return lpDTCon == nullptr && lpDDCon != nullptr && g_nDDBpp == 8; }

  PALENTRY* Palette() override { return PalOf(g_Palette); }
  PALENTRY* PaletteCur() override { return PalOf(g_PaletteCur); }

  bool ReadHalfBlend(const char* pFileName) override { return ReadPalFile(g_HalfBlendTable, pFileName); }

  bool ReloadPalette() override {
    return DDLoadPaletteFromFile(g_Palette, g_OffScreenInfo[kOffScreenPalette].szFileName, g_bWindowMode);
  }

  void SetHardwareEntries(int first, int count) override {
    // The source pointer moves on with the index: first 208 and count 32 send g_PaletteCur[208] to
    // [239] to the same hardware places.
    if (g_lpDDPalette != nullptr) g_lpDDPalette->SetEntries(0, first, count, g_PaletteCur + first);
  }

  void SetHardwarePalette(const PALENTRY* pEntries) override {
    if (g_lpDDPalette == nullptr) return;
    PALETTEENTRY entries[kPalEntries];
    // The entries are copied as raw bytes, so a size difference between the portable and the
    // Windows type must stop the build.
    static_assert(sizeof(entries) == sizeof(PALENTRY) * kPalEntries, "one layout");
    std::memcpy(entries, pEntries, sizeof(entries));
    g_lpDDPalette->SetEntries(0, 0, kPalEntries, entries);
  }
};

cProgramPaletteHost g_ProgramPaletteHost;
cPaletteHost* g_pPaletteHost = &g_ProgramPaletteHost;

}  // namespace

cPaletteHost& PaletteHost() {
  return *g_pPaletteHost;
}

void SetPaletteHost(cPaletteHost* pHost) {
  // Only the pointer is kept: the caller owns the host and must put null back before destroying
  // it.
  g_pPaletteHost = pHost != nullptr ? pHost : &g_ProgramPaletteHost;
}
