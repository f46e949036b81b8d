// The 72 fixed off-screen surfaces and how each is made.
#include "game/graphics/offscreen_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// One expected table entry, in the column order of kRows; the row's position is the entry's index.
// Entry 21, for example, reads: Shot.bmp, colour key on, DirectDraw memory 0, Direct3D type 0, no
// texture, required, mirrored in cells of 16, size from the picture.
struct Row {
  const char* pFile;
  // nDDMemKind is 0 for video and 1 for system memory. A mirror width of 0 leaves the picture as
  // it is. A width and height of 0 mean the picture file decides the size; only the entries named
  // "E", which load no picture, give their own.
  int32_t bColorKey, nDDMemKind, nD3DMemType, bNoTexture, bOptional, nMirrorWidth, nWidth, nHeight;
};

// Columns: file, colour key, DirectDraw memory, Direct3D memory type, no
// texture, optional, mirror cell width, width, height.
const Row kRows[kOffScreenCount] = {
    {"bmp\\plt\\Palette.bmp", 0, 1, 0, 0, 0, 0, 0, 0},  // 0
    {"bmp\\Debug.bmp", 1, 0, 0, 0, 0, 0, 0, 0},         // 1
    {"bmp\\Block.bmp", 1, 0, 0, 0, 0, 0, 0, 0},         // 2
    {"bmp\\Block.bmp", 1, 1, 0, 1, 0, 0, 0, 0},         // 3
    {"bmp\\Character1.bmp", 1, 0, 0, 0, 0, 0, 0, 0},    // 4
    {"bmp\\Character1.bmp", 1, 0, 0, 1, 0, 32, 0, 0},   // 5
    {"bmp\\Character2.bmp", 1, 0, 0, 0, 1, 0, 0, 0},    // 6
    {"bmp\\Character2.bmp", 1, 0, 0, 1, 1, 32, 0, 0},   // 7
    {"bmp\\Character3.bmp", 1, 0, 0, 0, 1, 0, 0, 0},    // 8
    {"bmp\\Character3.bmp", 1, 0, 0, 1, 1, 32, 0, 0},   // 9
    {"bmp\\Character4.bmp", 1, 0, 0, 0, 1, 0, 0, 0},    // 10
    {"bmp\\Character4.bmp", 1, 0, 0, 1, 1, 32, 0, 0},   // 11
    {"bmp\\Character5.bmp", 1, 0, 0, 0, 1, 0, 0, 0},    // 12
    {"bmp\\Character5.bmp", 1, 0, 0, 1, 1, 32, 0, 0},   // 13
    {"bmp\\Character6.bmp", 1, 0, 0, 0, 1, 0, 0, 0},    // 14
    {"bmp\\Character6.bmp", 1, 0, 0, 1, 1, 32, 0, 0},   // 15
    {"bmp\\Character7.bmp", 1, 0, 0, 0, 1, 0, 0, 0},    // 16
    {"bmp\\Character7.bmp", 1, 0, 0, 1, 1, 32, 0, 0},   // 17
    {"bmp\\Character8.bmp", 1, 0, 0, 0, 1, 0, 0, 0},    // 18
    {"bmp\\Character8.bmp", 1, 0, 0, 1, 1, 32, 0, 0},   // 19
    {"bmp\\Shot.bmp", 1, 0, 0, 0, 0, 0, 0, 0},          // 20
    {"bmp\\Shot.bmp", 1, 0, 0, 1, 0, 16, 0, 0},         // 21
    {"bmp\\Character1.bmp", 1, 1, 0, 1, 0, 0, 0, 0},    // 22
    {"bmp\\Character1.bmp", 1, 1, 0, 1, 0, 32, 0, 0},   // 23
    {"bmp\\Character2.bmp", 1, 1, 0, 1, 1, 0, 0, 0},    // 24
    {"bmp\\Character2.bmp", 1, 1, 0, 1, 1, 32, 0, 0},   // 25
    {"bmp\\Character3.bmp", 1, 1, 0, 1, 1, 0, 0, 0},    // 26
    {"bmp\\Character3.bmp", 1, 1, 0, 1, 1, 32, 0, 0},   // 27
    {"bmp\\Character4.bmp", 1, 1, 0, 1, 1, 0, 0, 0},    // 28
    {"bmp\\Character4.bmp", 1, 1, 0, 1, 1, 32, 0, 0},   // 29
    {"bmp\\Character5.bmp", 1, 1, 0, 1, 1, 0, 0, 0},    // 30
    {"bmp\\Character5.bmp", 1, 1, 0, 1, 1, 32, 0, 0},   // 31
    {"bmp\\Character6.bmp", 1, 1, 0, 1, 1, 0, 0, 0},    // 32
    {"bmp\\Character6.bmp", 1, 1, 0, 1, 1, 32, 0, 0},   // 33
    {"bmp\\Character7.bmp", 1, 1, 0, 1, 1, 0, 0, 0},    // 34
    {"bmp\\Character7.bmp", 1, 1, 0, 1, 1, 32, 0, 0},   // 35
    {"bmp\\Character8.bmp", 1, 1, 0, 1, 1, 0, 0, 0},    // 36
    {"bmp\\Character8.bmp", 1, 1, 0, 1, 1, 32, 0, 0},   // 37
    {"bmp\\Shot.bmp", 1, 1, 0, 1, 0, 0, 0, 0},          // 38
    {"bmp\\Shot.bmp", 1, 1, 0, 1, 0, 16, 0, 0},         // 39
    {"bmp\\Item.bmp", 1, 0, 0, 0, 0, 0, 0, 0},          // 40
    {"bmp\\Item.bmp", 1, 1, 0, 1, 0, 0, 0, 0},          // 41
    {"bmp\\Item_Mini.bmp", 1, 0, 0, 0, 0, 0, 0, 0},     // 42
    {"bmp\\Mark.bmp", 1, 0, 0, 0, 0, 0, 0, 0},          // 43
    {"bmp\\Mark.bmp", 1, 1, 0, 1, 0, 0, 0, 0},          // 44
    {"bmp\\Loading.bmp", 1, 0, 0, 0, 1, 0, 0, 0},       // 45
    {"bmp\\Window.bmp", 1, 0, 0, 0, 0, 0, 0, 0},        // 46
    {"bmp\\StatusWindow.bmp", 1, 0, 0, 0, 0, 0, 0, 0},  // 47
    {"bmp\\Title.bmp", 0, 0, 0, 0, 0, 0, 0, 0},         // 48
    {"bmp\\GameMode.bmp", 1, 0, 0, 0, 1, 0, 0, 0},      // 49
    {"bmp\\Accessory.bmp", 1, 0, 0, 0, 0, 0, 0, 0},     // 50
    {"bmp\\Symbol.bmp", 1, 0, 0, 0, 0, 0, 0, 0},        // 51
    {"bmp\\Word.bmp", 1, 0, 0, 0, 0, 0, 0, 0},          // 52
    {"bmp\\WorldMapChip.bmp", 1, 0, 0, 0, 0, 0, 0, 0},  // 53
    {"bmp\\WorldEvent.bmp", 1, 1, 0, 0, 0, 0, 0, 0},    // 54
    {"bmp\\WorldBack.bmp", 0, 1, 0, 0, 1, 0, 0, 0},     // 55
    {"背景その1.bmp", 1, 0, 0, 0, 1, 0, 0, 0},          // 56
    {"背景その2.bmp", 1, 0, 0, 0, 1, 0, 0, 0},          // 57
    {"背景その3.bmp", 1, 0, 0, 0, 1, 0, 0, 0},          // 58
    {"背景その4.bmp", 1, 0, 0, 0, 1, 0, 0, 0},          // 59
    {"背景その5.bmp", 1, 0, 0, 0, 1, 0, 0, 0},          // 60
    {"背景その6.bmp", 1, 0, 0, 0, 1, 0, 0, 0},          // 61
    {"背景その7.bmp", 1, 0, 0, 0, 1, 0, 0, 0},          // 62
    {"背景その8.bmp", 1, 0, 0, 0, 1, 0, 0, 0},          // 63
    {"E", 1, 1, 0, 0, 0, 0, 256, 960},                  // 64
    {"E", 1, 1, 0, 0, 0, 0, 256, 960},                  // 65
    {"E", 1, 1, 0, 0, 0, 0, 640, 480},                  // 66
    {"E", 0, 1, 0, 0, 0, 0, 640, 480},                  // 67
    {"E", 1, 0, 0, 0, 0, 0, 640, 480},                  // 68
    {"E", 1, 1, 0, 1, 0, 0, 640, 480},                  // 69
    {"E", 1, 0, 2, 0, 0, 0, 1024, 1024},                // 70
    {"E", 1, 1, 1, 0, 0, 0, 1024, 1024},                // 71
};

// Compares each field with a second, hand-written copy of the table, so a deliberate change to an
// entry has to be made in kRows as well.
TEST(OffScreenTable, EveryEntry) {
  for (int i = 0; i < kOffScreenCount; ++i) {
    const DDBMPINFO& e = g_OffScreenInfo[i];
    const Row& r = kRows[i];
    // Puts the entry's index into the message of any check that fails below.
    SCOPED_TRACE(i);
    // Compares the text, not the pointers. The background names are not ASCII, so they match byte
    // for byte only if both sources are compiled to the same character encoding.
    EXPECT_EQ(std::string(e.szFileName), r.pFile);
    EXPECT_EQ(e.bColorKey, r.bColorKey);
    EXPECT_EQ(e.nDDMemKind, r.nDDMemKind);
    EXPECT_EQ(e.nD3DMemType, r.nD3DMemType);
    EXPECT_EQ(e.bNoTexture, r.bNoTexture);
    // Zero in all the entries, as is nMirrorHeight below, so neither has a column in Row.
    EXPECT_EQ(e.bKeepIndexMap, 0);
    EXPECT_EQ(e.bOptional, r.bOptional);
    EXPECT_EQ(e.nMirrorWidth, r.nMirrorWidth);
    EXPECT_EQ(e.nMirrorHeight, 0);
    EXPECT_EQ(e.nWidth, r.nWidth);
    EXPECT_EQ(e.nHeight, r.nHeight);
  }
}

// g_OffScreen is global, so this holds only while no earlier test in the same process has left an
// entry filled.
TEST(OffScreenTable, SurfacesStartEmptyAndTheNamesAreTerminated) {
  for (int i = 0; i < kOffScreenCount; ++i) {
    EXPECT_EQ(g_OffScreen[i].lpDT, nullptr);
    EXPECT_EQ(g_OffScreen[i].lpDDS, nullptr);
    EXPECT_EQ(g_OffScreen[i].nWidth, 0);
    // A zero in the last place of the array means that string functions stop inside it, however
    // long the name.
    EXPECT_EQ(g_OffScreenInfo[i].szFileName[kDDPathSize - 1], '\0');
  }
  // Ties the named constants to their entries: these two names occur once each in the table, at 0
  // and 56, so a shifted constant fails here.
  EXPECT_STREQ(g_OffScreenInfo[kOffScreenPalette].szFileName, "bmp\\plt\\Palette.bmp");
  EXPECT_STREQ(g_OffScreenInfo[kOffScreenBackLayer].szFileName, "背景その1.bmp");
}

// Checks the relations between entries rather than their values: code that steps from a sheet to
// its twin or to its system memory copy by adding to the index depends on them.
TEST(OffScreenTable, SheetGroups) {
  const DDBMPINFO* t = g_OffScreenInfo;
  // 5 to 21: the entry below again, without texture, mirrored in cells of
  // 32 dots (the shot sheet: 16).
  for (int i = 5; i <= 21; i += 2) {
    SCOPED_TRACE(i);
    // The pairs are (4, 5), (6, 7) and so on up to (20, 21): eight character sheets and the shot
    // sheet, each plain one directly below its mirrored twin.
    EXPECT_STREQ(t[i].szFileName, t[i - 1].szFileName);
    EXPECT_EQ(t[i].bNoTexture, 1);
    EXPECT_EQ(t[i - 1].nMirrorWidth, 0);
    EXPECT_EQ(t[i].nMirrorWidth, i == 21 ? 16 : 32);
    // A pair is optional or required as a whole, so a missing optional picture concerns both
    // halves alike.
    EXPECT_EQ(t[i].bOptional, t[i - 1].bOptional);
    EXPECT_EQ(t[i].nDDMemKind, t[i - 1].nDDMemKind);
  }
  // 22 to 39: 4 to 21 again in system memory, without texture.
  for (int i = 22; i <= 39; ++i) {
    SCOPED_TRACE(i);
    // The offset has to be 18, so that 22 meets 4 and 39 meets 21. With 17, entry 22 would meet
    // the mirrored 5, and with 19 the block sheet at 3.
    const DDBMPINFO& video = t[i - kOffScreenSystem];
    EXPECT_STREQ(t[i].szFileName, video.szFileName);
    EXPECT_EQ(video.nDDMemKind, 0);
    EXPECT_EQ(t[i].nDDMemKind, 1);
    EXPECT_EQ(t[i].bNoTexture, 1);
    // The copies keep the alternation of plain and mirrored: 22 is plain like 4, and 23 is
    // mirrored in cells of 32 like 5.
    EXPECT_EQ(t[i].nMirrorWidth, video.nMirrorWidth);
    EXPECT_EQ(t[i].bOptional, video.bOptional);
  }
  // The sheets the game objects address by name.
  EXPECT_STREQ(t[kOffScreenBlock].szFileName, "bmp\\Block.bmp");
  EXPECT_STREQ(t[kOffScreenChara].szFileName, "bmp\\Character1.bmp");
  // Each character sheet takes two entries, so sheet n, counted from 0, is at 2 * n from the
  // first: with eight sheets from entry 4, the last is at 4 + 2 * 7 = 18.
  EXPECT_STREQ(t[kOffScreenChara + 2 * (kCharaSheets - 1)].szFileName, "bmp\\Character8.bmp");
  EXPECT_STREQ(t[kOffScreenShot].szFileName, "bmp\\Shot.bmp");
  EXPECT_STREQ(t[kOffScreenItem].szFileName, "bmp\\Item.bmp");
  EXPECT_STREQ(t[kOffScreenItemIcon].szFileName, "bmp\\Item_Mini.bmp");
  EXPECT_STREQ(t[kOffScreenMark].szFileName, "bmp\\Mark.bmp");
  // These entries have no picture name to tell them apart, so their size identifies them: 960 high
  // fits only 64 and 65, 640 wide only 66 to 69, and 1024 wide only 70 and 71.
  EXPECT_EQ(t[kOffScreenShotCells].nHeight, 960);
  EXPECT_EQ(t[kOffScreenWork].nWidth, 640);
  EXPECT_EQ(t[kOffScreenWorkLarge].nWidth, 1024);
}

TEST(OffScreenTable, MandatoryEntries) {
  // Every entry is needed (Debug, Item_Mini and WorldEvent included) but
  // the other character sheets, the loading and game-mode pictures, the
  // world background and the background layers.
  std::set<int> optional = {45, 49, 55};
  // Sheets 2 to 8 with their twins, here and again in system memory on the next line. Character1
  // (4, 5, 22, 23) and the shot sheet (20, 21, 38, 39) stay outside both ranges and are therefore
  // required.
  for (int i = 6; i <= 19; ++i) optional.insert(i);
  for (int i = 24; i <= 37; ++i) optional.insert(i);
  for (int i = kOffScreenBackLayer; i < kOffScreenBackLayer + 8; ++i) optional.insert(i);
  for (int i = 0; i < kOffScreenCount; ++i) {
    // The set holds 3 + 14 + 14 + 8 = 39 entries, which leaves 33 of the 72 required. Both
    // directions are checked: an entry outside the set must have 0.
    EXPECT_EQ(g_OffScreenInfo[i].bOptional, optional.count(i) ? 1 : 0) << i;
  }
}

TEST(OffScreenTable, MirrorLinksOfDirect3D) {
  // Cleared first so that the links found below can only come from this call of InitSurfaceTable.
  for (DDSURFACEDATA& sd : g_OffScreen) sd.lpMirrorSD = nullptr;
  InitSurfaceTable();
  // Entry -> the sheet it is drawn from.
  const std::map<int, int> kLinks = {{3, 2},   {5, 4},   {7, 6},   {9, 8},   {11, 10}, {13, 12}, {15, 14},
                                     {17, 16}, {19, 18}, {21, 20}, {22, 4},  {23, 4},  {24, 6},  {25, 6},
                                     {26, 8},  {27, 8},  {28, 10}, {29, 10}, {30, 12}, {31, 12}, {32, 14},
                                     {33, 14}, {34, 16}, {35, 16}, {36, 18}, {37, 18}, {38, 20}, {39, 20},
                                     {41, 40}, {44, 43}, {69, 68}};
  // The map names exactly the 31 entries with bNoTexture set. Despite the field's name, the link
  // is not limited to mirrored entries: 3 and 22 are plain copies and have one too.
  for (int i = 0; i < kOffScreenCount; ++i) {
    SCOPED_TRACE(i);
    const auto it = kLinks.find(i);
    if (it == kLinks.end()) {
      // An entry that is not in the map must be left without a link.
      EXPECT_EQ(g_OffScreen[i].lpMirrorSD, nullptr);
      continue;
    }
    // The link goes straight to the sheet that has a texture: 23 points to 4, not to 22 or 5,
    // which have none themselves.
    ASSERT_EQ(g_OffScreen[i].lpMirrorSD, &g_OffScreen[it->second]);
    // The linked entry shows its source's picture without a texture of its own.
    EXPECT_STREQ(g_OffScreenInfo[i].szFileName, g_OffScreenInfo[it->second].szFileName);
    EXPECT_EQ(g_OffScreenInfo[i].bNoTexture, 1);
    // The source has its own texture, so following one link is enough and no chain can form.
    EXPECT_EQ(g_OffScreenInfo[it->second].bNoTexture, 0);
  }
  // The table outlives the test, so the links are taken out again for the tests that follow.
  for (DDSURFACEDATA& sd : g_OffScreen) sd.lpMirrorSD = nullptr;
}

}  // namespace
