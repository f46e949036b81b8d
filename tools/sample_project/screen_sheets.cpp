// The palette picture, the screens and the system sheets of the menus and
// the status display.
#include <string>

#include "tools/sample_project/project_palette.h"
#include "tools/sample_project/sheets.h"
#include "tools/sample_project/sprites.h"

using pal::Shade;

namespace {

const int kScreenW = 640;
const int kScreenH = 480;

// A text centred on x.
void CentredText(cCanvas& c, int x, int y, const std::string& str, uint8_t k, uint8_t s, int nScale) {
  c.ShadowText(x - TextWidth(str, nScale) / 2, y, str, k, s, nScale);
}

// A bar of the status display or a gauge: a frame, or a filled row.
void Bar(cCanvas& c, int x, int y, int w, int h, uint8_t body, uint8_t light) {
  c.Fill(x, y, w, h, body);
  c.Fill(x, y, w, h > 4 ? 2 : 1, light);
}

}  // namespace

cCanvas DrawPalettePicture() {
  // Rows 8-23 of columns 0-15 carry the colours one pixel each, colour k at
  // row 8 + k / 16, column k mod 16; the top-left pixel is colour 0, the
  // transparent colour. Right of it the same colours as 8 × 8 swatches.
  cCanvas c(144, 128);
  for (int k = 0; k < 256; ++k) {
    c.Set(k % 16, 8 + k / 16, static_cast<uint8_t>(k));
    c.Fill(16 + k % 16 * 8, k / 16 * 8, 8, 8, static_cast<uint8_t>(k));
  }
  return c;
}

cCanvas DrawDebugSheet() {
  cCanvas c(256, 16);
  const std::string kDigits = "0123456789ABCDEF";
  for (int i = 0; i < 16; ++i) {
    c.Fill(i * 16, 0, 16, 16, pal::kUiDark);
    c.Text(i * 16 + 3, 1, kDigits.substr(static_cast<size_t>(i), 1), pal::kText, 2);
  }
  return c;
}

cCanvas DrawLoadingPicture() {
  cCanvas c(kScreenW, kScreenH, Shade(pal::kGreyGroup, 1));
  c.Frame(16, 16, kScreenW - 32, kScreenH - 32, Shade(pal::kGreyGroup, 5), 2);
  c.ShadowText(360, 420, "NOW LOADING...", pal::kText, pal::kBlack, 3);
  for (int i = 0; i < 3; ++i) c.Blit(DrawCharacter(1, 2 + i % 2), 0, 0, 32, 32, 440 + 48 * i, 372, true);
  return c;
}

cCanvas DrawWindowPicture() {
  // The background of every text box: boxes take its top-left part.
  cCanvas c(kScreenW, kScreenH);
  c.Gradient(0, 0, kScreenW, kScreenH, Shade(pal::kBlue, 1), Shade(pal::kBlue, 5));
  for (int d = 0; d < kScreenW + kScreenH; d += 16)
    c.Line(d, 0, d - kScreenH, kScreenH, Shade(pal::kBlue, 3));
  return c;
}

cCanvas DrawStatusWindow() {
  cCanvas c(kScreenW, 20, Shade(pal::kGreyGroup, 2));
  c.Fill(0, 0, kScreenW, 1, Shade(pal::kGreyGroup, 7));
  c.Fill(0, 19, kScreenW, 1, pal::kBlack);
  return c;
}

cCanvas DrawTitlePicture() {
  // Drawn opaque: no pixel keeps colour 0.
  cCanvas c(kScreenW, kScreenH);
  c.Gradient(0, 0, kScreenW, 416, Shade(pal::kSky, 4), Shade(pal::kSky, 12));
  const cCanvas grass = DrawBlock(1), earth = DrawBlock(2);
  for (int x = 0; x < kScreenW; x += 32) {
    c.Blit(grass, 0, 0, 32, 32, x, 416, true);
    c.Blit(earth, 0, 0, 32, 32, x, 448, true);
  }
  CentredText(c, kScreenW / 2, 48, "QUORVANE", pal::kGold, Shade(pal::kOrange, 2), 8);
  CentredText(c, kScreenW / 2, 128, "SAMPLE GAME", pal::kText, Shade(pal::kBlue, 2), 3);
  c.Blit(Enlarged(DrawCharacter(1, 0), 3), 0, 0, 96, 96, 48, 320, true);
  cCanvas walker = DrawCharacter(2, 2);
  walker.MirrorCells(32);
  c.Blit(Enlarged(walker, 2), 0, 0, 64, 64, 500, 352, true);
  c.Blit(Enlarged(DrawCharacter(3, 12), 2), 0, 0, 64, 64, 540, 200, true);
  return c;
}

cCanvas DrawGameModePicture() {
  // One strip of 32 rows per title command, drawn opaque in its row.
  const char* const kCommand[] = {"NEW GAME", "CONTINUE", "CHALLENGE", "FREE PLAY",
                                  "REPLAY",   "OPTION",   "EXIT"};
  cCanvas c(256, 7 * 32);
  for (int i = 0; i < 7; ++i) {
    c.Fill(0, i * 32, 256, 32, Shade(pal::kBlue, 3));
    c.Frame(0, i * 32, 256, 32, Shade(pal::kBlue, 8));
    c.ShadowText(16, i * 32 + 6, kCommand[i], pal::kText, pal::kBlack, 3);
  }
  return c;
}

cCanvas DrawAccessorySheet() {
  cCanvas c(128, 224);
  // Cursors: the title menu's hand at (0, 0), the small arrow at (64, 0);
  // the cleared mark of the stage select at (96, 0).
  c.Triangle(4, 6, 28, 16, 4, 26, pal::kGold);
  c.Fill(4, 13, 12, 6, Shade(pal::kOrange, 5));
  c.Triangle(66, 2, 78, 8, 66, 14, pal::kGold);
  c.Ellipse(97, 1, 30, 30, Shade(pal::kGreen, 7));
  c.Line(104, 16, 110, 23, pal::kWhite), c.Line(110, 23, 121, 8, pal::kWhite);
  c.Line(105, 16, 111, 23, pal::kWhite), c.Line(111, 23, 122, 8, pal::kWhite);
  // Status icons at y 32: total score, stage score, HP, SP, lives.
  const cCanvas coin = HalfSize(DrawItem(1, 0)), heart = HalfSize(DrawItem(2, 0));
  const cCanvas head = HalfSize(DrawCharacter(1, 0));
  c.Blit(coin, 0, 0, 16, 16, 0, 32, true);
  c.Fill(16, 33, 14, 14, Shade(pal::kYellow, 6)), c.Text(20, 36, "S", pal::kWhite);
  c.Blit(heart, 0, 0, 16, 16, 32, 32, true);
  c.Triangle(56, 33, 50, 44, 62, 44, Shade(pal::kSky, 9)), c.Ellipse(50, 38, 12, 9, Shade(pal::kSky, 9));
  c.Blit(head, 0, 0, 16, 16, 64, 32, true);
  // The life icon of the world map at (0, 48); the ranking's cursor (the
  // board's row and the result's places) at (16, 48).
  c.Blit(head, 0, 0, 16, 16, 0, 48, true);
  c.Triangle(18, 50, 30, 56, 18, 62, pal::kGold);
  // The world map walker, two frames each: down (0, 64), up (64, 64),
  // left (64, 96), right (0, 96).
  for (int f = 0; f < 2; ++f) {
    cCanvas left = DrawCharacter(1, 2 + f);
    cCanvas right = left;
    right.MirrorCells(32);
    c.Blit(left, 0, 0, 32, 32, 64 + 32 * f, 96, true);
    c.Blit(right, 0, 0, 32, 32, 32 * f, 96, true);
    for (int up = 0; up < 2; ++up) {
      int x = up * 64 + 32 * f, y = 64;
      c.Fill(x + 10, y + 26, 4, 5 - 2 * f, Shade(pal::kBlue, 4));
      c.Fill(x + 18, y + 26, 4, 3 + 2 * f, Shade(pal::kBlue, 4));
      c.Fill(x + 9, y + 15, 14, 11, Shade(pal::kBlue, 9));
      c.Ellipse(x + 8, y + 2, 16, 14, Shade(pal::kOrange, 13));
      c.Ellipse(x + 8, y + 1, 16, up ? 14 : 8, Shade(pal::kBlue, 5));
      if (!up) c.Fill(x + 11, y + 9, 2, 3, pal::kBlack), c.Fill(x + 19, y + 9, 2, 3, pal::kBlack);
    }
  }
  // Status bars, 50 × 16: frames at y 128, full bars at 144, low bars at
  // 160; HP at x 0, SP at x 64.
  for (int k = 0; k < 2; ++k) {
    int x = 64 * k;
    c.Fill(x, 128, 50, 16, pal::kBlack);
    c.Frame(x, 128, 50, 16, pal::kLightGrey);
    Bar(c, x, 144, 50, 16, Shade(k ? pal::kSky : pal::kGreen, 8), Shade(k ? pal::kSky : pal::kGreen, 12));
    Bar(c, x, 160, 50, 16, Shade(k ? pal::kOrange : pal::kRed, 8), Shade(k ? pal::kOrange : pal::kRed, 12));
    // Gauges over the characters, 50 × 2 rows: background, value, warning,
    // lost part, gained part.
    c.Fill(x, 208, 50, 2, pal::kBlack);
    c.Fill(x, 210, 50, 2, Shade(k ? pal::kSky : pal::kGreen, 9));
    c.Fill(x, 212, 50, 2, Shade(k ? pal::kOrange : pal::kRed, 9));
    c.Fill(x, 214, 50, 2, pal::kWhite);
    c.Fill(x, 216, 50, 2, Shade(pal::kYellow, 12));
  }
  return c;
}

cCanvas DrawSymbolSheet() {
  // The pictures of the letters a to z in text, one 16 × 16 cell each.
  cCanvas c(26 * 16, 16);
  for (int i = 0; i < 26; ++i) {
    c.Ellipse(i * 16, 0, 16, 16, Shade(pal::kRed + i % 11, 6 + i / 11 * 3));
    c.Text(i * 16 + 6, 4, std::string(1, static_cast<char>('A' + i)), pal::kWhite);
  }
  return c;
}

cCanvas DrawWordSheet() {
  // Banners: STAGE (0, 0, 128 × 32), READY (160, 0, 80 × 32), REPLAY
  // (0, 32), CLEAR! (0, 64), GAME OVER (0, 96, 144 × 32); digits 0-9 of
  // 32 × 32 from (0, 128) for the stage number and from (0, 160) for the
  // remaining time.
  cCanvas c(320, 192);
  const uint8_t kShadow = pal::kBlack;
  c.ShadowText(4, 2, "STAGE", pal::kGold, kShadow, 4);
  c.TextXY(171, 3, "READY", kShadow, 2, 4), c.TextXY(170, 2, "READY", Shade(pal::kLime, 11), 2, 4);
  c.TextXY(13, 35, "REPLAY", kShadow, 3, 4), c.TextXY(12, 34, "REPLAY", Shade(pal::kSky, 11), 3, 4);
  c.TextXY(13, 67, "CLEAR!", kShadow, 3, 4), c.TextXY(12, 66, "CLEAR!", Shade(pal::kYellow, 12), 3, 4);
  c.TextXY(20, 99, "GAME OVER", kShadow, 2, 4), c.TextXY(19, 98, "GAME OVER", Shade(pal::kRed, 10), 2, 4);
  for (int d = 0; d < 10; ++d) {
    std::string str(1, static_cast<char>('0' + d));
    c.ShadowText(d * 32 + 6, 130, str, pal::kGold, kShadow, 4);
    c.ShadowText(d * 32 + 6, 162, str, pal::kWhite, Shade(pal::kRed, 4), 4);
  }
  return c;
}
