/*
 * Turns the bytes of a BMP file into pixels in three stages that share one BmpHeader.
 * ReadBmpHeader fills it from either header form, ReadBmpColorTable copies the colours it locates,
 * and DecodeBmpPixels converts the rows into the caller's view after CheckBmpPixels has compared
 * the header with the data size. DecodeBmp runs all stages and owns the result. Offsets and sizes
 * are summed in 64 bits, so that large header values cannot wrap past a bounds check.
 */
#include "framework/pictures/bmp_decode.h"

#include <algorithm>
#include <cstring>

namespace {

const uint32_t kFileHeaderSize = 14;
const uint32_t kCoreHeaderSize = 12;
const uint32_t kInfoHeaderSize = 40;
const uint32_t kBiRgb = 0;
const uint32_t kBiBitFields = 3;

uint16_t U16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t U32(const uint8_t* p) {
  // Each byte is widened before its shift; p[3] << 24 as a plain int could run into the sign bit.
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// One colour channel of a bit-field pixel: its lowest bit and how many
// bits it has (only the lowest run of a broken, non-contiguous mask counts).
struct Channel {
  uint32_t shift = 0;
  uint32_t bits = 0;
};

// Mask 0x7C00 gives shift 10 and 5 bits. A zero mask gives no bits, which also keeps the first
// loop from running forever.
Channel MakeChannel(uint32_t mask) {
  Channel c;
  if (mask == 0) return c;
  while (!(mask & 1u)) {
    mask >>= 1;
    ++c.shift;
  }
  while (c.bits < 32 && (mask & 1u)) {
    mask >>= 1;
    ++c.bits;
  }
  return c;
}

uint8_t TakeChannel(uint32_t px, const Channel& c) {
  if (c.bits == 0) return 0;
  // Needs 64 bits, because a channel may be 32 bits wide and a 32-bit shift by 32 is undefined.
  const uint64_t max = (uint64_t{1} << c.bits) - 1;
  const uint64_t v = (uint64_t{px} >> c.shift) & max;
  // Wide channels keep their top eight bits: of 10 bits, 1023 becomes 255.
  if (c.bits >= 8) return static_cast<uint8_t>(v >> (c.bits - 8));
  // Narrow channels are stretched to 0..255 with rounding: a 5-bit 16 gives (4080 + 15) / 31 =
  // 132, and 31 gives exactly 255.
  return static_cast<uint8_t>((v * 255 + max / 2) / max);
}

bool KnownDepth(uint16_t w) {
  return w == 1 || w == 4 || w == 8 || w == 16 || w == 24 || w == 32;
}

// Writes one pixel of a colour picture into a colour view.
inline void PutColor(uint8_t* p, ePixelFormat format, uint8_t b, uint8_t g, uint8_t r, uint8_t a) {
  p[0] = b;
  p[1] = g;
  p[2] = r;
  if (format == ePixelFormat::Bgrx32) p[3] = a;
}

}  // namespace

const char* BmpErrorText(eBmpError e) {
  switch (e) {
    case eBmpError::None:
      return "no error";
    case eBmpError::Truncated:
      return "the file ends too early";
    case eBmpError::NotBmp:
      return "not a BMP file";
    case eBmpError::BadHeader:
      return "unknown header size";
    case eBmpError::Compressed:
      return "compressed pixel data";
    case eBmpError::BadDepth:
      return "unsupported bits per pixel";
    case eBmpError::BadSize:
      return "bad width or height";
    case eBmpError::TooLarge:
      return "picture too large";
    case eBmpError::BadOffset:
      return "pixel data inside the header";
  }
  return "unknown error";
}

eBmpError ReadBmpHeader(const uint8_t* pData, size_t nSize, BmpHeader& h) {
  h = BmpHeader();
  // The 4 extra bytes are the size field of the information header, which is read before that
  // header's length is known.
  if (nSize < kFileHeaderSize + 4) return eBmpError::Truncated;
  if (pData[0] != 'B' || pData[1] != 'M') return eBmpError::NotBmp;
  h.dwPixelOffset = U32(pData + 10);
  const uint8_t* pInfo = pData + kFileHeaderSize;
  h.dwInfoSize = U32(pInfo);
  if (h.dwInfoSize != kCoreHeaderSize && h.dwInfoSize < kInfoHeaderSize) return eBmpError::BadHeader;
  if (uint64_t{kFileHeaderSize} + h.dwInfoSize > nSize) return eBmpError::Truncated;

  uint64_t nTable = kFileHeaderSize + uint64_t{h.dwInfoSize};
  if (h.dwInfoSize == kCoreHeaderSize) {
    h.nWidth = U16(pInfo + 4);
    h.nHeight = U16(pInfo + 6);
    h.wBitCount = U16(pInfo + 10);
    h.nTableEntrySize = 3;
  } else {
    h.nWidth = static_cast<int32_t>(U32(pInfo + 4));
    const int32_t nHeight = static_cast<int32_t>(U32(pInfo + 8));
    h.bTopDown = nHeight < 0;
    // INT32_MIN has no positive twin; it stays negative and is refused.
    h.nHeight = nHeight < 0 && nHeight != INT32_MIN ? -nHeight : nHeight;
    h.wBitCount = U16(pInfo + 14);
    h.dwCompression = U32(pInfo + 16);
    h.dwColorsUsed = U32(pInfo + 32);
    if (h.dwCompression == kBiBitFields && (h.wBitCount == 16 || h.wBitCount == 32)) {
      // The 40-byte header keeps its three masks behind it; longer ones
      // hold them (and, from 56 bytes on, the alpha mask) inside.
      const uint8_t* pMasks = pInfo + kInfoHeaderSize;
      if (h.dwInfoSize == kInfoHeaderSize) {
        // The masks lie outside the stated header size here, so they need their own bounds check,
        // and the colour table moves 12 bytes further on.
        if (nTable + 12 > nSize) return eBmpError::Truncated;
        nTable += 12;
      } else if (h.dwInfoSize < kInfoHeaderSize + 12) {
        return eBmpError::BadHeader;
      }
      for (int i = 0; i < 3; ++i) h.dwMask[i] = U32(pMasks + 4 * i);
      if (h.dwInfoSize >= kInfoHeaderSize + 16) h.dwMask[3] = U32(pMasks + 12);
    } else if (h.wBitCount == 16) {
      // Without stored masks a 16-bit pixel is 5-5-5, so DecodeBmpPixels can take it through the
      // same channel code as bit fields.
      h.dwMask[0] = 0x7C00;
      h.dwMask[1] = 0x03E0;
      h.dwMask[2] = 0x001F;
    }
  }
  h.nTableOffset = nTable;
  uint32_t nEntries = h.wBitCount <= 8 ? (1u << h.wBitCount) : 256;
  // A stored count can only shrink the table of an index picture: 4 bits with a count of 20 still
  // give 16 entries. Above 8 bits there is a table only when a count is stored, cut to 256.
  if (h.dwColorsUsed != 0) nEntries = std::min(nEntries, h.dwColorsUsed);
  if (h.wBitCount > 8 && h.dwColorsUsed == 0) nEntries = 0;
  h.nTableEntries = std::min<uint32_t>(nEntries, 256);
  // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 * 4 gives 16
  // bytes. The width is clamped because CheckBmpPixels has not refused negative ones yet.
  h.nRowBytes = (uint64_t{static_cast<uint32_t>(std::max(h.nWidth, 0))} * h.wBitCount + 31) / 32 * 4;
  return eBmpError::None;
}

int ReadBmpColorTable(const uint8_t* pData, size_t nSize, const BmpHeader& h, BmpColor* pTable) {
  // Tested for the whole table before the first entry is written, so a failure leaves pTable as it
  // was.
  if (h.nTableOffset + uint64_t{h.nTableEntries} * h.nTableEntrySize > nSize) return -1;
  const uint8_t* p = pData + h.nTableOffset;
  for (uint32_t i = 0; i < h.nTableEntries; ++i, p += h.nTableEntrySize) {
    pTable[i].b = p[0];
    pTable[i].g = p[1];
    pTable[i].r = p[2];
    pTable[i].a = h.nTableEntrySize == 4 ? p[3] : 0;
  }
  return static_cast<int>(h.nTableEntries);
}

eBmpError CheckBmpPixels(size_t nSize, const BmpHeader& h) {
  if (h.dwCompression != kBiRgb &&
      !(h.dwCompression == kBiBitFields && (h.wBitCount == 16 || h.wBitCount == 32))) {
    return eBmpError::Compressed;
  }
  if (!KnownDepth(h.wBitCount)) return eBmpError::BadDepth;
  // Must come before the tests below, which cast both sides to unsigned and use nHeight - 1.
  if (h.nWidth <= 0 || h.nHeight <= 0) return eBmpError::BadSize;
  // Both limits are needed: 32768 by 32768 passes the side test but has 1024 Mi pixels. 8192 by
  // 8192 is exactly 64 Mi and is accepted.
  if (h.nWidth > kBmpMaxSide || h.nHeight > kBmpMaxSide ||
      uint64_t{static_cast<uint32_t>(h.nWidth)} * static_cast<uint32_t>(h.nHeight) > kBmpMaxPixels) {
    return eBmpError::TooLarge;
  }
  uint64_t nHeaders = uint64_t{kFileHeaderSize} + h.dwInfoSize;
  if (h.dwCompression == kBiBitFields && h.dwInfoSize == kInfoHeaderSize) nHeaders += 12;  // the masks
  if (h.dwPixelOffset < nHeaders) return eBmpError::BadOffset;
  // The last row counts without its filler: 5 pixels of 24 bits need 15 bytes there, not the 16 of
  // nRowBytes.
  const uint64_t nLastRow = (uint64_t{static_cast<uint32_t>(h.nWidth)} * h.wBitCount + 7) / 8;
  if (uint64_t{h.dwPixelOffset} + h.nRowBytes * static_cast<uint32_t>(h.nHeight - 1) + nLastRow > nSize) {
    return eBmpError::Truncated;
  }
  return eBmpError::None;
}

eBmpError DecodeBmpPixels(const uint8_t* pData, size_t nSize, const BmpHeader& h, const BmpColor* pTable,
                          int nTable, const PixelView& dst) {
  const eBmpError e = CheckBmpPixels(nSize, h);
  if (e != eBmpError::None) return e;
  // The loops below run over the header's size, so a smaller view would be written past its end.
  if (dst.nWidth != h.nWidth || dst.nHeight != h.nHeight) return eBmpError::BadSize;
  const bool bIndexOut = dst.format == ePixelFormat::Index8;
  if (bIndexOut && h.wBitCount > 8) return eBmpError::BadDepth;
  const int nBpp = BytesPerPixel(dst.format);
  const Channel ch[4] = {MakeChannel(h.dwMask[0]), MakeChannel(h.dwMask[1]), MakeChannel(h.dwMask[2]),
                         MakeChannel(h.dwMask[3])};
  const bool bFields = h.wBitCount == 16 || (h.wBitCount == 32 && h.dwCompression == kBiBitFields);
  static const BmpColor kBlack;

  for (int32_t y = 0; y < h.nHeight; ++y) {
    // Bottom-up files store the lowest row first: with 10 rows, output row 0 comes from file row
    // 9.
    const int32_t nFileRow = h.bTopDown ? y : h.nHeight - 1 - y;
    const uint8_t* src = pData + h.dwPixelOffset + h.nRowBytes * static_cast<uint32_t>(nFileRow);
    uint8_t* out = dst.Row(y);
    for (int32_t x = 0; x < h.nWidth; ++x, out += nBpp) {
      if (h.wBitCount <= 8) {
        uint32_t idx;
        if (h.wBitCount == 8) {
          idx = src[x];
        } else if (h.wBitCount == 4) {
          // The left pixel of a pair is in the high half: x = 3 takes the low four bits of byte 1.
          idx = (x & 1) ? (src[x >> 1] & 0x0F) : (src[x >> 1] >> 4);
        } else {
          // The leftmost pixel is the highest bit: x = 10 is bit 5 of byte 1.
          idx = (src[x >> 3] >> (7 - (x & 7))) & 1u;
        }
        if (bIndexOut) {
          *out = static_cast<uint8_t>(idx);
        } else {
          // With nTable 0 the table is never touched, so pTable may then be null.
          const BmpColor& c = static_cast<int>(idx) < nTable ? pTable[idx] : kBlack;
          PutColor(out, dst.format, c.b, c.g, c.r, 0);
        }
      } else if (bFields) {
        const uint32_t px = h.wBitCount == 16 ? U16(src + 2 * x) : U32(src + 4 * x);
        // The masks are kept as red, green, blue, alpha, while PutColor takes blue first, hence
        // the reversed indexes.
        PutColor(out, dst.format, TakeChannel(px, ch[2]), TakeChannel(px, ch[1]), TakeChannel(px, ch[0]),
                 TakeChannel(px, ch[3]));
      } else if (h.wBitCount == 24) {
        const uint8_t* p = src + 3 * x;
        PutColor(out, dst.format, p[0], p[1], p[2], 0);
      } else {
        const uint8_t* p = src + 4 * x;
        PutColor(out, dst.format, p[0], p[1], p[2], p[3]);
      }
    }
  }
  return eBmpError::None;
}

eBmpError DecodeBmp(const uint8_t* pData, size_t nSize, BmpImage& img, bool bKeepIndex) {
  img = BmpImage();
  BmpHeader h;
  eBmpError e = ReadBmpHeader(pData, nSize, h);
  if (e == eBmpError::None) e = CheckBmpPixels(nSize, h);
  if (e != eBmpError::None) return e;
  BmpColor table[256];
  const int nTable = ReadBmpColorTable(pData, nSize, h, table);
  // A table cut short fails the whole picture, even a 24-bit one whose rows do not use it.
  if (nTable < 0) return eBmpError::Truncated;

  // Built apart and moved into img only on success, so img never holds a picture with part of its
  // rows.
  BmpImage out;
  out.nWidth = h.nWidth;
  out.nHeight = h.nHeight;
  out.format = bKeepIndex && h.wBitCount <= 8 ? ePixelFormat::Index8 : ePixelFormat::Bgrx32;
  out.vTable.assign(table, table + nTable);
  out.vPixels.resize(static_cast<size_t>(h.nWidth) * static_cast<size_t>(h.nHeight) *
                     static_cast<size_t>(BytesPerPixel(out.format)));
  e = DecodeBmpPixels(pData, nSize, h, table, nTable, out.View());
  if (e == eBmpError::None) img = std::move(out);
  return e;
}
