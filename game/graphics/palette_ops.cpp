/*
 * Does the palette and pixel arithmetic on plain arrays and pixel views; depth, layout and back
 * end come in as arguments. Colours appear in two ranges, components of 0-255 and raw field
 * values, and the code converts between them where a pixel is read or written. The transparent
 * colour is worked out as a TRANSMIT whose flags tell the caller which values to store, so nothing
 * here touches the display. The functions keep no state between calls.
 */
#include "game/graphics/palette_ops.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/platform.h"

uint8_t g_HalfBlendTable[kHalfBlendSize];

namespace {

int Clamp(int v, int lo, int hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}

// The two weights add up to 256, so the shift by 8 brings the sum back to a byte. Colour 200,
// source 100 and factor 64 give (200 * 192 + 64 * 100) >> 8 = 175.
uint8_t Mix(int colour, int factor, int source) {
  return static_cast<uint8_t>((colour * (256 - factor) + factor * source) >> 8);
}

uint32_t ReadPixel(const uint8_t* p, int nBpp) {
  switch (nBpp) {
    case 8:
      return p[0];
    case 16: {
      uint16_t w;
      std::memcpy(&w, p, 2);
      return w;
    }
    case 24:
      return p[0] | (p[1] << 8) | (static_cast<uint32_t>(p[2]) << 16);
    case 32: {
      uint32_t dw;
      std::memcpy(&dw, p, 4);
      return dw;
    }
    default:
      return 0;
  }
}

// Shrinks components of 0-255 to the field widths, rounding down: 200 in a field of maximum 31
// becomes 24. PackMasked would keep the low bits of the same 200 and give 8.
uint32_t PackScaled(const DDPIXELLAYOUT& l, uint32_t r, uint32_t g, uint32_t b) {
  return ((r * static_cast<uint32_t>(l.nMaxR) / 255) << l.nShiftR) |
         ((g * static_cast<uint32_t>(l.nMaxG) / 255) << l.nShiftG) |
         ((b * static_cast<uint32_t>(l.nMaxB) / 255) << l.nShiftB);
}

// Expects values already in field range; higher bits are cut off, not scaled.
uint16_t PackMasked(const DDPIXELLAYOUT& l, uint32_t r, uint32_t g, uint32_t b) {
  return static_cast<uint16_t>(((b & l.nMaxB) << l.nShiftB) | ((g & l.nMaxG) << l.nShiftG) |
                               ((r & l.nMaxR) << l.nShiftR));
}

}  // namespace

// Entry i is made from entry i alone, which is why out and src may be one array.
void PalBlend(PALENTRY* out, int first, int last, int factor, uint8_t r, uint8_t g, uint8_t b,
              const PALENTRY* src) {
  first = Clamp(first, 0, kPalEntries - 1);
  last = Clamp(last, 0, kPalEntries - 1);
  factor = Clamp(factor, 0, 256);
  for (int i = first; i <= last; ++i) {
    const PALENTRY s = src[i];
    out[i] = {Mix(r, factor, s.peRed), Mix(g, factor, s.peGreen), Mix(b, factor, s.peBlue), 1};
  }
}

void PalRotate(PALENTRY* out, int first, int last, int count, int direction, const PALENTRY* src, int nBpp) {
  if (nBpp != 8 && nBpp != 16 && nBpp != 32) return;
  // The rotation reads from this copy, because with out equal to src the moved entries would
  // overwrite ones still to be read.
  PALENTRY copy[kPalEntries];
  std::memcpy(copy, src, sizeof(copy));
  std::memcpy(out, copy, sizeof(copy));
  first = Clamp(first, 0, kPalEntries - 1);
  last = Clamp(last, 0, kPalEntries - 1);
  if (first > last || (direction != 0 && direction != 1)) return;
  const int n = last - first + 1;
  count = Clamp(count, 0, n);
  // Moving down by count is the same as moving up by n - count: in a range of 10, down 3 becomes
  // up 7, and the first entry lands in place 7. A count of 0 or n leaves the order as it was,
  // through the remainder below.
  const int shift = direction == 0 ? count : n - count;
  for (int k = 0; k < n; ++k) out[first + (k + shift) % n] = copy[first + k];
}

uint16_t PalToRGB16(const PALENTRY& e, const DDPIXELLAYOUT& layout) {
  return PackMasked(layout, e.peRed, e.peGreen, e.peBlue);
}

// The size is tested before the depth, so a picture that is too small fails at every depth, while
// a large enough one of an unsupported depth returns true with the palette untouched.
bool ReadPalBlock(PALENTRY* pal, const SurfaceView& v, bool bD3D) {
  if (v.pBits == nullptr || v.nWidth < kPalBlockSide || v.nHeight < kPalBlockTop + kPalBlockSide)
    return false;
  if (v.nBpp != 16 && v.nBpp != 32) return true;
  const DDPIXELLAYOUT& l = v.layout;
  for (int k = 0; k < kPalEntries; ++k) {
    // Entry 37, for example, is read from row 8 + 2 = 10, column 5.
    const uint8_t* p = v.Row(kPalBlockTop + k / kPalBlockSide) + (k % kPalBlockSide) * v.BytesPerPixel();
    const uint32_t px = ReadPixel(p, v.nBpp);
    PALENTRY& e = pal[k];
    if (v.nBpp == 16) {
      uint32_t r = FieldOf(px, l.nShiftR, l.nMaxR), g = FieldOf(px, l.nShiftG, l.nMaxG),
               b = FieldOf(px, l.nShiftB, l.nMaxB);
      if (bD3D) {
        // A skipped entry keeps what the caller had in it, such as a colour taken earlier from the
        // picture's colour table.
        if (FieldOf(px, l.nShiftA, l.nMaxA) == 0) continue;
        r = FieldTo255(r, l.nMaxR), g = FieldTo255(g, l.nMaxG), b = FieldTo255(b, l.nMaxB);
      }
      // The flags are not written at 16 bpp and stay as the caller left them.
      e.peRed = static_cast<uint8_t>(r), e.peGreen = static_cast<uint8_t>(g),
      e.peBlue = static_cast<uint8_t>(b);
    } else {
      if (bD3D && p[3] == 0) continue;
      e = {p[2], p[1], p[0], p[3]};
    }
  }
  return true;
}

void FadeUnPal(const SurfaceView& dest, const SurfaceView& src, int nFade, uint8_t r, uint8_t g, uint8_t b) {
  if (dest.pBits == nullptr || src.pBits == nullptr || dest.nBpp != src.nBpp) return;
  if (dest.nBpp != 16 && dest.nBpp != 32) return;
  nFade = Clamp(nFade, 0, 256);
  const int u = 256 - nFade;
  const int w = std::min(dest.nWidth, src.nWidth), h = std::min(dest.nHeight, src.nHeight);
  const DDPIXELLAYOUT& l = dest.layout;
  const DDPIXELLAYOUT& ls = src.layout;
  for (int y = 0; y < h; ++y) {
    uint8_t* pd = dest.Row(y);
    const uint8_t* ps = src.Row(y);
    if (dest.nBpp == 32) {
      for (int x = 0; x < w; ++x, pd += 4, ps += 4) {
        pd[2] = static_cast<uint8_t>((r * u + nFade * ps[2]) >> 8);
        pd[1] = static_cast<uint8_t>((g * u + nFade * ps[1]) >> 8);
        pd[0] = static_cast<uint8_t>((b * u + nFade * ps[0]) >> 8);
      }
      continue;
    }
    for (int x = 0; x < w; ++x, pd += 2, ps += 2) {
      const uint32_t s = ReadPixel(ps, 16);
      // Source fields are widened with the source's layout, mixed as 0-255 and packed with the
      // destination's layout, so the two 16-bit layouts may differ.
      const uint32_t mr = (r * u + nFade * FieldTo255(FieldOf(s, ls.nShiftR, ls.nMaxR), ls.nMaxR)) >> 8;
      const uint32_t mg = (g * u + nFade * FieldTo255(FieldOf(s, ls.nShiftG, ls.nMaxG), ls.nMaxG)) >> 8;
      const uint32_t mb = (b * u + nFade * FieldTo255(FieldOf(s, ls.nShiftB, ls.nMaxB), ls.nMaxB)) >> 8;
      const uint16_t out = static_cast<uint16_t>(PackScaled(l, mr, mg, mb));
      std::memcpy(pd, &out, 2);
    }
  }
}

TRANSMIT TransmitFromRGB(const PALMODE& m, uint8_t r, uint8_t g, uint8_t b) {
  TRANSMIT t;
  t.r = r, t.g = g, t.b = b;
  const DDPIXELLAYOUT& l = m.layout;
  if (m.bD3D) {
    t.bD3DForms = true;
    t.dwTransBack = 0xFF000000u | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | b;
    if (m.nBpp == 16) t.wTransBack_16 = static_cast<uint16_t>(PackMasked(l, r, g, b) | AlphaBit(l));
    // The pixel value is written too, and stays at its default of 0.
    if (m.nBpp == 32) t.bPixel = true;  // := dwTransTex, 0
    return t;
  }
  if (m.nBpp == 16) {
    t.bPixel = true;
    t.dwTransPixel = PackScaled(l, r, g, b) & 0xFFFF;
  } else if (m.nBpp == 32) {
    t.bPixel = true;
    t.dwTransPixel = (static_cast<uint32_t>(r) << l.nShiftR) | (static_cast<uint32_t>(g) << l.nShiftG) |
                     (static_cast<uint32_t>(b) << l.nShiftB);
    // Asks the caller to store r, g and b as bytes as well as the packed pixel.
    t.bBytes32 = true;
  }
  return t;
}

TRANSMIT TransmitFromPixel(const PALMODE& m, uint32_t dwPixel) {
  const DDPIXELLAYOUT& l = m.layout;
  const auto byte = [dwPixel](int n) { return static_cast<uint8_t>(dwPixel >> (8 * n)); };
  if (m.bD3D) {
    if (m.nBpp == 32) return TransmitFromRGB(m, byte(2), byte(1), byte(0));
    // A default TRANSMIT has all its flags off, so the caller stores nothing.
    if (m.nBpp != 16) return TRANSMIT();
    const uint16_t w = static_cast<uint16_t>(dwPixel);
    TRANSMIT t = TransmitFromRGB(m, static_cast<uint8_t>(FieldTo255(FieldOf(w, l.nShiftR, l.nMaxR), l.nMaxR)),
                                 static_cast<uint8_t>(FieldTo255(FieldOf(w, l.nShiftG, l.nMaxG), l.nMaxG)),
                                 static_cast<uint8_t>(FieldTo255(FieldOf(w, l.nShiftB, l.nMaxB), l.nMaxB)));
    // TransmitFromRGB masks the widened components instead of scaling them back: field 16 of 31
    // becomes 131, and 131 & 31 is 3. The pixel's own bits therefore replace that value here.
    t.wTransBack_16 = static_cast<uint16_t>(w | AlphaBit(l));
    t.bPixel = true;
    t.dwTransPixel = w;
    return t;
  }
  TRANSMIT t;
  switch (m.nBpp) {
    case 8:
      t.bPixel = true;
      t.dwTransPixel = dwPixel & 0xFF;
      break;
    case 16:
      t.bPixel = true;
      t.dwTransPixel = dwPixel & 0xFFFF;
      break;
    case 32:
      t.bPixel = true;
      t.dwTransPixel = dwPixel;
      t.bBytes32 = true;
      t.r = byte(2), t.g = byte(1), t.b = byte(0);
      break;
    default:
      break;
  }
  return t;
}

uint32_t TopLeftPixel(const SurfaceView& v) {
  if (v.pBits == nullptr || v.nWidth < 1 || v.nHeight < 1) return 0;
  return ReadPixel(v.Row(0), v.nBpp);
}

bool ReadHalfBlendFile(uint8_t* pTable, const char* pFileName) {
  FILE* fp = PlatformOpenFile(pFileName, "rb");
  if (fp == nullptr) return false;
  // One byte more than the table, so that a longer file shows.
  std::vector<uint8_t> buf(kHalfBlendSize + 1);
  const size_t n = std::fread(buf.data(), 1, buf.size(), fp);
  std::fclose(fp);
  // The data reaches pTable only after the size has proved exact, so a short or long file cannot
  // leave it half written.
  if (n != static_cast<size_t>(kHalfBlendSize)) return false;
  std::memcpy(pTable, buf.data(), kHalfBlendSize);
  return true;
}
