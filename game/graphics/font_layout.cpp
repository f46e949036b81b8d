/*
 * Works out where each character of a text goes and tells a glyph sink, without touching the
 * display itself. LayoutText walks the bytes once, moving a pen by the advance per character and
 * by the line height per LF; a character becomes a cache cell, a directly drawn glyph or a gap. A
 * double-byte character missing from the cache is added on the way, so drawing text can change the
 * cache. LayoutPictures walks the same text with the same steps for the letters left out, and the
 * two must stay alike.
 */
#include "game/graphics/font_layout.h"

#include <algorithm>
#include <cstring>

#include "base/mb_text.h"
#include "base/report.h"

// The order fixes the cells: pre-loading into an empty cache puts the nth character in cell n,
// counted from 0.
const char kGlyphOrder[] =
    "０１２３４５６７８９ー～、。．！？「」（）｛｝・…※→↑↓←＋－＝○●×ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴ"
    "ＵＶＷＸＹＺ"
    "ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚあいうえおかきくけこさしすせそたちつてとなにぬねのは"
    "ひふへほまみむめも"
    "やゆよらりるれろわをんがぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉっゃゅょアイウエオカキ"
    "クケコサシスセソタチ"
    "ツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲンガギグゲゴザジズゼゾダヂヅデトバビブベボヴパピ"
    "プペポァィゥェォッャュョ"
    "□■☆★％＆＜＞：";

namespace {

const int kMaxFixedLine = 511;

bool SameChar(const char* pKey, const char* pChar) {
  return pKey[0] == pChar[0] && pKey[1] == pChar[1];
}

bool IsFullBracket(const char* p) {
  static const char* const kBrackets[] = {"（", "）", "｛", "｝"};
  for (const char* pB : kBrackets)
    if (SameChar(pB, p)) return true;
  return false;
}

bool IsHalfBracket(char c) {
  return c == '(' || c == ')' || c == '{' || c == '}';
}

}  // namespace

// --- cFastFont ------------------------------------------------------------------

void cFastFont::Init(int32_t nKind, int32_t nCellWidth, int32_t nCellHeight, int32_t nColumns,
                     int32_t nRows) {
  m_nKind = nKind;
  m_nCellWidth = nCellWidth;
  m_nCellHeight = nCellHeight;
  m_nColumns = std::max(nColumns, 0);
  m_nRows = std::max(nRows, 0);
  m_nCapacity = m_nColumns * m_nRows;
  m_vGlyph.clear();
  // Only the double-byte kind lists its glyphs; a single-byte cell is the byte itself.
  m_vGlyph.reserve(static_cast<size_t>(m_nKind == kFull ? m_nCapacity : 0));
  m_nCount = 0;
}

int32_t cFastFont::Add(const char* pChar) {
  // A full cache refuses the character; nothing is evicted, so cell numbers once given stay valid
  // until the list is cleared.
  if (m_nCount >= m_nCapacity) return -1;
  FASTFONTENTRY entry = {};
  entry.szKey[0] = pChar[0];
  entry.szKey[1] = pChar[1];
  entry.nCell = m_nCount;
  entry.nX = CellX(m_nCount);
  entry.nY = CellY(m_nCount);
  m_vGlyph.push_back(entry);
  return m_nCount++;
}

int32_t cFastFont::Find(const char* pChar) const {
  for (const FASTFONTENTRY& entry : m_vGlyph)
    if (SameChar(entry.szKey, pChar)) return entry.nCell;
  return -1;
}

void FullCacheSize(int bDirect3D, int32_t nBackWidth, int32_t nBackHeight, int32_t nAdvance,
                   int32_t nLineHeight, int32_t& nColumns, int32_t& nRows) {
  nColumns = 0;
  nRows = 0;
  // Avoids dividing by 0; the 0 x 0 cache that results refuses every Add.
  if (nAdvance <= 0 || nLineHeight <= 0) return;
  if (bDirect3D) {
    // An advance of 16 fits 64 times in 1024 and is held to 32; one of 40 gives 25.
    nColumns = std::min(1024 / nAdvance, 32);
    nRows = std::min(1024 / nLineHeight, 32);
  } else {
    nColumns = std::min(nBackWidth / nAdvance, 32);
    nRows = std::min(nBackHeight / nLineHeight, 30);
  }
}

std::string HalfCacheText() {
  // Row 0 stays blank, since its bytes include the zero that would end the text and the LF that
  // would break the line.
  std::string text = "\n";
  for (int r = 1; r < 16; ++r) {
    for (int c = 0; c < 16; ++c) text += static_cast<char>(16 * r + c);
    text += '\n';
  }
  return text;
}

std::string FullCacheText(const std::vector<FASTFONTENTRY>& vGlyph, int32_t nColumns) {
  std::string text;
  int32_t nInLine = 0;
  for (const FASTFONTENTRY& entry : vGlyph) {
    text.append(entry.szKey, 2);
    // The LF after a full line brings the pen back to column 0, so glyph n lands in cell n again.
    if (++nInLine == nColumns) {
      text += '\n';
      nInLine = 0;
    }
  }
  return text;
}

void PreloadFullCache(cFastFont& cache) {
  // Every character takes a cell, the second "ト" too.
  for (const char* p = kGlyphOrder; *p != '\0' && cache.Add(p) >= 0; p += 2) {
  }
}

// --- Measuring ------------------------------------------------------------------

int StrLineLen(const char* pText) {
  const char* pEnd = std::strchr(pText, '\n');
  return static_cast<int>(pEnd != nullptr ? pEnd - pText : std::strlen(pText));
}

int CountLines(const char* pText) {
  int n = 1;
  for (const char* p = pText; *p != '\0'; ++p)
    if (*p == '\n') ++n;
  return n;
}

void MeasureFixedText(const char* pText, int32_t nAdvance, int32_t nLineHeight, int32_t& nWidth,
                      int32_t& nHeight) {
  int nMost = 0;
  int nLines = 0;
  for (const char* p = pText;; ++nLines) {
    const int nLen = StrLineLen(p);
    const std::string line(p, static_cast<size_t>(nLen));
    // With "AB\nC", an advance of 16 and a line height of 16, the longest line has 2 characters:
    // 32 x 32.
    nMost = std::max(nMost, CountMbChars(line.substr(0, MbPrefixBytes(line, kMaxFixedLine))));
    p += nLen;
    if (*p == '\0') {
      ++nLines;
      break;
    }
    ++p;
  }
  nWidth = nMost * nAdvance;
  nHeight = nLines * nLineHeight;
}

void CopyFontText(char* pField, size_t nSize, const char* pText) {
  const std::string text(pText);
  // nSize must be at least 1, or the subtraction wraps round.
  const size_t n = MbPrefixBytes(text, nSize - 1);
  std::memcpy(pField, text.data(), n);
  pField[n] = '\0';
}

std::string FormatFontText(size_t nSize, const char* pFormat, va_list args) {
  return CutToFit(StrFormatV(pFormat, args), nSize);
}

// --- Layout ---------------------------------------------------------------------

void LayoutText(const cFontLayout& font, const char* pText, int tx, int ty, int x, int y, int bDest,
                cGlyphSink& sink) {
  // Proportional text goes out a line at a time, so neither cache, pictures nor bracket shift
  // applies.
  if (font.nAdvance == 0) {
    int cy = 0;
    for (const char* p = pText;; cy += font.nLineHeight) {
      const int nLen = StrLineLen(p);
      sink.Line(tx, ty + cy, p, nLen);
      p += nLen;
      if (*p == '\0') break;
      ++p;
    }
    return;
  }
  const bool bHalf = bDest && font.pHalf != nullptr;
  const bool bFull = bDest && font.pFull != nullptr;
  int cx = 0;
  int cy = 0;
  for (const char* p = pText; *p != '\0';) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (IsMbPair(p)) {
      if (!SameChar(p, "　")) {
        const int k = font.bKernBrackets && IsFullBracket(p) ? font.nAdvance / 4 : 0;
        if (bFull) {
          int32_t nCell = font.pFull->Find(p);
          if (nCell < 0) {
            // First use of the character: it gets a cell and is rendered there once, then is
            // blitted like the others. With the cache full, the glyph is drawn directly each time.
            nCell = font.pFull->Add(p);
            if (nCell >= 0) sink.RenderCell(*font.pFull, nCell, p);
          }
          if (nCell >= 0)
            sink.CacheCell(*font.pFull, nCell, x + cx, y + cy);
          else
            sink.Glyph(tx + cx, ty + cy, p, 2);
        } else {
          sink.Glyph(tx + cx + k, ty + cy, p, 2);
        }
      }
      cx += font.nAdvance;
      p += 2;
      continue;
    }
    ++p;
    if (c == '\n') {
      cx = 0;
      cy += font.nLineHeight;
      continue;
    }
    // Spaces and picture letters send nothing but still move the pen, which leaves the gap
    // LayoutPictures fills.
    if (c != ' ' && !(c >= 'a' && c <= 'z' && font.bPictures)) {
      if (bHalf) {
        sink.CacheCell(*font.pHalf, c, x + cx, y + cy);
      } else {
        // A directly drawn bracket moves right by a quarter of the advance, 4 pixels for 16.
        const int k = font.bKernBrackets && IsHalfBracket(static_cast<char>(c)) ? font.nAdvance / 4 : 0;
        sink.Glyph(tx + cx + k, ty + cy, p - 1, 1);
      }
    }
    cx += font.nAdvance;
  }
}

void LayoutPictures(const cFontLayout& font, const char* pText, int px, int py, cGlyphSink& sink) {
  if (!font.bPictures || font.nAdvance == 0) return;
  int cx = 0;
  int cy = 0;
  for (const char* p = pText; *p != '\0';) {
    const size_t nBytes = MbCharBytes(p);
    const char c = *p;
    p += nBytes;
    if (c == '\n') {
      cx = 0;
      cy += font.nLineHeight;
      continue;
    }
    if (nBytes == 1 && c >= 'a' && c <= 'z') sink.Picture(px + cx, py + cy, c - 'a');
    cx += font.nAdvance;
  }
}

void GlyphOffset(int32_t nAdvance, int32_t nLineHeight, int bCentre, int nBytes, int32_t nGlyphWidth,
                 int32_t nGlyphHeight, int& dx, int& dy) {
  if (bCentre) {
    // Each half is rounded down by itself: a glyph 7 wide in an advance of 16 starts at 8 - 3 = 5.
    dx = (nAdvance >> 1) - (nGlyphWidth >> 1);
    dy = (nLineHeight >> 1) - (nGlyphHeight >> 1);
  } else if (nBytes == 1) {
    dx = nAdvance >> 3;
    dy = (nLineHeight >> 4) - 1;
  } else {
    dx = 0;
    dy = 0;
  }
}

int CentreBoxCoord(int v, int nSize, int nPictureSize) {
  return v == kCentreBox ? (nPictureSize >> 1) - (nSize >> 1) : v;
}

cBoxRect FontBoxRect(int x, int y, int w, int h, int32_t nTextW, int32_t nTextH, int nIndent, int32_t nPicW,
                     int32_t nPicH) {
  // Sizes are settled first, as centring needs them: a 200-wide box on a 640-wide picture starts
  // at 320 - 100 = 220.
  if (w == 0) w = nIndent + nTextW;
  if (h == 0) h = nTextH;
  return {CentreBoxCoord(x, w, nPicW), CentreBoxCoord(y, h, nPicH), w, h};
}
