// The 8-bit palette's colour variants and animation on a fake palette host.
#include "game/shell/palette_variant.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data_model/system_data.h"
#include "game/shell/flash_colors.h"
#include "game/shell/palette_host.h"
#include "tests/support/error_boxes.h"

namespace {

// Entry i of the picture's palette has red i.
void Numbered(PALENTRY* pal) {
  // Red carries the entry's own index, so after a recolouring the red value tells which entry the
  // colour came from.
  for (int i = 0; i < kPalEntries; ++i) pal[i] = {static_cast<uint8_t>(i), 0, 0, 1};
}

struct SetCall {
  int first, count;
};

class FakePaletteHost : public cPaletteHost {
 public:
  // The host registers itself for its own lifetime and leaves none behind. Two must not overlap:
  // the first one destroyed would unregister the other.
  FakePaletteHost() { SetPaletteHost(this); }
  ~FakePaletteHost() override { SetPaletteHost(nullptr); }

  bool HasHardwarePalette() override { return bHardware; }
  PALENTRY* Palette() override { return pal; }
  PALENTRY* PaletteCur() override { return cur; }
  bool ReadHalfBlend(const char* pFileName) override {
    vTables.push_back(pFileName);
    return bTableOk;
  }
  // A successful reload puts the numbered colours back into pal, which the variant then recolours;
  // a failed one leaves pal as it was.
  bool ReloadPalette() override {
    ++nReloads;
    if (bPaletteOk) Numbered(pal);
    return bPaletteOk;
  }
  // Only the range is recorded. The colours sent are checked through cur.
  void SetHardwareEntries(int first, int count) override { vSets.push_back({first, count}); }

  bool bHardware = true, bTableOk = true, bPaletteOk = true;
  PALENTRY pal[kPalEntries] = {};
  PALENTRY cur[kPalEntries] = {};
  std::vector<std::string> vTables;
  std::vector<SetCall> vSets;
  int nReloads = 0;
};

// The red of entries 16, 31, 32, 207 after the variant.
std::vector<int> Probe(const PALENTRY* pal) {
  return {pal[16].peRed, pal[31].peRed, pal[32].peRed, pal[207].peRed};
}

// The probes are the ends of the first 16-entry group, the start of the second and the end of the
// last. Variants 1 to 11 shift entries 16-207 in a ring of 192: with variant 1, entry 207 would
// take 223, which wraps to 31. Variants 12 to 23 repeat one group everywhere: 23 takes the group
// at 16 + 11 * 16 = 192.
TEST(PaletteVariant, RecoloursPerVariant) {
  struct Case {
    int nVariant;
    const char* pFile;
    std::vector<int> probe;
  };
  const Case cases[] = {
      {0, "bmp\\hbt\\hbt00.dat", {16, 31, 32, 207}},
      {1, "bmp\\hbt\\hbt01.dat", {32, 47, 48, 31}},      // group k takes group k + 1
      {11, "bmp\\hbt\\hbt11.dat", {192, 207, 16, 191}},  // by 176 entries
      {12, "bmp\\hbt\\hbt12.dat", {16, 31, 16, 31}},     // 16-31 everywhere
      {23, "bmp\\hbt\\hbt23.dat", {192, 207, 192, 207}},
      {24, "bmp\\hbt\\hbt23.dat", {192, 207, 192, 207}},  // held to 23
      {-1, "bmp\\hbt\\hbt00.dat", {16, 31, 32, 207}},     // held to 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nVariant);
    // A new host for each case, so the recorded calls are those of one load.
    FakePaletteHost host;
    ASSERT_EQ(LoadPaletteVariant(c.nVariant), 1);
    ASSERT_EQ(host.vTables.size(), 1u);
    EXPECT_EQ(host.vTables[0], c.pFile);
    EXPECT_EQ(Probe(host.pal), c.probe);
    EXPECT_EQ(0, std::memcmp(host.pal, host.cur, sizeof(host.pal)));  // put in force
    EXPECT_EQ(host.pal[15].peRed, 15);                                // outside 16-207 untouched
    EXPECT_EQ(host.pal[208].peRed, 208);
    ASSERT_EQ(host.vSets.size(), 1u);
    EXPECT_EQ(host.vSets[0].first, 0);
    EXPECT_EQ(host.vSets[0].count, 256);
  }
}

TEST(PaletteVariant, FailuresAndOtherDisplays) {
  {
    FakePaletteHost host;
    host.bHardware = false;
    // Without a hardware palette the load counts as a success, though nothing is read.
    EXPECT_EQ(LoadPaletteVariant(5), 1);
    EXPECT_TRUE(host.vTables.empty());
    EXPECT_EQ(host.nReloads, 0);
  }
  {
    FakePaletteHost host;
    host.bTableOk = false;
    // Takes away boxes left by earlier code, so the count below is this load's alone.
    qvtest::TakeErrorBoxes();
    EXPECT_EQ(LoadPaletteVariant(5), 0);
    const std::vector<std::string> boxes = qvtest::TakeErrorBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "bmp\\hbt\\hbt05.dat の読み込みに失敗！");
    // The table is read before the palette, so its failure stops the load before the reload.
    EXPECT_EQ(host.nReloads, 0);
    EXPECT_TRUE(host.vSets.empty());
  }
  {
    FakePaletteHost host;
    host.bPaletteOk = false;
    EXPECT_EQ(LoadPaletteVariant(5), 0);
    EXPECT_TRUE(host.vSets.empty());
  }
}

TEST(PaletteAnimation, RotatesGroupsOfFourEverySixthFrame) {
  FakePaletteHost host;
  // Only cur is filled; pal stays zero, so a colour taken from there would show.
  Numbered(host.cur);
  // The frame count lives outside the host and must restart for the sixth call to be the one that
  // turns.
  ResetPaletteAnimation();
  g_SystemData.m_bColorAnim = 1;
  for (int i = 0; i < 5; ++i) UpdateFlashColors();
  EXPECT_TRUE(host.vSets.empty());
  EXPECT_EQ(host.cur[208].peRed, 208);
  UpdateFlashColors();
  ASSERT_EQ(host.vSets.size(), 1u);
  EXPECT_EQ(host.vSets[0].first, 208);
  EXPECT_EQ(host.vSets[0].count, 32);
  for (int g = 208; g < 240; g += 4) {
    // The last colour of a group moves to its front and the others go up by one: 208 gets 211, 209
    // gets 208.
    EXPECT_EQ(host.cur[g].peRed, g + 3);
    EXPECT_EQ(host.cur[g + 1].peRed, g);
    EXPECT_EQ(host.cur[g + 3].peRed, g + 2);
  }
  EXPECT_EQ(host.cur[207].peRed, 207);
  EXPECT_EQ(host.cur[240].peRed, 240);
  for (int i = 0; i < 6; ++i) UpdateFlashColors();
  EXPECT_EQ(host.vSets.size(), 2u);
  // After two turns entry 208 holds the colour that began at 210.
  EXPECT_EQ(host.cur[208].peRed, 210);

  // Switched off in the system data, or without a hardware palette: still.
  g_SystemData.m_bColorAnim = 0;
  // Twelve calls would make two turns if the animation ran.
  for (int i = 0; i < 12; ++i) UpdateFlashColors();
  host.bHardware = false;
  g_SystemData.m_bColorAnim = 1;
  for (int i = 0; i < 12; ++i) UpdateFlashColors();
  EXPECT_EQ(host.vSets.size(), 2u);
  // The system data is global and outlives this test, so the animation is left off.
  g_SystemData.m_bColorAnim = 0;
}

}  // namespace
