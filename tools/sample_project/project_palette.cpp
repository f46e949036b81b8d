/*
 * Computes the project's 256 colours and what derives from them: recoloured copies for the 8-bit
 * variations and a table of half blends. ProjectPalette() builds the colours on its first call and
 * returns the same constant array from then on; VariationPalette() copies that array and refills
 * its free groups. HalfBlendTable() works on whatever palette it is given, so a variation can have
 * a table of its own.
 */
#include "tools/sample_project/project_palette.h"

namespace {

const int kGroups = 12;
const int kFirstFree = 16;

// The pure hue of groups 2-12 (its level 7).
const cRgb kHue[kGroups - 1] = {
    {220, 40, 40},  {235, 130, 30}, {240, 210, 40}, {150, 210, 40}, {40, 170, 60},  {30, 160, 140},
    {40, 190, 220}, {70, 140, 230}, {50, 70, 210},  {130, 60, 200}, {210, 50, 170},
};

// The hit-range colours at full shade.
const cRgb kHit[8] = {
    {255, 48, 48},  {255, 150, 40}, {255, 240, 60}, {60, 230, 60},
    {60, 230, 240}, {70, 100, 255}, {190, 80, 255}, {255, 255, 255},
};

// Multiplies before dividing so that the fraction is not lost, then truncates; num must not exceed
// den, or the result may not fit a byte.
uint8_t Scale(int v, int num, int den) {
  return static_cast<uint8_t>(v * num / den);
}

// Level 7 is the hue itself; lower levels scale it by (level + 2) / 9, higher ones go (level - 7)
// / 9 of the way to white. A channel of 220 gives 48 at level 0 and 251 at level 15.
cRgb HueLevel(const cRgb& base, int nLevel) {
  if (nLevel < 8)
    return {Scale(base.r, nLevel + 2, 9), Scale(base.g, nLevel + 2, 9), Scale(base.b, nLevel + 2, 9)};
  auto up = [nLevel](int v) { return static_cast<uint8_t>(v + (255 - v) * (nLevel - 7) / 9); };
  return {up(base.r), up(base.g), up(base.b)};
}

cPaletteColors BuildPalette() {
  cPaletteColors c{};
  c[0] = {0, 177, 0};
  const cRgb kLow[] = {{128, 0, 0},   {0, 128, 0},     {128, 128, 0},   {0, 0, 128},    {128, 0, 128},
                       {0, 128, 128}, {192, 192, 192}, {192, 220, 192}, {166, 202, 240}};
  for (int i = 0; i < 9; ++i) c[1 + i] = kLow[i];
  // The editor takes its mask colour from entry 15 and draws 8-bit sheets
  // with AND then OR: only black lets the sheet's colours through whole.
  const cRgb kLines[] = {{0, 0, 0},       {64, 64, 64},    {128, 128, 128},
                         {192, 192, 192}, {255, 255, 255}, {0, 0, 0}};
  for (int i = 0; i < 6; ++i) c[10 + i] = kLines[i];
  for (int l = 0; l < 16; ++l) {
    uint8_t v = static_cast<uint8_t>(17 * l);
    c[kFirstFree + l] = {v, v, v};
  }
  for (int g = 2; g <= kGroups; ++g) {
    for (int l = 0; l < 16; ++l) c[16 * g + l] = HueLevel(kHue[g - 2], l);
  }
  for (int h = 0; h < 8; ++h) {
    for (int s = 0; s < 4; ++s) {
      c[208 + 4 * h + s] = {Scale(kHit[h].r, 10 + 2 * s, 16), Scale(kHit[h].g, 10 + 2 * s, 16),
                            Scale(kHit[h].b, 10 + 2 * s, 16)};
    }
  }
  const cRgb kUi[] = {{230, 230, 255}, {255, 255, 255}, {16, 24, 72},
                      {40, 64, 160},   {255, 204, 51},  {255, 160, 200}};
  for (int i = 0; i < 6; ++i) c[240 + i] = kUi[i];
  const cRgb kHigh[] = {{255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},   {0, 255, 0},
                        {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255}, {255, 255, 255}};
  for (int i = 0; i < 10; ++i) c[246 + i] = kHigh[i];
  return c;
}

int Distance(const cRgb& a, int r, int g, int b) {
  int dr = a.r - r, dg = a.g - g, db = a.b - b;
  return dr * dr + dg * dg + db * db;
}

}  // namespace

const cPaletteColors& ProjectPalette() {
  static const cPaletteColors colors = BuildPalette();
  return colors;
}

cPaletteColors VariationPalette(int nVariation) {
  const cPaletteColors& base = ProjectPalette();
  cPaletteColors c = base;
  for (int k = 1; k <= kGroups; ++k) {
    // The source is base, not c, whose groups are being overwritten. Variation 1 gives group 12
    // the colours of group (11 + 1) % 12 + 1 = 1; variation 12 gives every group those of group 1.
    int nFrom = nVariation < kGroups ? (k - 1 + nVariation) % kGroups + 1 : nVariation - (kGroups - 1);
    for (int l = 0; l < 16; ++l) c[16 * k + l] = base[16 * nFrom + l];
  }
  return c;
}

std::vector<uint8_t> HalfBlendTable(const cPaletteColors& colors) {
  const int kFirst = 10, kLast = 245;
  std::vector<uint8_t> table(256 * 256);
  for (int i = 0; i < 256; ++i) {
    for (int j = i; j < 256; ++j) {
      uint8_t n;
      if (i == j || i == 0) {
        n = static_cast<uint8_t>(j);
      } else {
        int r = (colors[i].r + colors[j].r) / 2, g = (colors[i].g + colors[j].g) / 2;
        int b = (colors[i].b + colors[j].b) / 2;
        int nBest = kFirst, nBestDist = Distance(colors[kFirst], r, g, b);
        for (int k = kFirst + 1; k <= kLast && nBestDist != 0; ++k) {
          int d = Distance(colors[k], r, g, b);
          // The strict comparison leaves a tie with the lowest entry, so an exact black comes out
          // as 10, not 15 or 16. Black mixed with white is 127 a channel and gets entry 12, at
          // distance 3.
          if (d < nBestDist) nBest = k, nBestDist = d;
        }
        n = static_cast<uint8_t>(nBest);
      }
      table[i * 256 + j] = table[j * 256 + i] = n;
    }
  }
  return table;
}
