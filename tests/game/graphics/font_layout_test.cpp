// The bitmap fonts' layout over a recording glyph sink: cells, caches,
// positions, measuring, the start-up's font table and its cut texts.
#include "game/graphics/font_layout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/graphics/font_def.h"

namespace {

// One call of the sink: kind, position, cache kind and cell, bytes.
struct Op {
  char kind;  // 'C' cache cell, 'R' render into a cell, 'G' glyph, 'L' line, 'P' picture
  int x, y;
  // Both are -1 where no cache is involved, except that a picture keeps its index in nCell.
  int nCache, nCell;
  std::string bytes;
  bool operator==(const Op& o) const {
    return kind == o.kind && x == o.x && y == o.y && nCache == o.nCache && nCell == o.nCell &&
           bytes == o.bytes;
  }
};

// Lets a failed comparison of two op lists print readable calls instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Op& op) {
  return os << op.kind << "(" << op.x << "," << op.y << " c" << op.nCache << ":" << op.nCell << " '"
            << op.bytes << "')";
}

// Stands in for a back end: it draws nothing and appends each call to ops, so a test can compare
// the order and positions of the calls with an expected list.
class RecordingGlyphSink : public cGlyphSink {
 public:
  void CacheCell(cFastFont& cache, int32_t nCell, int x, int y) override {
    ops.push_back({'C', x, y, cache.m_nKind, nCell, ""});
  }
  void RenderCell(cFastFont& cache, int32_t nCell, const char* pChar) override {
    // Two bytes are copied because the cells rendered on demand hold double-byte characters. The
    // position is the cell's place in the cache, not a place on the picture.
    ops.push_back({'R', cache.CellX(nCell), cache.CellY(nCell), cache.m_nKind, nCell, std::string(pChar, 2)});
  }
  void Glyph(int x, int y, const char* pChar, int nBytes) override {
    ops.push_back({'G', x, y, -1, -1, std::string(pChar, static_cast<size_t>(nBytes))});
  }
  void Line(int x, int y, const char* pLine, int nBytes) override {
    ops.push_back({'L', x, y, -1, -1, std::string(pLine, static_cast<size_t>(nBytes))});
  }
  void Picture(int x, int y, int k) override { ops.push_back({'P', x, y, -1, k, ""}); }
  std::vector<Op> ops;
};

// A font with a fixed advance and no caches, which makes the layout place character by character.
// Tests add caches, kerning or pictures to the copy they get.
cFontLayout Fixed16() {
  cFontLayout font;
  font.nAdvance = 16;
  font.nLineHeight = 16;
  return font;
}

// FormatFontText takes a va_list, so this wrapper turns a plain variadic call into one.
std::string Format(size_t nSize, const char* pFormat, ...) {
  va_list args;
  va_start(args, pFormat);
  std::string s = FormatFontText(nSize, pFormat, args);
  va_end(args);
  return s;
}

TEST(FontLayout, FixedLayoutWithoutCaches) {
  RecordingGlyphSink sink;
  // A full-width letter takes one advance; "　" draws nothing; LF returns.
  LayoutText(Fixed16(), "ＡB　C\nd ", 100, 50, 0, 0, 1, sink);
  // From x 100 the advances are 16: B stands at 116, the full-width space uses up 132 without a
  // call, and C follows at 148. The line feed goes back to 100 and down from 50 to 66.
  const std::vector<Op> want = {{'G', 100, 50, -1, -1, "Ａ"},
                                {'G', 116, 50, -1, -1, "B"},
                                {'G', 148, 50, -1, -1, "C"},
                                {'G', 100, 66, -1, -1, "d"}};
  EXPECT_EQ(sink.ops, want);
}

TEST(FontLayout, KerningOnlyForTheProportionalGothicWithoutCentring) {
  for (int bKern = 0; bKern < 2; ++bKern) {
    cFontLayout font = Fixed16();
    font.bKernBrackets = bKern;
    RecordingGlyphSink sink;
    LayoutText(font, "（a(", 0, 0, 0, 0, 1, sink);
    ASSERT_EQ(sink.ops.size(), 3u);
    // Kerning moves an opening bracket right by 4, a quarter of the 16-pixel cell. It changes only
    // where the bracket is drawn, not the pen: the letter after it stays at 16, and the last
    // bracket goes from 32 to 36.
    EXPECT_EQ(sink.ops[0].x, bKern ? 4 : 0);
    EXPECT_EQ(sink.ops[1].x, 16);
    EXPECT_EQ(sink.ops[2].x, bKern ? 36 : 32);
  }
}

TEST(FontLayout, ProportionalLayoutDrawsLines) {
  // The advance is left unset, which selects the proportional layout: whole lines go to the sink,
  // not single characters.
  cFontLayout font;
  font.nLineHeight = 16;
  RecordingGlyphSink sink;
  LayoutText(font, "ab\n\nc", 5, 7, 0, 0, 1, sink);
  // The empty middle line is still passed on, with no bytes, and takes its 16 pixels of height: 7,
  // 23, 39.
  const std::vector<Op> want = {
      {'L', 5, 7, -1, -1, "ab"}, {'L', 5, 23, -1, -1, ""}, {'L', 5, 39, -1, -1, "c"}};
  EXPECT_EQ(sink.ops, want);
}

TEST(FontLayout, GlyphOrderFillsTheFullCache) {
  // The glyph order is a string of double-byte characters, so 258 glyphs make 516 bytes. A glyph's
  // place in it is its cell number after the preload.
  EXPECT_EQ(std::strlen(kGlyphOrder), 2u * 258u);
  int32_t nCols = 0, nRows = 0;
  FullCacheSize(1, 640, 480, 16, 16, nCols, nRows);
  EXPECT_EQ(nCols * nRows, 1024);
  cFastFont full;
  full.Init(cFastFont::kFull, 16, 16, nCols, nRows);
  PreloadFullCache(full);
  EXPECT_EQ(full.m_nCount, 258);
  EXPECT_EQ(full.Find("０"), 0);
  EXPECT_EQ(full.Find("："), 257);
  EXPECT_LT(full.Find("ト"), 258);
  // Not among the preloaded glyphs, so the layout below has to render it first.
  EXPECT_EQ(full.Find("ド"), -1);
  cFastFont half;
  // 16 x 16 cells, one for each byte value, so the character code itself is the cell number.
  half.Init(cFastFont::kHalf, 16, 16, 16, 16);
  cFontLayout font = Fixed16();
  font.pHalf = &half;
  font.pFull = &full;
  RecordingGlyphSink sink;
  // The cells are drawn from the second pair of coordinates, (200, 100); glyphs drawn without a
  // cache start at the first pair, as in FixedLayoutWithoutCaches.
  LayoutText(font, "ド\xB1ドあ", 0, 0, 200, 100, 1, sink);
  // "ド" is rendered into cell 258 once, then drawn from it; 0xB1 comes
  // from cell 0xB1 (row 11, column 1).
  const std::vector<Op> want = {{'R', 2 * 16, 8 * 16, 1, 258, "ド"},
                                {'C', 200, 100, 1, 258, ""},
                                {'C', 216, 100, 0, 0xB1, ""},
                                {'C', 232, 100, 1, 258, ""},
                                {'C', 248, 100, 1, full.Find("あ"), ""}};
  EXPECT_EQ(sink.ops, want);
  EXPECT_EQ(half.CellX(0xB1), 16);
  EXPECT_EQ(half.CellY(0xB1), 11 * 16);
}

TEST(FontLayout, FullCacheDrawsDirectlyOnceFull) {
  struct Case {
    int bDirect3D;
    int nCapacity;
  } const kCases[] = {{1, 1024}, {0, 960}};
  for (const Case& k : kCases) {
    int32_t nCols = 0, nRows = 0;
    FullCacheSize(k.bDirect3D, 640, 480, 16, 16, nCols, nRows);
    cFastFont full;
    full.Init(cFastFont::kFull, 16, 16, nCols, nRows);
    EXPECT_EQ(full.m_nCapacity, k.nCapacity);
    cFontLayout font = Fixed16();
    font.pFull = &full;
    RecordingGlyphSink sink;
    // Every kanji of lead byte 0x88-0x8F is new.
    std::string text;
    // Each lead byte gives 188 characters, 0x40 to 0xFC without 0x7F. Six lead bytes make 1128,
    // enough to overfill either capacity, and the size test then ends the loop.
    for (int lead = 0x89; lead <= 0x8F && static_cast<int>(text.size()) / 2 <= k.nCapacity; ++lead)
      for (int trail = 0x40; trail <= 0xFC; ++trail)
        if (trail != 0x7F) text += {static_cast<char>(lead), static_cast<char>(trail)};
    // Cut to one character more than the cache holds, so only the last one finds no free cell.
    text.resize(2u * static_cast<size_t>(k.nCapacity + 1));
    LayoutText(font, text.c_str(), 0, 0, 0, 0, 1, sink);
    EXPECT_EQ(full.m_nCount, k.nCapacity);
    ASSERT_EQ(sink.ops.back().kind, 'G');
    sink.ops.clear();
    // Repeats the last character alone. It was given no cell the first time, so it is again drawn
    // directly, with no render and no cell call.
    LayoutText(font, text.c_str() + text.size() - 2, 0, 0, 0, 0, 1, sink);
    ASSERT_EQ(sink.ops.size(), 1u);
    EXPECT_EQ(sink.ops[0].kind, 'G');
  }
}

TEST(FontLayout, PictureGlyphsReplaceLowerCaseLetters) {
  cFontLayout font = Fixed16();
  font.bPictures = 1;
  RecordingGlyphSink sink;
  LayoutText(font, "abc", 10, 20, 10, 20, 1, sink);
  // With pictures on, the text pass leaves the lower-case letters out; LayoutPictures draws them
  // in a pass of its own.
  EXPECT_TRUE(sink.ops.empty());
  LayoutPictures(font, "abc\nあz", 10, 20, sink);
  // The picture index is the letter's distance from 'a', so z gives 25. The あ before it draws no
  // picture but takes its advance, which puts z at 10 + 16 = 26.
  const std::vector<Op> want = {{'P', 10, 20, -1, 0, ""},
                                {'P', 26, 20, -1, 1, ""},
                                {'P', 42, 20, -1, 2, ""},
                                {'P', 26, 36, -1, 25, ""}};
  EXPECT_EQ(sink.ops, want);
}

TEST(FontLayout, MeasuringAndOffsets) {
  int32_t w = 0, h = 0;
  MeasureFixedText("あいA\nBC", 16, 16, w, h);
  // The widest line counts: three characters of 16, whether they have one byte or two.
  EXPECT_EQ(w, 48);
  EXPECT_EQ(h, 32);
  MeasureFixedText("", 16, 16, w, h);
  EXPECT_EQ(w, 0);
  // An empty text still has the height of one line.
  EXPECT_EQ(h, 16);
  // A line counts at most 511 bytes.
  MeasureFixedText(std::string(600, 'x').c_str(), 1, 1, w, h);
  EXPECT_EQ(w, 511);
  EXPECT_EQ(StrLineLen("abc\nd"), 3);
  EXPECT_EQ(StrLineLen("abc"), 3);
  int dx = 0, dy = 0;
  GlyphOffset(10, 10, 0, 1, 0, 0, dx, dy);
  EXPECT_EQ(dx, 1);
  EXPECT_EQ(dy, -1);
  GlyphOffset(16, 16, 1, 2, 11, 7, dx, dy);
  EXPECT_EQ(dx, 3);
  EXPECT_EQ(dy, 5);
  // 10000 asks for centring: (640 - 200) / 2 = 220. An ordinary coordinate such as 12 comes back
  // unchanged.
  EXPECT_EQ(CentreBoxCoord(10000, 200, 640), 220);
  EXPECT_EQ(CentreBoxCoord(12, 200, 640), 12);
  // A 5-character text in a box fitted to it, indent 8: 88 x 16.
  MeasureFixedText("あいうab", 16, 16, w, h);
  cBoxRect box = FontBoxRect(30, 40, 0, 0, w, h, 8, 640, 480);
  EXPECT_EQ(box.x, 30);
  // A box size of 0 means fit to the text: 5 * 16 = 80, plus the indent of 8.
  EXPECT_EQ(box.w, 88);
  EXPECT_EQ(box.h, 16);
  // A frame of 200 centred on a 640 x 480 picture.
  box = FontBoxRect(10000, 10000, 200, 100, 0, 0, 0, 640, 480);
  EXPECT_EQ(box.x, 220);
  EXPECT_EQ(box.y, 190);
}

TEST(FontLayout, CacheTextsPutEachCharacterInItsCell) {
  const std::string half = HalfCacheText();
  // Row 0 is a lone line feed; the other 15 rows have 16 characters and a line feed each.
  EXPECT_EQ(half.size(), 1u + 15u * 17u);
  // Row r starts at 1 + (r - 1) * 17, so 0xB1 in row 11, column 1 is byte 171 + 1 = 172.
  EXPECT_EQ(static_cast<unsigned char>(half[1 + 11 * 17 - 17 + 1]), 0xB1u);
  cFastFont full;
  full.Init(cFastFont::kFull, 10, 10, 2, 2);
  PreloadFullCache(full);
  // The preload stops at the capacity of 2 x 2 cells, well short of the 258 glyphs.
  EXPECT_EQ(full.m_nCount, 4);
  EXPECT_EQ(FullCacheText(full.m_vGlyph, 2), "０１\n２３\n");
}

TEST(FontLayout, FormattedTextsAreCutBeforeADoubleByteCharacter) {
  // 255 bytes fit a 256-byte buffer: "あ" at bytes 254-255 does not.
  const std::string s = Format(kDrawFSize, "%s%s", std::string(254, 'x').c_str(), "あい");
  EXPECT_EQ(s, std::string(254, 'x'));
  const std::string b = Format(kDrawBoxFSize, "%s%s", std::string(510, 'x').c_str(), "あ");
  EXPECT_EQ(b, std::string(510, 'x'));
}

TEST(FontLayout, FacesAreCopiedWithoutCuttingACharacter) {
  char szFace[32];
  // 30 bytes, then "ゴ" across the 31-byte limit.
  CopyFontText(szFace, sizeof(szFace), (std::string(30, 'x') + "ゴ").c_str());
  EXPECT_EQ(std::string(szFace), std::string(30, 'x'));
  // 13 bytes fit whole, and the terminator must cut off what the longer copy left behind.
  CopyFontText(szFace, sizeof(szFace), "ＭＳ ゴシック");
  EXPECT_STREQ(szFace, "ＭＳ ゴシック");
}

TEST(FontDef, StartUpTableAndItsAdjustment) {
  struct Row {
    int32_t nHeight, nCell, nCache;
  } const kRows[] = {{9, 10, 2}, {16, 16, 2}, {30, 32, 0}};
  FONTDEF defs[kGameFontCount];
  // The adjustment below writes into its table, so it gets a copy and the shared one stays as it
  // was.
  std::memcpy(defs, g_FontDef, sizeof(defs));
  for (int i = 0; i < kGameFontCount; ++i) {
    const FONTDEF& d = defs[i];
    EXPECT_STREQ(d.szFace, "ＭＳ ゴシック");
    EXPECT_EQ(d.nWidth, 0);
    EXPECT_EQ(d.nHeight, kRows[i].nHeight);
    EXPECT_EQ(d.nAdvance, kRows[i].nCell);
    EXPECT_EQ(d.nLineHeight, kRows[i].nCell);
    EXPECT_EQ(d.nColor, 241);
    EXPECT_EQ(d.nBoxPicture, 46);
    EXPECT_EQ(d.nBorder, 1);
    EXPECT_EQ(d.nBorderColor, 240);
    EXPECT_EQ(d.nSheet, 51);
    EXPECT_EQ(d.nCacheMode, kRows[i].nCache);
  }
  // The digit strips: no name, colour-keyed, everything else 0 (video
  // memory on both back ends).
  for (const DDBMPINFO& info : g_NumFontInfo) {
    DDBMPINFO want = {};
    want.bColorKey = 1;
    EXPECT_EQ(std::memcmp(&info, &want, sizeof(want)), 0);
  }
  AdjustFontDefs(defs, kGameFontCount, 60, 0, 0, 1);
  EXPECT_STREQ(defs[0].szFace, "ＭＳ Ｐゴシック");
  // Cache mode 2 leaves the choice to the settings and becomes 1 here, while the 0 of the large
  // font is kept.
  EXPECT_EQ(defs[0].nCacheMode, 1);
  EXPECT_EQ(defs[2].nCacheMode, 0);
  // A setting outside the face table keeps the face.
  AdjustFontDefs(defs, kGameFontCount, 100000, 1, 0, 1);
  // The face kept is the one from the first adjustment, not the start-up face, since both calls
  // work on the same copy.
  EXPECT_STREQ(defs[1].szFace, "ＭＳ Ｐゴシック");
  EXPECT_EQ(defs[1].nCacheMode, 1);
}

}  // namespace
