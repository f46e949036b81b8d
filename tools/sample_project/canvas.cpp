/*
 * Draws shapes, text and copied pictures into one row-by-row array of colour numbers. Three
 * methods write that array directly: Set and Fill, which clip to the picture, and MirrorCells,
 * which stays within whole cells of a row. The other shapes and the text go through Set or Fill,
 * so they need no bounds checks of their own and may be placed partly or wholly outside.
 */
#include "tools/sample_project/canvas.h"

#include <algorithm>
#include <cstdlib>

#include "tools/sample_project/pixel_font.h"

cCanvas::cCanvas(int nWidth, int nHeight, uint8_t byFill)
    : m_nWidth(nWidth), m_nHeight(nHeight), m_vPixel(static_cast<size_t>(nWidth) * nHeight, byFill) {}

uint8_t cCanvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return 0;
  return m_vPixel[static_cast<size_t>(y) * m_nWidth + x];
}

void cCanvas::Set(int x, int y, uint8_t c) {
  if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return;
  m_vPixel[static_cast<size_t>(y) * m_nWidth + x] = c;
}

void cCanvas::Fill(int x, int y, int w, int h, uint8_t c) {
  // Clips the rectangle before looping, so the inner loop can index without checks. Fill(-2, 0, 5,
  // 1, c) colours columns 0 to 2; a zero or negative size leaves the loops empty.
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + w, m_nWidth), y1 = std::min(y + h, m_nHeight);
  for (int j = y0; j < y1; ++j) {
    for (int i = x0; i < x1; ++i) m_vPixel[static_cast<size_t>(j) * m_nWidth + i] = c;
  }
}

void cCanvas::Frame(int x, int y, int w, int h, uint8_t c, int nThick) {
  Fill(x, y, w, nThick, c);
  Fill(x, y + h - nThick, w, nThick, c);
  Fill(x, y, nThick, h, c);
  Fill(x + w - nThick, y, nThick, h, c);
}

void cCanvas::Line(int x0, int y0, int x1, int y1, uint8_t c) {
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  // Bresenham's algorithm, with dy kept negative so that one error term serves every direction.
  // From (0,0) to (3,1) err starts at 2 and the pixels are (0,0), (1,0), (2,1), (3,1). Both ends
  // are drawn, and equal ends give one pixel.
  int err = dx + dy;
  for (;;) {
    Set(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

void cCanvas::Ellipse(int x, int y, int w, int h, uint8_t c) {
  if (w <= 0 || h <= 0) return;
  // Pixel centres in doubled coordinates: (2i + 1 - 2x - w)² h² + (...)² w² <= w² h².
  const int64_t ww = int64_t(w) * w, hh = int64_t(h) * h;
  for (int j = y; j < y + h; ++j) {
    int64_t dy = 2 * (j - y) + 1 - h;
    for (int i = x; i < x + w; ++i) {
      int64_t dx = 2 * (i - x) + 1 - w;
      // In a 4 × 4 box dx and dy run -3, -1, 1, 3. A corner gives 288 against a limit of 256 and
      // is left out; its neighbour gives 160 and is drawn. The products need 64 bits once the
      // sides pass about 215.
      if (dx * dx * hh + dy * dy * ww <= ww * hh) Set(i, j, c);
    }
  }
}

void cCanvas::Triangle(int x0, int y0, int x1, int y1, int x2, int y2, uint8_t c) {
  int minX = std::min({x0, x1, x2}), maxX = std::max({x0, x1, x2});
  int minY = std::min({y0, y1, y2}), maxY = std::max({y0, y1, y2});
  // Edge functions at pixel centres, in doubled coordinates.
  auto edge = [](int ax, int ay, int bx, int by, int px, int py) {
    return int64_t(2 * bx - 2 * ax) * (py - 2 * ay) - int64_t(2 * by - 2 * ay) * (px - 2 * ax);
  };
  for (int j = minY; j <= maxY; ++j) {
    for (int i = minX; i <= maxX; ++i) {
      int px = 2 * i + 1, py = 2 * j + 1;
      int64_t e0 = edge(x0, y0, x1, y1, px, py), e1 = edge(x1, y1, x2, y2, px, py);
      int64_t e2 = edge(x2, y2, x0, y0, px, py);
      // Accepts all signs positive or all negative, so the corners may be given clockwise or
      // anticlockwise.
      if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0)) Set(i, j, c);
    }
  }
}

void cCanvas::Gradient(int x, int y, int w, int h, uint8_t c0, uint8_t c1) {
  int nSteps = std::abs(c1 - c0) + 1;
  for (int j = 0; j < h; ++j) {
    // Shares the rows evenly among the colours: from 2 to 4 over 6 rows gives 2, 2, 3, 3, 4, 4. As
    // j stays below h, k stays below nSteps and never passes c1.
    int k = j * nSteps / h;
    Fill(x, y + j, w, 1, static_cast<uint8_t>(c0 <= c1 ? c0 + k : c0 - k));
  }
}

void cCanvas::Blit(const cCanvas& src, int sx, int sy, int w, int h, int dx, int dy, bool bTransparent) {
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      // Source positions outside src read as 0, so an opaque copy writes colour 0 there.
      uint8_t c = src.At(sx + i, sy + j);
      if (bTransparent && c == 0) continue;
      Set(dx + i, dy + j, c);
    }
  }
}

void cCanvas::MirrorCells(int nCell) {
  for (int y = 0; y < m_nHeight; ++y) {
    uint8_t* row = &m_vPixel[static_cast<size_t>(y) * m_nWidth];
    // nCell must be above 0, since x advances by it. Columns left over at the right, too few for a
    // whole cell, stay as they are.
    for (int x = 0; x + nCell <= m_nWidth; x += nCell) std::reverse(row + x, row + x + nCell);
  }
}

void cCanvas::Recolor(int x, int y, int w, int h, uint8_t a, uint8_t b) {
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) {
      if (At(i, j) == a) Set(i, j, b);
    }
  }
}

int cCanvas::TextXY(int x, int y, const std::string& str, uint8_t c, int nScaleX, int nScaleY) {
  int cx = x;
  for (char ch : str) {
    const uint8_t* rows = GlyphRows(ch);
    if (rows) {
      for (int r = 0; r < kGlyphHeight; ++r) {
        for (int b = 0; b < kGlyphWidth; ++b) {
          if (rows[r] & (0x10 >> b)) Fill(cx + b * nScaleX, y + r * nScaleY, nScaleX, nScaleY, c);
        }
      }
    }
    // A character without a glyph still advances, leaving a gap. The advance includes the spacing
    // after the last character, which TextWidth leaves out.
    cx += kGlyphAdvance * nScaleX;
  }
  return cx - x;
}

int cCanvas::ShadowText(int x, int y, const std::string& str, uint8_t c, uint8_t s, int nScale) {
  Text(x + nScale, y + nScale, str, s, nScale);
  return Text(x, y, str, c, nScale);
}

int cCanvas::SmallNumber(int x, int y, int nValue, uint8_t c) {
  // The sign is dropped: -12 is drawn as 12 and is 7 pixels wide, two digits of 3 and one gap.
  std::string digits = std::to_string(nValue < 0 ? -nValue : nValue);
  int cx = x;
  for (char ch : digits) {
    const uint8_t* rows = SmallDigitRows(ch - '0');
    for (int r = 0; r < kSmallDigitHeight; ++r) {
      for (int b = 0; b < kSmallDigitWidth; ++b) {
        if (rows[r] & (0x4 >> b)) Set(cx + b, y + r, c);
      }
    }
    cx += kSmallDigitWidth + 1;
  }
  return cx - x - 1;
}

int TextWidth(const std::string& str, int nScale) {
  // The last character's spacing column is not counted.
  return str.empty() ? 0 : (static_cast<int>(str.size()) * kGlyphAdvance - 1) * nScale;
}

int SmallNumberWidth(int nValue) {
  return static_cast<int>(std::to_string(nValue < 0 ? -nValue : nValue).size()) * (kSmallDigitWidth + 1) - 1;
}
