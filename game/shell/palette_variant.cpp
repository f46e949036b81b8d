/*
 * Recolours an 8-bit palette for a chosen variant and animates a separate range of it.
 * LoadPaletteVariant prepares the loaded palette, copies it over the one in force and then sends
 * it to the hardware. The animation turns only the palette in force, so loading a variant also
 * restores the animated entries' order.
 */
#include "game/shell/palette_variant.h"

#include <cstring>
#include <string>

#include "base/report.h"
#include "game/records/number_format.h"
#include "game/shell/palette_host.h"

namespace {

const int kVariantFirst = 16;  // the recoloured entries
const int kVariantLast = 207;
const int kGroup = 16;
const int kRotateBelow = 12;  // variants below rotate, the others copy
const int kAnimFirst = 208;   // the animated entries: 8 groups of 4
const int kAnimGroups = 8;
const int kAnimGroup = 4;

int g_nPalAnimFrames = 0;

}  // namespace

void ApplyPaletteVariant(PALENTRY* pal, int nVariant) {
  if (nVariant < 0) nVariant = 0;
  if (nVariant >= kPalVariants) nVariant = kPalVariants - 1;
  if (nVariant < kRotateBelow) {
    // Variant 0 shifts by nothing, variant 3 by 48 entries.
    PalRotate(pal, kVariantFirst, kVariantLast, nVariant * kGroup, 1, pal, 8);
    return;
  }
  // Variant 12 takes the group at 16, variant 23 the last one, at 192.
  const int nFrom = (nVariant - 11) * kGroup;
  PALENTRY group[kGroup];
  // Copied aside first, because the loop also writes over the source group.
  std::memcpy(group, pal + nFrom, sizeof(group));
  for (int i = kVariantFirst; i <= kVariantLast; i += kGroup) std::memcpy(pal + i, group, sizeof(group));
}

int LoadPaletteVariant(int nVariant) {
  cPaletteHost& host = PaletteHost();
  if (!host.HasHardwarePalette()) return 1;
  if (nVariant < 0) nVariant = 0;
  if (nVariant >= kPalVariants) nVariant = kPalVariants - 1;
  const std::string strFile = "bmp\\hbt\\hbt" + FormatNumber(nVariant, 2, 1, 0) + ".dat";
  if (!host.ReadHalfBlend(strFile.c_str())) {
    ErrBox("%s の読み込みに失敗！", strFile.c_str());
    return 0;
  }
  // Recolouring works in place, so it must start from fresh colours; otherwise each variant would
  // build on the one before.
  if (!host.ReloadPalette()) {
    ErrLog("DDLoadPaletteFromFile失敗");
    return 0;
  }
  ApplyPaletteVariant(host.Palette(), nVariant);
  std::memcpy(host.PaletteCur(), host.Palette(), sizeof(PALENTRY) * kPalEntries);
  host.SetHardwareEntries(0, kPalEntries);
  return 1;
}

void StepPaletteAnimation() {
  cPaletteHost& host = PaletteHost();
  if (!host.HasHardwarePalette()) return;
  if (++g_nPalAnimFrames < kPalAnimFrames) return;
  g_nPalAnimFrames = 0;
  PALENTRY* pCur = host.PaletteCur();
  for (int i = 0; i < kAnimGroups; ++i) {
    const int nFirst = kAnimFirst + i * kAnimGroup;
    PalRotate(pCur, nFirst, nFirst + kAnimGroup - 1, 1, 0, pCur, 8);
  }
  host.SetHardwareEntries(kAnimFirst, kAnimGroups * kAnimGroup);
}

void ResetPaletteAnimation() {
  g_nPalAnimFrames = 0;
}
