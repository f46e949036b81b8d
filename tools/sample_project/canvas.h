// An 8-bit picture of the project palette being drawn: one colour number
// per pixel, colour 0 the transparent colour. Every drawing call clips to
// the picture and works in whole numbers only, so the same calls give the
// same pixels on every build machine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class cCanvas {
 public:
  cCanvas(int nWidth, int nHeight, uint8_t byFill = 0);

  int Width() const { return m_nWidth; }
  int Height() const { return m_nHeight; }
  // Colour 0 outside the picture.
  uint8_t At(int x, int y) const;
  void Set(int x, int y, uint8_t c);
  // Top row first.
  const std::vector<uint8_t>& Pixels() const { return m_vPixel; }

  void Fill(int x, int y, int w, int h, uint8_t c);
  // A rectangle's outline, nThick pixels inside its edges.
  void Frame(int x, int y, int w, int h, uint8_t c, int nThick = 1);
  void Line(int x0, int y0, int x1, int y1, uint8_t c);
  // The ellipse inscribed in a rectangle, filled.
  void Ellipse(int x, int y, int w, int h, uint8_t c);
  // A filled triangle (pixel centres inside or on its edges).
  void Triangle(int x0, int y0, int x1, int y1, int x2, int y2, uint8_t c);
  // Rows from colour c0 at the top to c1 at the bottom, stepping through the
  // colour numbers between them.
  void Gradient(int x, int y, int w, int h, uint8_t c0, uint8_t c1);
  // Copies a rectangle of another picture; with bTransparent its colour-0
  // pixels are left out.
  void Blit(const cCanvas& src, int sx, int sy, int w, int h, int dx, int dy, bool bTransparent);
  // Every block of nCell columns turned left to right in place.
  void MirrorCells(int nCell);
  // Every pixel of colour a becomes b inside a rectangle.
  void Recolor(int x, int y, int w, int h, uint8_t a, uint8_t b);

  // Text in the 5 × 7 font of pixel_font.h, each font pixel nScale × nScale;
  // lower-case letters are drawn as capitals. Returns the advance.
  int Text(int x, int y, const std::string& str, uint8_t c, int nScale = 1) {
    return TextXY(x, y, str, c, nScale, nScale);
  }
  // The same with font pixels of nScaleX × nScaleY.
  int TextXY(int x, int y, const std::string& str, uint8_t c, int nScaleX, int nScaleY);
  // The same with a one-pixel (× nScale) shadow of colour s right and below.
  int ShadowText(int x, int y, const std::string& str, uint8_t c, uint8_t s, int nScale = 1);
  // A number in the 3 × 5 digits, for labels inside small cells.
  int SmallNumber(int x, int y, int nValue, uint8_t c);

 private:
  int m_nWidth;
  int m_nHeight;
  std::vector<uint8_t> m_vPixel;
};

// The width of a text in the 5 × 7 font at a scale.
int TextWidth(const std::string& str, int nScale = 1);
int SmallNumberWidth(int nValue);
