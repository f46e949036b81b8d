// The sheets of stage play: blocks, characters, shots, items and marks.
#include "tools/sample_project/sheets.h"
#include "tools/sample_project/sprites.h"

namespace {

const int kRows = 15;  // cells down each column of a 32-dot sheet

}  // namespace

cCanvas DrawBlockSheet() {
  cCanvas sheet(8 * kCell, kRows * kCell);
  for (int a = 0; a < 8 * kRows; ++a) {
    sheet.Blit(DrawBlock(a), 0, 0, kCell, kCell, a / kRows * kCell, a % kRows * kCell, false);
  }
  return sheet;
}

cCanvas DrawCharacterSheet(int nSheet) {
  cCanvas sheet(kCharaFrames * kCell, kRows * kCell);
  for (int r = 0; r < kRows; ++r) {
    for (int f = 0; f < kCharaFrames; ++f) {
      sheet.Blit(DrawCharacter(nSheet * kRows + r, f), 0, 0, kCell, kCell, f * kCell, r * kCell, false);
    }
  }
  return sheet;
}

cCanvas DrawShotSheet() {
  // Shot a: frames 0 and 1 side by side in column pair a / 30, row a mod 30.
  const int kShotRows = 30, kShot = 16;
  cCanvas sheet(8 * kShot, kShotRows * kShot);
  for (int a = 0; a < 4 * kShotRows; ++a) {
    for (int f = 0; f < 2; ++f) {
      sheet.Blit(DrawShot(a, f), 0, 0, kShot, kShot, (a / kShotRows * 2 + f) * kShot, a % kShotRows * kShot,
                 false);
    }
  }
  return sheet;
}

cCanvas DrawItemSheet() {
  // Item a: frames 0 and 1 side by side in the 64-dot column a / 15.
  cCanvas sheet(16 * kCell, kRows * kCell);
  for (int a = 0; a < 8 * kRows; ++a) {
    for (int f = 0; f < 2; ++f) {
      sheet.Blit(DrawItem(a, f), 0, 0, kCell, kCell, a / kRows * 2 * kCell + f * kCell, a % kRows * kCell,
                 false);
    }
  }
  return sheet;
}

cCanvas DrawItemMiniSheet() {
  // The 16 × 16 icon of item a at (a / 15 × 32, a mod 15 × 16), its second
  // frame beside it.
  const int kIcon = 16;
  cCanvas sheet(8 * 2 * kIcon, kRows * kIcon);
  for (int a = 0; a < 8 * kRows; ++a) {
    for (int f = 0; f < 2; ++f) {
      sheet.Blit(HalfSize(DrawItem(a, f)), 0, 0, kIcon, kIcon, a / kRows * 2 * kIcon + f * kIcon,
                 a % kRows * kIcon, false);
    }
  }
  return sheet;
}

cCanvas DrawMarkSheet() {
  cCanvas sheet(8 * kCell, kRows * kCell);
  for (int m = 0; m < 8 * kRows; ++m) {
    sheet.Blit(DrawMark(m), 0, 0, kCell, kCell, m / kRows * kCell, m % kRows * kCell, false);
  }
  return sheet;
}
