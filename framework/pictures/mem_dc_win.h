// The GDI drawing surface of the editor's windows and canvases: a memory
// device context holding a DIB section whose pixels the program can also
// touch directly (View), optionally with a black-and-white mask picture for
// transparent drawing; and the loader of BMP files into it.
//
// An owner may also put a window's own device context into m_hDC, with no
// bitmap, and use the surface only as the destination of blits, lines and
// text (copies to a window); Release then leaves that context to its owner.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "framework/pictures/pixel_view.h"

// One picture to load (a record of the editor's picture tables).
struct BmpLoadInfo {
  char szPath[260];       // relative to the project folder; "E": an empty picture
  uint32_t dwEmptyDepth;  // bits per pixel of an empty picture
  uint32_t bMask;         // non-zero: also build the mask picture
  int32_t nMirrorW;       // non-zero: mirror every cell of this width
  int32_t nMirrorH;       // non-zero: mirror every cell of this height
  int32_t nEmptyW, nEmptyH;
};

// The largest BMP file the loader reads: the largest picture the decoder
// accepts (kBmpMaxPixels at 32 bits) with room for its headers.
const size_t kBmpMaxFileBytes = 257u * 1024 * 1024;

// The hash of a BMP file's bytes (never 0).
uint64_t BmpBytesHash(const std::vector<uint8_t>& vFile);
// That hash together with everything else a load of the file depends on
// (the load's parameters, the project palette and the transparent
// colour): two loads with equal fingerprints make equal pictures.
uint64_t BmpLoadFingerprint(uint64_t qwBytesHash, const BmpLoadInfo& info);

class cMemDC {
 public:
  cMemDC() = default;
  ~cMemDC();
  cMemDC(const cMemDC&) = delete;
  cMemDC& operator=(const cMemDC&) = delete;

  // A white top-down picture of w x h at nBits (8: the project palette with
  // entry 0 black and 255 white), with a mask of the same form when bMask.
  // Releases what the surface held first. 1, or 0 with the surface empty.
  int CreateDib(int w, int h, int nBits, int bMask);
  // Loads a BMP file of 8, 24 or 32 bits per pixel (8-bit pictures keep
  // their indexes into the project palette), mirrors its cells, builds the
  // mask and blackens the transparent colour. 1, or 0 with the surface
  // empty, an error box for most failures and a report line for every one;
  // *pBoxed (when given) tells whether a box was shown.
  int LoadBmpFile(const BmpLoadInfo& info, bool* pBoxed = nullptr);
  // The same from a file already read (pPath names it in the messages).
  int LoadBmpBytes(const char* pPath, const std::vector<uint8_t>& vFile, const BmpLoadInfo& info,
                   bool* pBoxed = nullptr);
  int LoadBmpFileEx(const char* pPath, uint32_t dwEmptyDepth, uint32_t bMask, int32_t nMirrorW,
                    int32_t nMirrorH);
  // Frees the bitmaps and the contexts the surface made; the font and the
  // pen stay.
  void Release();

  // Copies from src into this surface: through the source's mask (AND,
  // then OR) when it has one and bNoMask is 0, else a plain copy.
  BOOL Blt(int x, int y, int w, int h, const cMemDC& src, int sx, int sy, int bNoMask);
  BOOL StretchBlt(int x, int y, int w, int h, const cMemDC& src, int sx, int sy, int sw, int sh, int bNoMask);
  // Fills every row with a line of the colour (the pen stays selected).
  void Fill(COLORREF color);
  void FillRgb(const BmpColor& color);
  // Normal weight, Shift-JIS; the surface's font from now on, or null.
  HFONT SetFont(const char* pFace, int nWidth, int nHeight);
  // Line by line at '\n', 20 pixels apart.
  void Text(int x, int y, const char* pText, COLORREF color, int nBkMode);
  // printf-style, at most 559 characters, white on a transparent background.
  void TextF(int x, int y, const char* pFormat, ...) __attribute__((format(printf, 4, 5)));
  int SetPen(int nStyle, int nWidth, COLORREF color);
  void DeletePen();
  // The end point itself is not drawn.
  BOOL Line(int x1, int y1, int x2, int y2);
  BOOL Rect(int x, int y, int w, int h);
  void Grid(int x, int y, int w, int h, int cw, int ch, COLORREF color);

  // The pixels of the picture and of its mask (pBits null when absent).
  PixelView View() const { return ViewOf(m_pBits); }
  PixelView MaskView() const { return ViewOf(m_pMaskBits); }

  HDC m_hDC = nullptr;
  HBITMAP m_hBmp = nullptr;
  HGDIOBJ m_hOldBmp = nullptr;
  BITMAP m_Bmp = {};
  uint8_t* m_pBits = nullptr;
  int m_nWidth = 0;
  int m_nHeight = 0;
  HFONT m_hFont = nullptr;
  HDC m_hMaskDC = nullptr;
  HBITMAP m_hMaskBmp = nullptr;
  HGDIOBJ m_hOldMaskBmp = nullptr;
  uint8_t* m_pMaskBits = nullptr;
  HPEN m_hPen = nullptr;
  HGDIOBJ m_hOldPen = nullptr;
  // What a loaded picture was made from (BmpLoadFingerprint); 0 for any
  // other surface.
  uint64_t m_qwSource = 0;

 private:
  PixelView ViewOf(uint8_t* pBits) const;
  int LoadRefused(const char* pPath, const char* pReason, bool bUnsupported, bool* pBoxed);
};
