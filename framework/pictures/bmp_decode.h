// The BMP decoder over bytes in memory: both headers (the old 12-byte core
// header, the 40-byte information header and its longer V4 and V5 forms),
// the colour table, and uncompressed rows of 1, 4, 8, 16, 24 or 32 bits per
// pixel (16 and 32 bits also with bit-field masks), stored bottom-up or
// top-down. Run-length and embedded JPEG or PNG data are refused.
//
// Everything is checked against the bytes before anything is allocated or
// written: a damaged file gives an error, never a half-decoded picture.
//
//   BmpImage img;
//   eBmpError e = DecodeBmp(pBytes, nSize, img, true);
//   if (e != eBmpError::None) Report("%s", BmpErrorText(e));
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/pictures/pixel_view.h"

enum class eBmpError {
  None,
  Truncated,   // the data ends before a header, the colour table or the rows
  NotBmp,      // no "BM" signature
  BadHeader,   // an information header of unknown size
  Compressed,  // run-length, JPEG, PNG or bit fields outside 16 and 32 bits
  BadDepth,    // bits per pixel other than 1, 4, 8, 16, 24, 32, or an index
               // picture asked of a colour one
  BadSize,     // width or height 0 or negative (height may be negative only
               // for top-down rows)
  TooLarge,    // beyond the limits below
  BadOffset,   // the pixel data would start inside the headers
};
const char* BmpErrorText(eBmpError e);

// Limits that keep a damaged or hostile header from asking for more memory
// than a 32-bit program has: each side at most 32768 pixels and at most
// 64 Mi pixels (256 MiB at four bytes a pixel) in all.
const int32_t kBmpMaxSide = 32768;
const uint64_t kBmpMaxPixels = 64ull * 1024 * 1024;

struct BmpHeader {
  uint32_t dwPixelOffset = 0;  // where the rows start (the file header's)
  uint32_t dwInfoSize = 0;     // size of the information header
  int32_t nWidth = 0;
  int32_t nHeight = 0;  // number of rows, positive
  bool bTopDown = false;
  uint16_t wBitCount = 0;
  uint32_t dwCompression = 0;  // 0 none, 3 bit fields
  uint32_t dwColorsUsed = 0;
  uint32_t dwMask[4] = {};  // red, green, blue, alpha (16 and 32 bits)
  uint64_t nTableOffset = 0;
  uint32_t nTableEntries = 0;    // min(256, 2^bits, stored count)
  uint32_t nTableEntrySize = 4;  // 3 in the core header's table
  uint64_t nRowBytes = 0;        // one stored row with its filler
};

// Reads both headers and locates the colour table. Only what the colour
// table needs is checked here; CheckBmpPixels checks the rest.
eBmpError ReadBmpHeader(const uint8_t* pData, size_t nSize, BmpHeader& h);
// Reads the colour table into pTable (room for 256): the number of entries,
// or -1 when the table runs past the data.
int ReadBmpColorTable(const uint8_t* pData, size_t nSize, const BmpHeader& h, BmpColor* pTable);
// Checks that the rows can be decoded: form, depth, size and that every row
// lies inside the data (the last row's filler may be missing).
eBmpError CheckBmpPixels(size_t nSize, const BmpHeader& h);
// Decodes the rows into dst, which must be h.nWidth by h.nHeight; the
// picture's top row becomes dst's row 0. An Index8 view takes the stored
// indexes of a 1, 4 or 8-bit picture; colour views take colours, index
// pictures through pTable (indexes beyond nTable give black). The fourth
// byte of a Bgrx32 view is the stored fourth byte of 32-bit rows, the alpha
// of bit-field rows with an alpha mask, else 0. Runs CheckBmpPixels first.
eBmpError DecodeBmpPixels(const uint8_t* pData, size_t nSize, const BmpHeader& h, const BmpColor* pTable,
                          int nTable, const PixelView& dst);

// A decoded picture with its rows top-down and no filler.
struct BmpImage {
  int32_t nWidth = 0;
  int32_t nHeight = 0;
  ePixelFormat format = ePixelFormat::Bgrx32;
  std::vector<uint8_t> vPixels;
  std::vector<BmpColor> vTable;  // the file's colour table

  PixelView View() {
    PixelView v;
    v.pBits = vPixels.data();
    v.nWidth = nWidth;
    v.nHeight = nHeight;
    v.nPitch = static_cast<ptrdiff_t>(nWidth) * BytesPerPixel(format);
    v.format = format;
    return v;
  }
};

// Decodes a whole file: with bKeepIndex, 1, 4 and 8-bit pictures as Index8
// with their colour table; every other picture as Bgrx32. On failure the
// image is left empty.
eBmpError DecodeBmp(const uint8_t* pData, size_t nSize, BmpImage& img, bool bKeepIndex);
