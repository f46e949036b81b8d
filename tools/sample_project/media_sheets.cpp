// The pictures the sample database names (effects, a picture, a giant
// character, a sword swing) and the editor's tool-bar strips.
#include <string>

#include "tools/sample_project/project_palette.h"
#include "tools/sample_project/sheets.h"
#include "tools/sample_project/sprites.h"

using pal::Shade;

namespace {

// Tool-bar images: 16 × 15 on the button face.
const int kToolW = 16;
const int kToolH = 15;

void DrawToolImage(cCanvas& c, int x, int nImage, eToolBar bar) {
  const uint8_t kInk = pal::kBlack;
  c.Fill(x, 0, kToolW, kToolH, pal::kButtonFace);
  switch (bar * 8 + nImage) {
    case kToolPalette * 8 + 0:  // blocks
      c.Fill(x + 2, 2, 12, 11, Shade(pal::kRed, 6)), c.Fill(x + 2, 7, 12, 1, kInk),
          c.Fill(x + 8, 2, 1, 5, kInk);
      c.Frame(x + 2, 2, 12, 11, kInk);
      break;
    case kToolPalette * 8 + 1:  // characters
      c.Blit(HalfSize(DrawCharacter(1, 0)), 0, 0, 16, 15, x, 0, true);
      break;
    case kToolPalette * 8 + 2:  // items
      c.Blit(HalfSize(DrawItem(1, 0)), 0, 0, 16, 15, x, 0, true);
      break;
    case kToolTestPlay * 8 + 0:  // test play of the stage
      c.Triangle(x + 4, 2, x + 13, 7, x + 4, 12, Shade(pal::kGreen, 7));
      break;
    case kToolTestPlay * 8 + 1:  // test play of the whole game
      c.Triangle(x + 1, 2, x + 8, 7, x + 1, 12, Shade(pal::kBlue, 8));
      c.Triangle(x + 7, 2, x + 14, 7, x + 7, 12, Shade(pal::kBlue, 8));
      break;
    case kToolWorldPalette * 8 + 0:  // map chips
      c.Fill(x + 2, 2, 12, 11, Shade(pal::kGreen, 8)), c.Frame(x + 2, 2, 12, 11, kInk);
      c.Triangle(x + 8, 4, x + 4, 11, x + 12, 11, Shade(pal::kGreyGroup, 9));
      break;
    case kToolWorldPalette * 8 + 1:  // events
      c.Fill(x + 4, 1, 1, 13, kInk), c.Triangle(x + 5, 1, x + 13, 4, x + 5, 7, Shade(pal::kRed, 8));
      break;
    case kToolPen * 8 + 0:  // free pen
      c.Line(x + 2, 12, x + 12, 2, kInk), c.Line(x + 3, 12, x + 13, 2, Shade(pal::kYellow, 8));
      break;
    case kToolPen * 8 + 1:  // straight line
      c.Line(x + 2, 12, x + 13, 2, kInk), c.Fill(x + 1, 11, 3, 3, kInk), c.Fill(x + 12, 1, 3, 3, kInk);
      break;
    case kToolPen * 8 + 2:  // rectangle
      c.Frame(x + 2, 2, 12, 11, kInk);
      break;
    case kToolPen * 8 + 3:  // fill
      c.Fill(x + 2, 4, 10, 9, Shade(pal::kSky, 8)), c.Frame(x + 2, 4, 10, 9, kInk);
      c.Ellipse(x + 11, 1, 4, 5, Shade(pal::kSky, 8));
      break;
    case kToolPen * 8 + 4:  // parameters
      c.Text(x + 5, 4, "P", kInk);
      c.Frame(x + 2, 1, 12, 13, kInk);
      break;
    case kToolPltEdit * 8 + 0:  // right click edits the entry
      c.Frame(x + 1, 4, 9, 9, kInk), c.Line(x + 6, 9, x + 14, 1, Shade(pal::kRed, 7));
      break;
    case kToolPltEdit * 8 + 1:  // right click opens the menu
      for (int i = 0; i < 4; ++i) c.Fill(x + 3, 2 + 3 * i, 10, 2, kInk);
      break;
    default:
      break;
  }
}

}  // namespace

cCanvas DrawEffectSheet(int nEffect) {
  const int nFrames = nEffect == 1 ? 8 : 4;
  cCanvas c(nFrames * kCell, kCell);
  for (int f = 0; f < nFrames; ++f) {
    const int x = f * kCell;
    if (nEffect == 1) {  // explosion: a growing fire ball turning into smoke
      int r = 6 + 3 * f;
      uint8_t outer = f < 5 ? Shade(pal::kOrange, 9) : Shade(pal::kGreyGroup, 8 - f);
      c.Ellipse(x + 16 - r, 16 - r, 2 * r, 2 * r, outer);
      if (f < 6) c.Ellipse(x + 16 - r / 2, 16 - r / 2, r, r, Shade(pal::kYellow, 14 - f));
    } else {  // spark: rays of growing length
      int n = 4 + 3 * f;
      uint8_t k = Shade(pal::kYellow, 15 - 2 * f);
      c.Line(x + 16 - n, 16, x + 16 + n, 16, k), c.Line(x + 16, 16 - n, x + 16, 16 + n, k);
      c.Line(x + 16 - n / 2, 16 - n / 2, x + 16 + n / 2, 16 + n / 2, k);
      c.Line(x + 16 - n / 2, 16 + n / 2, x + 16 + n / 2, 16 - n / 2, k);
    }
  }
  return c;
}

cCanvas DrawSignPicture() {
  cCanvas c(256, 96);
  c.Fill(124, 60, 8, 36, Shade(pal::kOrange, 4));
  c.Fill(0, 0, 256, 64, Shade(pal::kOrange, 9));
  c.Frame(0, 0, 256, 64, Shade(pal::kOrange, 3), 4);
  c.ShadowText(20, 12, "WELCOME TO", pal::kWhite, Shade(pal::kOrange, 3), 3);
  c.ShadowText(56, 38, "QUORVANE!", pal::kGold, Shade(pal::kOrange, 3), 2);
  return c;
}

cCanvas DrawGiantSheet() {
  // A stone golem of 2 × 2 cells, eight frames: standing, walking, then
  // the same with its arm raised. Faces left.
  const int kSize = 2 * kCell;
  cCanvas c(8 * kSize, kSize);
  for (int f = 0; f < 8; ++f) {
    cCanvas g(kSize, kSize);
    int nStep = f % 2 ? 4 : 0;
    g.Fill(14 - nStep, 48, 14, 14, Shade(pal::kGreyGroup, 6));
    g.Fill(36 + nStep, 48, 14, 14, Shade(pal::kGreyGroup, 6));
    g.Fill(10, 18, 44, 32, Shade(pal::kGreyGroup, 9));
    g.Fill(18, 2, 28, 18, Shade(pal::kGreyGroup, 10));
    g.Fill(21, 8, 6, 4, Shade(pal::kRed, 11));
    g.Fill(f < 4 ? 2 : 0, f < 4 ? 22 : 6, 10, f < 4 ? 24 : 16, Shade(pal::kGreyGroup, 7));
    g.SmallNumber(54, 56, f, pal::kWhite);
    Outline(g, pal::kOutline);
    c.Blit(g, 0, 0, kSize, kSize, f * kSize, 0, false);
  }
  return c;
}

cCanvas DrawSwordSheet(bool bRight) {
  // Four frames of a slash, as cut out by the sword type's positions; the
  // right-facing file is the left-facing one mirrored frame by frame.
  cCanvas c(4 * kCell, kCell);
  for (int f = 0; f < 4; ++f) {
    const int x = f * kCell;
    for (int t = 0; t < 3; ++t) {
      c.Ellipse(x + 2 + t, 2 + 2 * f + t, 28 - 2 * t, 28 - 4 * f - 2 * t,
                t == 1 ? pal::kWhite : Shade(pal::kSky, 10));
    }
    c.Ellipse(x + 8, 6 + 2 * f, 24, 22 - 4 * f, 0);
  }
  if (bRight) c.MirrorCells(kCell);
  return c;
}

cCanvas DrawToolBar(eToolBar bar) {
  const int kImages[] = {3, 2, 2, 5, 2};
  const int n = kImages[bar];
  cCanvas c(n * kToolW, kToolH);
  for (int i = 0; i < n; ++i) DrawToolImage(c, i * kToolW, i, bar);
  return c;
}
