/*
 * Describes each off-screen surface and links the mirrored and system-memory ones to their source
 * sheets. A chain of Entry modifiers builds each description, Table collects them in index order,
 * and a static object copies them to g_OffScreenInfo before the entry point. InitSurfaceTable then
 * sets pointers within g_OffScreen by fixed index arithmetic, so the order of the Add calls and
 * the index constants must agree.
 */
#include "game/graphics/offscreen_table.h"

DDSURFACEDATA g_OffScreen[kOffScreenCount] = {};

namespace {

// Builders of the entries: a picture in video memory, colour-keyed, with a
// texture, unless a modifier says otherwise.
struct Entry {
  DDBMPINFO info;

  // info() zeroes the whole record, so a name cut at kDDPathSize - 1 characters still ends in a
  // null. The colour key is on until Opaque clears it.
  explicit Entry(const char* pFile) : info() {
    for (int i = 0; pFile[i] != '\0' && i < kDDPathSize - 1; ++i) info.szFileName[i] = pFile[i];
    info.bColorKey = 1;
  }
  // Each modifier returns the entry itself, so calls chain on a temporary; Add copies the record
  // before that temporary ends.
  Entry& System() {
    info.nDDMemKind = kDDMemSystem;
    return *this;
  }
  Entry& Opaque() {
    info.bColorKey = 0;
    return *this;
  }
  Entry& NoTexture() {
    info.bNoTexture = 1;
    return *this;
  }
  Entry& Optional(bool bOptional = true) {
    info.bOptional = bOptional ? 1 : 0;
    return *this;
  }
  Entry& Mirror(int32_t nCellWidth) {
    info.nMirrorWidth = nCellWidth;
    return *this;
  }
  Entry& D3DType(DTMEMORYTYPE type) {
    info.nD3DMemType = type;
    return *this;
  }
  Entry& Size(int32_t nWidth, int32_t nHeight) {
    info.nWidth = nWidth;
    info.nHeight = nHeight;
    return *this;
  }
};

Entry Empty(int32_t nWidth, int32_t nHeight) {
  return Entry("E").Size(nWidth, nHeight);
}

const char* const kCharacterSheets[8] = {
    "bmp\\Character1.bmp", "bmp\\Character2.bmp", "bmp\\Character3.bmp", "bmp\\Character4.bmp",
    "bmp\\Character5.bmp", "bmp\\Character6.bmp", "bmp\\Character7.bmp", "bmp\\Character8.bmp",
};
const char* const kShotSheet = "bmp\\Shot.bmp";
const int32_t kCharaCell = 32;
const int32_t kShotCell = 16;

struct Table {
  DDBMPINFO a[kOffScreenCount] = {};
  int n = 0;
  // Entries past the end of the table are dropped, though n still counts them.
  void Add(const Entry& e) {
    if (n < kOffScreenCount) a[n] = e.info;
    ++n;
  }

  // The character sheets and the shot sheet, each followed by its mirrored
  // twin: in video memory with textures, or all in system memory.
  void AddSheets(bool bSystem) {
    // Pass i fills two places, the plain sheet at 2 * i from the start and its twin after it. From
    // 4, the shot sheet (i = 8) lands at 20 and its twin at 21.
    for (int i = 0; i < 9; ++i) {
      const bool bShot = i == 8;
      const bool bOptional = i >= 1 && !bShot;  // only the first character sheet is needed
      Entry plain(bShot ? kShotSheet : kCharacterSheets[i]);
      plain.Optional(bOptional);
      if (bSystem) plain.System().NoTexture();
      // The copy is taken after the optional and memory settings, so the twin shares them and
      // differs only in having no texture and a mirror cell width.
      Entry twin = plain;
      twin.NoTexture().Mirror(bShot ? kShotCell : kCharaCell);
      Add(plain);
      Add(twin);
    }
  }

  // An entry's position is its index: one inserted in the middle shifts all that follow, and the
  // kOffScreen constants must move with it.
  Table() {
    Add(Entry("bmp\\plt\\Palette.bmp").System().Opaque());  // 0
    Add(Entry("bmp\\Debug.bmp"));
    Add(Entry("bmp\\Block.bmp"));
    Add(Entry("bmp\\Block.bmp").System().NoTexture());
    AddSheets(false);             // 4 - 21
    AddSheets(true);              // 22 - 39
    Add(Entry("bmp\\Item.bmp"));  // 40
    Add(Entry("bmp\\Item.bmp").System().NoTexture());
    Add(Entry("bmp\\Item_Mini.bmp"));
    Add(Entry("bmp\\Mark.bmp"));
    Add(Entry("bmp\\Mark.bmp").System().NoTexture());
    Add(Entry("bmp\\Loading.bmp").Optional());  // 45
    Add(Entry("bmp\\Window.bmp"));
    Add(Entry("bmp\\StatusWindow.bmp"));
    Add(Entry("bmp\\Title.bmp").Opaque());
    Add(Entry("bmp\\GameMode.bmp").Optional());
    Add(Entry("bmp\\Accessory.bmp"));  // 50
    Add(Entry("bmp\\Symbol.bmp"));
    Add(Entry("bmp\\Word.bmp"));
    Add(Entry("bmp\\WorldMapChip.bmp"));
    Add(Entry("bmp\\WorldEvent.bmp").System());
    Add(Entry("bmp\\WorldBack.bmp").System().Opaque().Optional());  // 55
    const char* const kBackLayers[8] = {"背景その1.bmp", "背景その2.bmp", "背景その3.bmp", "背景その4.bmp",
                                        "背景その5.bmp", "背景その6.bmp", "背景その7.bmp", "背景その8.bmp"};
    for (const char* pName : kBackLayers) Add(Entry(pName).Optional());  // 56 - 63
    Add(Empty(256, 960).System());                                       // 64
    Add(Empty(256, 960).System());
    Add(Empty(640, 480).System());
    Add(Empty(640, 480).System().Opaque());
    Add(Empty(640, 480));
    Add(Empty(640, 480).System().NoTexture());
    Add(Empty(1024, 1024).D3DType(DTMEMORYTYPE_VIDEO_NORT));  // 70
    Add(Empty(1024, 1024).System().D3DType(DTMEMORYTYPE_SYSTEM));
  }
};

}  // namespace

// This must stay defined above g_TableInit, since objects in one source file are initialised in
// order of definition.
DDBMPINFO g_OffScreenInfo[kOffScreenCount];

namespace {

// Fills g_OffScreenInfo before the program's entry point.
struct TableInit {
  TableInit() {
    const Table table;
    for (int i = 0; i < kOffScreenCount; ++i) g_OffScreenInfo[i] = table.a[i];
  }
} g_TableInit;

}  // namespace

// Only addresses within the static table are stored, so no surface has to exist yet.
void InitSurfaceTable() {
  // 3, 5, ..., 21: the sheet one below (2, 4, ..., 20).
  for (int i = kOffScreenBlock + 1; i <= kOffScreenShot + 1; i += 2)
    g_OffScreen[i].lpMirrorSD = &g_OffScreen[i - 1];
  // 22 to 39, the system-memory pairs of the nine sheets: the video-memory
  // sheet 4, 6, ..., 20.
  const int nFirst = kOffScreenChara + kOffScreenSystem;
  // The integer division gives both halves of a pair the same sheet: 24 and 25 both yield 4 + 2 =
  // 6, the second character sheet.
  for (int i = nFirst; i <= kOffScreenShot + 1 + kOffScreenSystem; ++i)
    g_OffScreen[i].lpMirrorSD = &g_OffScreen[kOffScreenChara + (i - nFirst) / 2 * 2];
  g_OffScreen[kOffScreenItem + 1].lpMirrorSD = &g_OffScreen[kOffScreenItem];
  g_OffScreen[kOffScreenMark + 1].lpMirrorSD = &g_OffScreen[kOffScreenMark];
  g_OffScreen[kOffScreenWork + 1].lpMirrorSD = &g_OffScreen[kOffScreenWork];
}
