// The world map's chip and event sheets and the pictures behind the map and
// the stages.
#include <string>

#include "tools/sample_project/project_palette.h"
#include "tools/sample_project/sheets.h"
#include "tools/sample_project/sprites.h"

using pal::Shade;

namespace {

// Chip g of the chip sheet: 0-4 ground the walker cannot enter (sea, which
// lets the background show, mountain, forest, rock, lava), 5-9 ground it
// can (grass, sand, road, bridge, flowers), then numbered chips.
cCanvas DrawChip(int g) {
  cCanvas c(kCell, kCell);
  const uint8_t kGrass = Shade(pal::kGreen, 8);
  switch (g) {
    case 0:
      c.Line(4, 10, 10, 8, Shade(pal::kSky, 13)), c.Line(18, 22, 24, 20, Shade(pal::kSky, 13));
      break;
    case 1:
      c.Fill(0, 0, kCell, kCell, kGrass);
      c.Triangle(16, 3, 2, 29, 30, 29, Shade(pal::kGreyGroup, 8));
      c.Triangle(16, 3, 11, 12, 21, 12, pal::kWhite);
      break;
    case 2:
      c.Fill(0, 0, kCell, kCell, Shade(pal::kGreen, 5));
      for (int i = 0; i < 4; ++i)
        c.Triangle(8 + 16 * (i % 2), 2 + 14 * (i / 2), 1 + 16 * (i % 2), 15 + 14 * (i / 2), 15 + 16 * (i % 2),
                   15 + 14 * (i / 2), Shade(pal::kGreen, 2));
      break;
    case 3:
      c.Fill(0, 0, kCell, kCell, Shade(pal::kGreyGroup, 6));
      c.Line(0, 12, 31, 18, Shade(pal::kGreyGroup, 3)), c.Line(10, 0, 14, 31, Shade(pal::kGreyGroup, 3));
      break;
    case 4:
      c.Fill(0, 0, kCell, kCell, Shade(pal::kRed, 7));
      c.Ellipse(4, 6, 10, 6, Shade(pal::kYellow, 10)), c.Ellipse(16, 18, 12, 7, Shade(pal::kOrange, 11));
      break;
    case 5:
      c.Fill(0, 0, kCell, kCell, kGrass), c.Fill(6, 8, 2, 3, Shade(pal::kGreen, 11));
      break;
    case 6:
      c.Fill(0, 0, kCell, kCell, Shade(pal::kYellow, 12)), c.Fill(20, 20, 3, 2, Shade(pal::kYellow, 7));
      break;
    case 7:
      c.Fill(0, 0, kCell, kCell, kGrass);
      c.Fill(6, 0, 20, kCell, Shade(pal::kOrange, 7));
      break;
    case 8:
      c.Fill(0, 0, kCell, kCell, Shade(pal::kSky, 6));
      for (int x = 0; x < kCell; x += 6) c.Fill(x, 4, 5, 24, Shade(pal::kOrange, 6));
      break;
    case 9:
      c.Fill(0, 0, kCell, kCell, kGrass);
      c.Ellipse(5, 5, 6, 6, Shade(pal::kMagenta, 11)), c.Ellipse(20, 16, 6, 6, Shade(pal::kYellow, 12));
      break;
    default: {
      const int nGroup = pal::kRed + g % 11;
      c.Fill(0, 0, kCell, kCell, Shade(nGroup, 5 + g / 11 % 6));
      c.Frame(0, 0, kCell, kCell, Shade(nGroup, 2));
      std::string str = std::to_string(g);
      c.Text((kCell - TextWidth(str)) / 2, 12, str, pal::kWhite);
      break;
    }
  }
  return c;
}

// Row g of the event sheet, uncleared (column 0) or cleared (column 1):
// 0 a world's gate with its flag, 1 a road marker, 2 a wall of rocks and 3
// the rubble of an opened one (both alike in either column), then numbered
// events.
cCanvas DrawEvent(int g, bool bCleared) {
  cCanvas c(kCell, kCell);
  switch (g) {
    case 0:
      c.Fill(6, 12, 20, 18, Shade(pal::kGreyGroup, 10));
      c.Ellipse(11, 18, 10, 16, pal::kBlack);
      c.Fill(15, 1, 2, 12, pal::kLightGrey);
      c.Triangle(17, 1, 28, 5, 17, 9, bCleared ? Shade(pal::kGreen, 9) : Shade(pal::kRed, 8));
      break;
    case 1:
      c.Ellipse(10, 10, 12, 12, bCleared ? pal::kGold : Shade(pal::kGreyGroup, 9));
      break;
    case 2:
      c.Ellipse(2, 4, 28, 26, Shade(pal::kGreyGroup, 7)), c.Line(8, 10, 20, 22, Shade(pal::kGreyGroup, 3));
      break;
    case 3:
      c.Ellipse(2, 20, 10, 8, Shade(pal::kGreyGroup, 7)), c.Ellipse(20, 22, 9, 7, Shade(pal::kGreyGroup, 7));
      break;
    default: {
      c.Ellipse(3, 3, 26, 26, Shade(pal::kRed + g % 11, bCleared ? 11 : 6));
      std::string str = std::to_string(g);
      c.Text((kCell - TextWidth(str)) / 2, 12, str, pal::kWhite);
      break;
    }
  }
  Outline(c, pal::kOutline);
  return c;
}

}  // namespace

cCanvas DrawWorldMapChipSheet() {
  cCanvas c(5 * kCell, 15 * kCell);
  for (int g = 0; g < 75; ++g) c.Blit(DrawChip(g), 0, 0, kCell, kCell, g % 5 * kCell, g / 5 * kCell, false);
  return c;
}

cCanvas DrawWorldEventSheet() {
  cCanvas c(2 * kCell, 10 * kCell);
  for (int g = 0; g < 10; ++g) {
    for (int k = 0; k < 2; ++k) c.Blit(DrawEvent(g, k == 1), 0, 0, kCell, kCell, k * kCell, g * kCell, false);
  }
  return c;
}

uint8_t WorldSeaColour() {
  return Shade(pal::kSky, 5);
}

cCanvas DrawWorldBack() {
  cCanvas c(640, 480, WorldSeaColour());
  for (int y = 8; y < 480; y += 24) {
    for (int x = (y / 24 % 2) * 24; x < 640; x += 48) {
      c.Line(x, y, x + 8, y - 3, Shade(pal::kSky, 9));
      c.Line(x + 8, y - 3, x + 16, y, Shade(pal::kSky, 9));
    }
  }
  return c;
}

cCanvas DrawSkyBack() {
  cCanvas c(640, 480);
  c.Gradient(0, 0, 640, 480, Shade(pal::kSky, 6), Shade(pal::kSky, 13));
  const int kCloud[][3] = {{40, 60, 90}, {260, 30, 120}, {470, 90, 100}, {120, 200, 70}, {380, 250, 110}};
  for (const auto& k : kCloud) {
    c.Ellipse(k[0], k[1], k[2], k[2] / 3, pal::kWhite);
    c.Ellipse(k[0] + k[2] / 4, k[1] - k[2] / 8, k[2] / 2, k[2] / 3, pal::kWhite);
  }
  return c;
}

cCanvas DrawHillsBack() {
  // Transparent above the hills, so the sky layer shows through.
  cCanvas c(640, 480);
  const int kHill[][3] = {{-80, 300, 360}, {200, 340, 300}, {420, 280, 380}};
  for (const auto& h : kHill) c.Ellipse(h[0], h[1], h[2], 2 * (480 - h[1]), Shade(pal::kGreen, 4));
  c.Fill(0, 420, 640, 60, Shade(pal::kGreen, 3));
  for (int x = 0; x < 640; x += 40) c.Fill(x + 10, 440 + x % 3 * 8, 6, 4, Shade(pal::kGreen, 6));
  return c;
}
