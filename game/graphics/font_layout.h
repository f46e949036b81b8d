// The layout and measuring rules of the bitmap fonts, over a glyph sink:
// which character goes where, from which glyph cache cell, and which
// characters are drawn by the font itself. The Windows fonts (font_win.h)
// carry the sink out on the display; tests record it.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <vector>

#include "game/graphics/dd_surface.h"

// One cached double-byte character: its two bytes and a zero, its cell.
struct FASTFONTENTRY {
  char szKey[4];
  int32_t nCell;
  int32_t nX;
  int32_t nY;
};

// A glyph cache: cells of cell width x cell height, columns x rows of them,
// in one colour-keyed surface. Kind 0 holds every single-byte character in
// cell = byte value (16 x 16); kind 1 the double-byte characters in the
// order they were added. The surface calls are in font_cache_win.cpp.
class cFastFont {
 public:
  enum : int32_t { kHalf = 0, kFull = 1 };

  int32_t m_nKind = kHalf;
  int32_t m_nCellWidth = 0;
  int32_t m_nCellHeight = 0;
  int32_t m_nColumns = 0;
  int32_t m_nRows = 0;
  int32_t m_nCapacity = 0;
  DDSURFACEDATA m_SD = {};
  std::vector<FASTFONTENTRY> m_vGlyph;
  int32_t m_nCount = 0;

  // The fields, with an empty glyph list (no surface).
  void Init(int32_t nKind, int32_t nCellWidth, int32_t nCellHeight, int32_t nColumns, int32_t nRows);
  // Makes the surface too: false when it cannot be made (the cache then
  // draws nothing).
  bool Create(int32_t nKind, int32_t nCellWidth, int32_t nCellHeight, int32_t nColumns, int32_t nRows);
  // Empties the glyph list and releases the surface.
  void Release();
  // Appends the double-byte character at pChar: its cell number, or -1
  // when the cache is full.
  int32_t Add(const char* pChar);
  // The cell of the double-byte character at pChar, or -1.
  int32_t Find(const char* pChar) const;
  int32_t CellX(int32_t nCell) const { return m_nColumns > 0 ? nCell % m_nColumns * m_nCellWidth : 0; }
  int32_t CellY(int32_t nCell) const { return m_nColumns > 0 ? nCell / m_nColumns * m_nCellHeight : 0; }
  // Blits of a cell to (x, y) of lpDest (font_cache_win.cpp).
  void DrawChar(DDSURFACEDATA* lpDest, int x, int y, uint8_t c, int bTrans);
  int DrawFull(DDSURFACEDATA* lpDest, int x, int y, const char* pChar, int bTrans);
};

// The double-byte characters pre-loaded into a double-byte cache, in order
// (258 characters, "ト" twice).
extern const char kGlyphOrder[];

// The double-byte cache's columns and rows for a font: Direct3D fits a
// 1024 x 1024 texture (at most 32 x 32), DirectDraw the back buffer's
// size (at most 32 x 30).
void FullCacheSize(int bDirect3D, int32_t nBackWidth, int32_t nBackHeight, int32_t nAdvance,
                   int32_t nLineHeight, int32_t& nColumns, int32_t& nRows);

// The text that draws every single-byte character into its cell of a
// 16 x 16 cache: line r (1 to 15) holds the bytes 16r to 16r + 15.
std::string HalfCacheText();
// The text that draws the listed characters into cells 0, 1, ...: lines of
// nColumns characters.
std::string FullCacheText(const std::vector<FASTFONTENTRY>& vGlyph, int32_t nColumns);
// The characters of the order string added to the cache until it is full.
void PreloadFullCache(cFastFont& cache);

// Bytes before the first LF or the end.
int StrLineLen(const char* pText);
// The extent of a text in fixed layout: the longest line in characters
// (a double-byte character once, lines cut at 511 bytes) times the
// advance, and one line height per line, the last included.
void MeasureFixedText(const char* pText, int32_t nAdvance, int32_t nLineHeight, int32_t& nWidth,
                      int32_t& nHeight);
// The number of lines (LF count + 1).
int CountLines(const char* pText);

// A printf text cut to fit a buffer of nSize bytes, never inside a
// double-byte character.
std::string FormatFontText(size_t nSize, const char* pFormat, va_list args);
const size_t kDrawFSize = 256;
// Copies a text into a field of nSize bytes with its terminating zero, cut
// never inside a double-byte character.
void CopyFontText(char* pField, size_t nSize, const char* pText);
const size_t kDrawBoxFSize = 512;

// What a font's text layout needs to know of the font.
struct cFontLayout {
  int32_t nAdvance = 0;  // 0: proportional layout
  int32_t nLineHeight = 0;
  int32_t bKernBrackets = 0;   // "ＭＳ Ｐゴシック" with the centre flag off
  cFastFont* pHalf = nullptr;  // the caches in use, null without
  cFastFont* pFull = nullptr;
  int32_t bPictures = 0;  // lower-case letters come from the picture sheet
};

// Where the layout puts its characters.
class cGlyphSink {
 public:
  virtual ~cGlyphSink() = default;
  // A cache cell onto the destination at (x, y).
  virtual void CacheCell(cFastFont& cache, int32_t nCell, int x, int y) = 0;
  // A new double-byte glyph into its freshly added cell.
  virtual void RenderCell(cFastFont& cache, int32_t nCell, const char* pChar) = 0;
  // One character drawn by the font onto the target at (x, y).
  virtual void Glyph(int x, int y, const char* pChar, int nBytes) = 0;
  // Proportional layout: a whole line onto the target at (x, y).
  virtual void Line(int x, int y, const char* pLine, int nBytes) = 0;
  // Picture glyph k (a = 0) onto the picture surface at (x, y).
  virtual void Picture(int x, int y, int k) = 0;
};

// The text's characters: glyphs at (tx, ty) on the target, cached cells at
// (x, y) on the destination (bDest 0: no destination, no cache).
void LayoutText(const cFontLayout& font, const char* pText, int tx, int ty, int x, int y, int bDest,
                cGlyphSink& sink);
// The picture glyphs of the text, from (px, py).
void LayoutPictures(const cFontLayout& font, const char* pText, int px, int py, cGlyphSink& sink);

// Where a directly drawn glyph of nBytes bytes goes in its cell: centred
// by its measured size, or the plain offsets (single byte: advance / 8 and
// line height / 16 - 1; double byte: none).
void GlyphOffset(int32_t nAdvance, int32_t nLineHeight, int bCentre, int nBytes, int32_t nGlyphWidth,
                 int32_t nGlyphHeight, int& dx, int& dy);

// A box coordinate of 10000 centres the box on its picture.
const int kCentreBox = 10000;
int CentreBoxCoord(int v, int nSize, int nPictureSize);

// Where a text box goes: a width of 0 fits the indent and the text's
// width, a height of 0 the text's height; then 10000 centres on the box
// picture of nPicW x nPicH.
struct cBoxRect {
  int x, y, w, h;
};
cBoxRect FontBoxRect(int x, int y, int w, int h, int32_t nTextW, int32_t nTextH, int nIndent, int32_t nPicW,
                     int32_t nPicH);
